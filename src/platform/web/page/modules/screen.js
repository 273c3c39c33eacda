// The screen: the windows fit the view, and pictures are drawn for its
// pixels.
//
// Where the main window fits the view at its own size and the pointer is a
// mouse's, the windows are shown one to one with the main window centred.
// Where the pointer is a finger, or the main window would have to be shown
// smaller (a phone, a portrait tablet), the windows are laid out for a
// finger instead (finger.js). The program draws each picture at the size it
// takes in device pixels.

import { controls, desktop, forms } from "./common.js";
import {
  fingerLayout, layForFinger, programBox, programFont, programPlacement, useFingerLayout,
} from "./finger.js";
import { pictureChanged, repaintPictures } from "./pictures.js";
import { layoutScrollBar } from "./scroll_bar.js";

export let pageScale = 1; // CSS pixels per window pixel
let pictureScale = 1; // device pixels per picture pixel
let offset = [0, 0]; // where the desktop's origin lies in the view
const coarse = matchMedia("(pointer: coarse)");

export function mainForm() {
  for (const form of forms.values()) return form;
  return null;
}

export const mainWindow = () => mainForm()?.element ?? null;

// The main window's frame as the program placed it, measured while shown so.
function ownFrame(form) {
  if (!fingerLayout) {
    const element = form.element;
    form.ownFrame = { left: element.offsetLeft, top: element.offsetTop,
                      width: element.offsetWidth, height: element.offsetHeight };
  }
  return form.ownFrame;
}

// Where the windows go in a view of width x height CSS pixels of `ratio`
// device pixels each, for a main window at (left, top) of width x height
// on the windows' desktop: one to one and centred where it fits, else
// scaled down until it fits, with 8 pixels clear round it. The offset is
// on whole device pixels, so that a picture's pixels meet the screen's.
function fit(view, ratio, box) {
  const margin = 8;
  const scale = Math.min(1, (view.width - 2 * margin) / box.width,
                         (view.height - 2 * margin) / box.height);
  const snap = (value) => Math.round(value * ratio) / ratio;
  return { scale,
           x: snap((view.width - box.width * scale) / 2 - box.left * scale),
           y: snap(Math.max(margin, (view.height - box.height * scale) / 2) - box.top * scale) };
}

export function fitToScreen() {
  const main = mainForm();
  if (!main || !main.element.offsetWidth) return;
  const view = document.documentElement;
  const ratio = window.devicePixelRatio || 1;
  const placed = fit({ width: view.clientWidth, height: view.clientHeight }, ratio,
                     ownFrame(main));
  const finger = coarse.matches || placed.scale < 1;
  if (finger !== fingerLayout) switchLayout(finger);
  if (finger) {
    pageScale = 1;
    offset = [0, 0];
    desktop().style.transform = "none";
    layForFinger();
    afterLayout();
    return;
  }
  pageScale = placed.scale;
  offset = [placed.x, placed.y];
  desktop().style.transform =
    `translate(${offset[0]}px, ${offset[1]}px) scale(${pageScale})`;
  const scale = pageScale * ratio;
  if (scale !== pictureScale) {
    pictureScale = scale;
    repaintPictures(pictureScale);
  }
}

// Into the finger layout or back: text sizes change with it, and the
// program's boxes return.
function switchLayout(finger) {
  useFingerLayout(finger);
  for (const control of controls.values()) {
    programFont(control);
    if (!finger && control.box) programBox(control);
  }
  for (const form of forms.values()) {
    programFont(form, form.client);
    if (!finger) programPlacement(form);
  }
  if (!finger) {
    for (const control of controls.values()) control.fingerScale = 0;
    afterLayout();
    repaintPictures(pictureScale);
  }
}

// Scroll bars place their thumbs in their new width, and each picture is
// drawn again where its size changed.
function afterLayout() {
  for (const [id, control] of controls) {
    if (control.kind === "scrollbar") layoutScrollBar(control);
    if (control.kind === "image" && control.width && control.fingerScale !== control.paintedScale) {
      pictureChanged(id);
    }
  }
}

// The windows again once the current event is done, where the finger
// layout is in use: a text, a control or a window changed.
let relayQueued = false;
export function relay() {
  if (!fingerLayout || relayQueued) return;
  relayQueued = true;
  queueMicrotask(() => {
    relayQueued = false;
    if (!fingerLayout) return;
    layForFinger();
    afterLayout();
  });
}

// The part of the desktop the view shows, in window pixels: where windows
// are placed and where a title bar may go.
export function viewArea() {
  const view = document.documentElement;
  const x = Math.ceil(-offset[0] / pageScale);
  const y = Math.ceil(-offset[1] / pageScale);
  return [x, y, Math.floor(view.clientWidth / pageScale),
          Math.floor(view.clientHeight / pageScale)];
}

// The windows fit the view anew as it changes size, pointer or pixels.
export function startScreen() {
  addEventListener("resize", fitToScreen);
  coarse.addEventListener("change", fitToScreen);
  watchPixels();
}

function watchPixels() {
  const ratio = window.devicePixelRatio || 1;
  matchMedia(`(resolution: ${ratio}dppx)`)
    .addEventListener("change", () => { fitToScreen(); watchPixels(); }, { once: true });
}
