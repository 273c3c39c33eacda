// Pictures: the program's raster, one to one.

let pictureCount = 0;
let flushQueued = false;
const dirty = new Set();

function picture(id, width, height) {
  const canvas = controls.get(id).element;
  canvas.width = width;
  canvas.height = height;
}

function paint(id, image) {
  controls.get(id).element.getContext("2d").putImageData(image, 0, 0);
}

// Shown once the current event is done, as a window repaints.
function pictureChanged(id) {
  dirty.add(id);
  if (flushQueued) return;
  flushQueued = true;
  queueMicrotask(() => {
    flushQueued = false;
    for (const each of dirty) call("velmora_paint", each); // the program answers with paint

    dirty.clear();
    performance.mark("velmora-picture");
    if (pictureCount++ === 0) {
      performance.mark("velmora-first-picture");
      document.documentElement.dataset.state = "running";
    }
  });
}
