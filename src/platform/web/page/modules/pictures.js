// Pictures: the program's raster, drawn by the program at the size the
// picture takes on the screen (the scale screen.js gives repaintPictures),
// so that it is never a bitmap the browser enlarges or smooths.

import { controls } from "./common.js";
import { velmoraPaint } from "./program_entries.js";
import { fingerLayout } from "./finger.js";

let pictureCount = 0;
let screenScale = 1; // device pixels per picture pixel, where no finger lays it out
let flushQueued = false;
const dirty = new Set();

// The picture's place in its window keeps its own size in window pixels;
// the canvas holds as many pixels as the screen shows there.
// Under a finger the picture's place is the layout's (finger.js).
export function picture(id, width, height) {
  const canvas = controls.get(id).element;
  Object.assign(controls.get(id), { width, height });
  if (!fingerLayout) {
    canvas.style.width = width + "px";
    canvas.style.height = height + "px";
  }
  canvas.width = width;
  canvas.height = height;
}

// A band of the picture's rows, from `firstRow`; the picture is `height`
// rows, and its bands come in order. They are gathered, and the whole
// picture is put on the canvas at once with the last: WebKitGTK 2.50's web
// process dies now and then (a trap in libwebkit2gtk) under a band's
// putImageData at a time while the pictures change fast, as under a
// dragged thumb; a page of its own doing the same dies too. The canvas is
// kept in memory the page's process can write, not on the graphics side: a
// picture only ever arrives as pixels, and WebKit's first putImageData onto
// a canvas of the graphics side took some 20 ms.
const wholes = new Map(); // by control: the picture's ImageData
export function paint(id, image, firstRow, height) {
  const canvas = controls.get(id).element;
  if (canvas.width !== image.width || canvas.height !== height) {
    canvas.width = image.width;
    canvas.height = height;
  }
  let whole = wholes.get(id);
  if (!whole || whole.width !== image.width || whole.height !== height) {
    whole = new ImageData(image.width, height);
    wholes.set(id, whole);
  }
  whole.data.set(image.data, firstRow * image.width * 4);
  if (firstRow + image.height === height) {
    canvas.getContext("2d", { willReadFrequently: true }).putImageData(whole, 0, 0);
  }
}

// Shown once the current event is done, as a window repaints.
export function pictureChanged(id) {
  dirty.add(id);
  if (flushQueued) return;
  flushQueued = true;
  queueMicrotask(() => {
    flushQueued = false;
    // The program answers with paint.
    for (const each of dirty) {
      const control = controls.get(each);
      control.paintedScale = control.fingerScale;
      velmoraPaint(each, fingerLayout && control.fingerScale ? control.fingerScale : screenScale,
                   devicePixelRatio);
    }

    dirty.clear();
    performance.mark("velmora-picture");
    if (pictureCount++ === 0) performance.mark("velmora-first-picture");
  });
}

// Every picture again, for a new scale.
export function repaintPictures(scale) {
  screenScale = scale;
  for (const [id, control] of controls) {
    if (control.kind === "image" && control.width) pictureChanged(id);
  }
}
