// The application: its start, its title, the error box, and the end of the
// program.

import { forms } from "./common.js";
import { velmoraLink, velmoraStarted } from "./program.js";

// The rest of the program's start (the second window, the lesson's extras)
// waits until the main window's first picture is painted and the browser
// is idle, or until the page has anything to ask of the program. Input
// finishes it before any listener of the page sees the event, so that what
// the extras listen with (the picture's menu) is there for it.
let startPending = false;
const START_INPUTS = ["pointerdown", "mousedown", "contextmenu", "keydown", "touchstart", "wheel"];

// WebKit has no requestIdleCallback: there the rest of the start waits for
// the next task after the frame.
const whenIdle = (task) => (typeof requestIdleCallback === "function"
  ? requestIdleCallback(task, { timeout: 200 })
  : setTimeout(task));

// The program's main window is shown and its first picture is painted in
// this task.
export function afterFirstPaint() {
  startPending = true;
  for (const type of START_INPUTS) addEventListener(type, finishStart, { capture: true });
  requestAnimationFrame(() => whenIdle(finishStart));
}

export function finishStart() {
  if (!startPending) return;
  startPending = false;
  for (const type of START_INPUTS) removeEventListener(type, finishStart, { capture: true });
  velmoraStarted();
  // What the address links to is shown as soon as the windows are there.
  if (location.search || location.hash) velmoraLink(location.search, location.hash);
  document.documentElement.dataset.state = "running";
}

export const title = (value) => { document.title = value; };

export function error(heading, message) {
  const box = document.getElementById("error");
  box.querySelector("[data-part=title]").textContent = heading;
  box.querySelector("[data-part=message]").textContent = message;
  box.showModal();
}

export function end() {
  setTimeout(() => {
    for (const form of forms.values()) form.element.style.display = "none";
    document.getElementById("ended").hidden = false;
    document.documentElement.dataset.state = "ended";
    document.querySelector("[data-velmora=restart]").focus();
  });
}
