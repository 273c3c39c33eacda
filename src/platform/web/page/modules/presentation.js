// The presentation view: the picture alone on the whole screen, in the
// browser's full screen where it lets the page have it, else over the page.
// Its keys go to the program; leaving the full screen by the browser's own
// way (Esc) leaves the view.

import {
  velmoraPresentationClosed, velmoraPresentationKey, velmoraPresentationPaint,
  velmoraPresentationPointer, velmoraPresentationWheel,
} from "./program_entries.js";
import { focusedForm, takeFocus } from "./windows.js";
import { pageText } from "./language.js";

let presentation = null; // {element, canvas, caption, form, full}

export function showPresentation(caption) {
  if (presentation) dropPresentation();
  const element = document.createElement("div");
  element.id = "velmora-presentation";
  element.tabIndex = -1;
  element.setAttribute("role", "dialog");
  element.setAttribute("aria-modal", "true");
  element.innerHTML = '<canvas role="img"></canvas><p class="caption" id="velmora-presentation-caption"></p>' +
    '<button type="button" class="leave">×</button><button type="button" class="play"></button>';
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
  // A frame whose page does not allow the full screen gets the view over
  // the frame, without asking.
  if (document.fullscreenEnabled && element.requestFullscreen) {
    element.requestFullscreen().then(() => { if (presentation) presentation.full = true; },
                                      () => {});
  }
}

// A finger has no keys, nor has a board that acts as a mouse: their taps and
// clicks, and a mouse's wheel, go to the program, which makes steps of
// them; the leave button (shown where the screen has a coarse pointer, see
// shell.html) is Esc, and the play button is P.
const POINTER = { down: 0, move: 1, up: 2, cancel: 3 };
function followPointers(element, key) {
  const leave = element.querySelector(".leave");
  const play = element.querySelector(".play");
  leave.setAttribute("aria-label", pageText("Zavřít"));
  leave.addEventListener("click", () => key("Escape"));
  play.addEventListener("click", () => key("p"));
  const pointer = (what, event) => velmoraPresentationPointer(what, event.pointerId, event.clientX,
                                                              event.clientY, innerWidth);
  element.addEventListener("pointerdown", (event) => {
    if (event.button === 0 && event.target !== leave && event.target !== play) {
      pointer(POINTER.down, event);
    }
  });
  element.addEventListener("pointermove", (event) => pointer(POINTER.move, event));
  element.addEventListener("pointerup", (event) => pointer(POINTER.up, event));
  element.addEventListener("pointercancel", (event) => pointer(POINTER.cancel, event));
  // A right click is nothing here, as on the desktop: no browser menu on
  // the projector.
  element.addEventListener("contextmenu", (event) => event.preventDefault());
  element.addEventListener("wheel", (event) => {
    if (event.ctrlKey) return; // the browser's zoom, or a touchpad's pinch
    event.preventDefault();
    velmoraPresentationWheel(event.deltaY, event.deltaMode);
  }, { passive: false });
}

// The caption, and the picture anew: it changes with it.
export function presentationCaption(caption) {
  if (!presentation) return;
  presentation.caption.textContent = caption;
  presentation.canvas.setAttribute("aria-label", caption);
  queueMicrotask(paintPresentation);
}

// The program lays the view out for the screen and paints its picture.
function paintPresentation() {
  if (!presentation) return;
  velmoraPresentationPaint(innerWidth, innerHeight, window.devicePixelRatio || 1);
}

export function presentationLayout(pictureLeft, pictureTop, captionTop, captionHeight, captionFont,
                                   leaveLeft, leaveTop, leaveSize, playLeft, playTop) {
  const ratio = window.devicePixelRatio || 1;
  Object.assign(presentation.canvas.style,
                { left: pictureLeft / ratio + "px", top: pictureTop / ratio + "px" });
  Object.assign(presentation.caption.style, { top: captionTop + "px", height: captionHeight + "px",
    lineHeight: captionHeight + "px", fontSize: captionFont + "px" });
  Object.assign(presentation.element.querySelector(".leave").style, { left: leaveLeft + "px",
    top: leaveTop + "px", width: leaveSize + "px", height: leaveSize + "px",
    borderRadius: leaveSize / 2 + "px" });
  Object.assign(presentation.element.querySelector(".play").style, { left: playLeft + "px",
    top: playTop + "px", width: leaveSize + "px", height: leaveSize + "px",
    borderRadius: leaveSize / 2 + "px" });
}

// The play button's sign and its name, as the program chose them.
export function presentationPlaying(sign, spoken) {
  if (!presentation) return;
  const play = presentation.element.querySelector(".play");
  play.textContent = sign;
  play.setAttribute("aria-label", spoken);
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

// The view is laid out anew for a new size; leaving the full screen leaves it.
export function startPresentation() {
  addEventListener("resize", () => { if (presentation) paintPresentation(); });
  document.addEventListener("fullscreenchange", () => {
    if (presentation && presentation.full && !document.fullscreenElement) {
      dropPresentation();
      velmoraPresentationClosed();
    }
  });
}
