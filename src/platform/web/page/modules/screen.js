// The screen: the windows fit the view, and pictures are drawn for its
// pixels.
//
// Where the main window fits the view at its own size, the windows are shown
// one to one with the main window centred; where it does not (a phone, a
// portrait tablet), they are scaled down as a whole until it fits, so that
// nothing needs panning. The browser maps pointers through the scale; the
// program draws each picture at the size it then takes in device pixels.

import { desktop, forms } from "./common.js";
import { repaintPictures } from "./pictures.js";

export let pageScale = 1; // CSS pixels per window pixel
export let pictureScale = 1; // device pixels per picture pixel
let offset = [0, 0]; // where the desktop's origin lies in the view

export function mainWindow() {
  for (const form of forms.values()) return form.element;
  return null;
}

// The rule (velmoraFit) is the shell's.
export function fitToScreen() {
  const main = mainWindow();
  if (!main || !main.offsetWidth) return;
  const view = document.documentElement;
  const ratio = window.devicePixelRatio || 1;
  const fit = velmoraFit({ width: view.clientWidth, height: view.clientHeight }, ratio,
                         { left: main.offsetLeft, top: main.offsetTop,
                           width: main.offsetWidth, height: main.offsetHeight });
  pageScale = fit.scale;
  offset = [fit.x, fit.y];
  desktop().style.transform =
    `translate(${offset[0]}px, ${offset[1]}px) scale(${pageScale})`;
  const scale = pageScale * ratio;
  if (scale !== pictureScale) {
    pictureScale = scale;
    repaintPictures();
  }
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

function watchScreen() {
  addEventListener("resize", fitToScreen);
  const ratio = window.devicePixelRatio || 1;
  matchMedia(`(resolution: ${ratio}dppx)`)
    .addEventListener("change", () => { fitToScreen(); watchScreen(); }, { once: true });
}
watchScreen();
