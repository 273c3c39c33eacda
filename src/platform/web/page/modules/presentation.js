// The presentation view: the picture alone on the whole screen, in the
// browser's full screen where it lets the page have it, else over the page.
// Its keys go to the program; leaving the full screen by the browser's own
// way (Esc) leaves the view.

import { wheelNotches } from "./common.js";
import {
  velmoraPresentationClosed, velmoraPresentationKey, velmoraPresentationPaint,
} from "./program.js";
import { focusedForm, takeFocus } from "./windows.js";

let presentation = null; // {element, canvas, caption, form, full}

export function showPresentation(caption) {
  if (presentation) dropPresentation();
  const element = document.createElement("div");
  element.id = "velmora-presentation";
  element.tabIndex = -1;
  element.setAttribute("role", "dialog");
  element.setAttribute("aria-modal", "true");
  element.innerHTML = '<canvas role="img"></canvas><p class="caption" id="velmora-presentation-caption"></p>' +
    '<button type="button" class="leave">×</button>';
  element.setAttribute("aria-labelledby", "velmora-presentation-caption");
  presentation = {
    element, canvas: element.querySelector("canvas"), caption: element.querySelector("p"),
    form: focusedForm(), full: false, // the window in use keeps its focus for after
  };
  element.addEventListener("keydown", (event) => {
    if (event.altKey || event.ctrlKey || event.metaKey) return;
    event.preventDefault();
    event.stopPropagation();
    velmoraPresentationKey(event.key.length === 1 ? event.key.toLowerCase() : event.key);
  });
  followPointers(element, velmoraPresentationKey);
  document.body.appendChild(element);
  presentationCaption(caption);
  element.focus();
  if (element.requestFullscreen) {
    element.requestFullscreen().then(() => { if (presentation) presentation.full = true; },
                                      () => {});
  }
}

// A finger has no keys, nor has a board that acts as a mouse: a tap or a
// click on the right half of the screen is the next step and on the left
// half the one before, as in a reader; the leave button (shown where the
// screen has a coarse pointer, see shell.html) is Esc. A mouse's wheel
// steps as in a slide show, towards the user the next step.
const TAP_SLOP = 10; // CSS pixels a tap may move and still be one
const WHEEL_STEP = 0.5; // notches of wheel to a step
function followPointers(element, key) {
  const leave = element.querySelector(".leave");
  leave.setAttribute("aria-label", VelmoraLanguage.pageText("Zavřít"));
  leave.addEventListener("click", () => key("Escape"));
  let down = null;
  element.addEventListener("pointerdown", (event) => {
    down = event.button !== 0 || event.target === leave ? null : event;
  });
  element.addEventListener("pointerup", (event) => {
    if (!down || event.pointerId !== down.pointerId) return;
    const moved = Math.hypot(event.clientX - down.clientX, event.clientY - down.clientY);
    down = null;
    if (moved <= TAP_SLOP) key(event.clientX >= innerWidth / 2 ? "ArrowRight" : "ArrowLeft");
  });
  element.addEventListener("pointercancel", () => { down = null; });
  // A right click is nothing here, as on the desktop: no browser menu on
  // the projector.
  element.addEventListener("contextmenu", (event) => event.preventDefault());
  // At most a step an event, so that a notch is one step whatever its size;
  // a touchpad's small movements add up to one.
  let wheel = 0;
  element.addEventListener("wheel", (event) => {
    if (event.ctrlKey) return; // the browser's zoom, or a touchpad's pinch
    event.preventDefault();
    wheel += wheelNotches(event.deltaY, event.deltaMode);
    if (Math.abs(wheel) < WHEEL_STEP) return;
    key(wheel > 0 ? "ArrowRight" : "ArrowLeft");
    wheel = 0;
  }, { passive: false });
}

// The caption, and the picture anew: it changes with it.
export function presentationCaption(caption) {
  if (!presentation) return;
  presentation.caption.textContent = caption;
  presentation.canvas.setAttribute("aria-label", caption);
  queueMicrotask(paintPresentation);
}

// The picture fills the screen above the caption's band, in device pixels.
function paintPresentation() {
  if (!presentation) return;
  const ratio = window.devicePixelRatio || 1;
  const band = presentation.caption.offsetHeight;
  velmoraPresentationPaint(Math.round(innerWidth * ratio),
                           Math.max(1, Math.round((innerHeight - band) * ratio)));
}

export function presentationPicture(image) {
  const canvas = presentation.canvas;
  const ratio = window.devicePixelRatio || 1;
  canvas.width = image.width;
  canvas.height = image.height;
  canvas.style.width = image.width / ratio + "px";
  canvas.style.height = image.height / ratio + "px";
  canvas.getContext("2d").putImageData(image, 0, 0);
}

function dropPresentation() {
  const { element, form, full } = presentation;
  presentation = null;
  element.remove();
  if (full && document.fullscreenElement) document.exitFullscreen().catch(() => {});
  if (form) takeFocus(form);
}

export const closePresentation = () => { if (presentation) dropPresentation(); };

addEventListener("resize", () => { if (presentation) paintPresentation(); });
document.addEventListener("fullscreenchange", () => {
  if (presentation && presentation.full && !document.fullscreenElement) {
    dropPresentation();
    velmoraPresentationClosed();
  }
});
