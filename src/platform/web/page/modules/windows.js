// Windows: a frame with a title bar and a client area per form; modal
// showing; the keyboard's way between controls.

import { controls, css, desktop, forms, nextLayer } from "./common.js";
import { velmoraClose } from "./program_entries.js";
import { fingerLayout, programFont, programPlacement } from "./finger.js";
import { fitToScreen, mainWindow, pageScale, relay, viewArea } from "./screen.js";
import { pageText } from "./language.js";

export function createForm(id) {
  const element = document.createElement("div");
  element.className = "window";
  element.style.display = "none";
  element.innerHTML =
    '<div class="titlebar"><span class="caption"></span>' +
    '<button class="close" tabindex="-1">×</button></div>' +
    '<div class="client"></div>';
  const form = { id, element, client: element.querySelector(".client"), tabOrder: [] };
  forms.set(id, form);
  // A screen reader meets each window as a dialog named by its caption.
  const caption = element.querySelector(".caption");
  caption.id = "velmora-caption-" + id;
  element.setAttribute("role", "dialog");
  element.setAttribute("aria-labelledby", caption.id);
  // A window that is pressed comes to the front.
  element.addEventListener("pointerdown", () => {
    if (!element.inert) raiseForm(form);
  }, { capture: true });
  const closeButton = element.querySelector(".close");
  labelClose(closeButton);
  closeButton.addEventListener("click", () => velmoraClose(id));
  element.addEventListener("focusin", (event) => { form.lastFocus = event.target; });
  // A press on what takes no focus (the picture, a label, the title bar and
  // its buttons) keeps the focus in the window, as on a desktop, instead of
  // dropping it on the page; pressed while another window has it, the window
  // takes it.
  element.addEventListener("mousedown", (event) => {
    const control = event.target.closest("button, input, [tabindex]");
    if (control && !control.closest(".titlebar")) return;
    event.preventDefault();
    if (!element.contains(document.activeElement)) takeFocus(form);
  });
  dragByTitle(element);
  desktop().appendChild(element);
}

function dragByTitle(element) {
  const bar = element.querySelector(".titlebar");
  bar.addEventListener("pointerdown", (event) => {
    // Under a finger a window keeps the place the layout gives it.
    if (event.button !== 0 || event.target.closest(".titlebar button") || fingerLayout) return;
    const [startLeft, startTop] = [element.offsetLeft, element.offsetTop];
    const [startX, startY] = [event.clientX, event.clientY];
    bar.setPointerCapture(event.pointerId);
    // The title bar stays in the view, so that the window can always be
    // taken back: wholly where the window fits, else as much as does.
    const move = (e) => {
      const [roomLeft, roomTop, roomWidth, roomHeight] = viewArea();
      const free = roomWidth - element.offsetWidth;
      const x = Math.min(Math.max(startLeft + (e.clientX - startX) / pageScale - roomLeft,
                                  Math.min(0, free)), Math.max(0, free)) + roomLeft;
      const barBottom = element.clientTop + bar.offsetTop + bar.offsetHeight;
      const y = Math.min(Math.max(startTop + (e.clientY - startY) / pageScale - roomTop, 0),
                         Math.max(0, roomHeight - barBottom)) + roomTop;
      element.style.left = x + "px";
      element.style.top = y + "px";
    };
    const ends = ["pointerup", "pointercancel", "lostpointercapture"];
    const up = () => {
      bar.removeEventListener("pointermove", move);
      for (const type of ends) bar.removeEventListener(type, up);
    };
    bar.addEventListener("pointermove", move);
    for (const type of ends) bar.addEventListener(type, up);
  });
}

function labelClose(button) {
  button.setAttribute("aria-label", pageText("Zavřít"));
}

// The windows' own labels anew, in the language the page speaks now.
export function labelWindows() {
  for (const form of forms.values()) labelClose(form.element.querySelector(".close"));
}

export const formName = (id, value) => { forms.get(id).element.dataset.form = value; };
export const formCaption = (id, caption) => {
  forms.get(id).element.querySelector(".caption").textContent = caption;
};
export const formColor = (id, rgb) => { forms.get(id).client.style.background = css(rgb); };
export const formFont = (id, pixels, bold, rgb) => {
  const form = forms.get(id);
  form.font = [pixels, bold];
  programFont(form, form.client);
  form.client.style.color = css(rgb);
  relay();
};

// The program's place for a window; under a finger the layout's holds.
export function formPlacement(id, x, y, width, height) {
  const form = forms.get(id);
  Object.assign(form, { width, height, placement: [x, y, width, height] });
  if (fingerLayout) relay();
  else programPlacement(form);
}

// Where windows go is the program's arithmetic: the page reports a
// frame and its room, the part of the desktop in view, and moves a frame
// where it is told.
export function formFrame(id) {
  const element = forms.get(id).element;
  return [element.offsetLeft, element.offsetTop, element.offsetWidth, element.offsetHeight];
}

export function moveForm(id, x, y) {
  const form = forms.get(id);
  if (form.placement) form.placement = [x, y, form.placement[2], form.placement[3]];
  if (fingerLayout) return;
  form.element.style.left = x + "px";
  form.element.style.top = y + "px";
}

export function tabOrder(id, ids) {
  forms.get(id).tabOrder = ids;
}

export function showForm(id) {
  forms.get(id).element.style.display = "";
  if (forms.get(id).element === mainWindow()) fitToScreen();
  else relay();
}

// A window closed with the focus in it hands it to the window now in use,
// rather than to the page.
export function hideForm(id) {
  const element = forms.get(id).element;
  const hadFocus = element.contains(document.activeElement);
  element.style.display = "none";
  relay();
  const next = hadFocus ? activeForm() : null;
  if (next) takeFocus(next);
}

// A window kept above another comes up with it.
function raiseForm(form) {
  form.element.style.zIndex = nextLayer();
  for (const other of forms.values()) {
    if (other.above === form) other.element.style.zIndex = nextLayer();
  }
}

export function keepAbove(id, owner) {
  forms.get(id).above = forms.get(owner);
  relay();
}

export function bringToFront(id) {
  const form = forms.get(id);
  raiseForm(form);
  if (form.lastFocus && form.element.contains(form.lastFocus)) form.lastFocus.focus();
}

// A modal window: every other window takes no input meanwhile.
// A window kept above the modal one (the program keeps its extras above the
// window in use) is part of its showing and takes input.
export function modality(id, modal) {
  const shown = forms.get(id);
  for (const [other, form] of forms) {
    if (other !== id) form.element.inert = modal && form.above !== shown;
  }
  forms.get(id).element.setAttribute("aria-modal", modal ? "true" : "false");
}

// The window that takes the keyboard: the modal one if any, else the main.
export function activeForm() {
  let best = null;
  for (const form of forms.values()) {
    if (form.element.style.display === "none" || form.element.inert) continue;
    if (!best || Number(form.element.style.zIndex) > Number(best.element.style.zIndex)) {
      best = form;
    }
  }
  return best;
}

const shownAndFree = (form) => form.element.style.display !== "none" && !form.element.inert;

// The window holding the keyboard: the one with the focus, else the top one.
export function focusedForm() {
  for (const form of forms.values()) {
    if (shownAndFree(form) && form.element.contains(document.activeElement)) return form;
  }
  return activeForm();
}

function tabbable(form) {
  return form.tabOrder.map((id) => controls.get(id).element)
    .filter((element) => element.tabIndex >= 0 && element.style.display !== "none");
}

// Where the focus goes into a window: where it was last, else its first
// control.
export function focusTarget(form) {
  const last = form.lastFocus && form.element.contains(form.lastFocus) ? form.lastFocus : null;
  return last || tabbable(form)[0];
}

export function takeFocus(form) {
  focusTarget(form)?.focus();
}

// A press outside every window that takes input (on the page, or on a
// window that a modal one blocks) leaves the focus where it is.
// A press on the document itself (Firefox's target past the last column)
// is outside too.
function pressOutside(event) {
  const target = event.target;
  if (!(target instanceof Element && target.closest(".window, .menu, dialog, [data-velmora]"))) {
    event.preventDefault();
  }
}

// The focus never rests on the page itself while a window takes input, as
// on a desktop: a control that loses it (hidden, disabled, blocked, pressed
// away) hands it to the window in use once the event is done. Leaving the
// browser keeps the focus where it is.
function focusLost(event) {
  if (event.relatedTarget) return;
  setTimeout(() => {
    if (document.activeElement !== document.body || !document.hasFocus()) return;
    if (document.documentElement.dataset.state !== "running") return;
    if (document.querySelector(".menu:not([hidden]), dialog[open], #velmora-presentation")) return;
    const form = activeForm();
    if (form) takeFocus(form);
  });
}

// Moves the focus `step` controls on (1 or -1) round the tab order of the
// window that has it; whether there was a control to move to.
function moveFocus(step) {
  const form = focusedForm();
  const order = form ? tabbable(form) : [];
  if (order.length === 0) return false;
  const at = order.indexOf(document.activeElement);
  const next = at < 0 ? (step < 0 ? order.length - 1 : 0) : (at + step + order.length) % order.length;
  order[next].focus();
  return true;
}

// Framed in a course page, the page is one stop of that page's Tab order:
// Tab past the last control and Shift+Tab before the first leave the frame
// through an edge at either end of the document, and Tab into the frame
// comes through one to the first or the last control.
export const framed = window.self !== window.top;
let leaving = false;
const edges = [];
function frameEdge(first) {
  const edge = document.createElement("div");
  edge.tabIndex = 0;
  edge.className = "frame-edge";
  edge.addEventListener("focus", () => {
    if (leaving) {
      leaving = false;
      return;
    }
    const order = activeForm() ? tabbable(activeForm()) : [];
    (first ? order[0] : order[order.length - 1])?.focus();
  });
  return edge;
}
function addFrameEdges() {
  edges.push(frameEdge(true), frameEdge(false));
  document.body.prepend(edges[0]);
  document.body.append(edges[1]);
  // The frame given the keyboard as a whole hands it to the window in use,
  // where the program last put it.
  addEventListener("focus", () => {
    const form = activeForm();
    if (document.activeElement === document.body && form) takeFocus(form);
  });
}

// Whether Tab (step 1) or Shift+Tab (-1) leaves the frame from the control
// with the focus; if so the focus waits on the edge the browser leaves by.
function leaveFrame(step) {
  const form = focusedForm();
  const order = form ? tabbable(form) : [];
  const at = order.indexOf(document.activeElement);
  if (!framed || at !== (step > 0 ? order.length - 1 : 0)) return false;
  leaving = true;
  edges[step > 0 ? 1 : 0].focus();
  return true;
}

// A modal layer over the windows takes the keyboard alone: while a dialog
// of the page is open (saving the picture, an error), or the presentation
// view is, no key reaches the windows' shortcuts and keys behind it,
// wherever the focus is. The view hears its own keys (presentation.js); in
// a dialog Tab and Shift+Tab go round its buttons, never out of the page,
// and the browser's own keys still work (Esc closes it).
function modalLayerKey(event) {
  const dialog = document.querySelector("dialog[open]");
  const view = document.getElementById("velmora-presentation");
  const inView = view && event.target instanceof Node && view.contains(event.target);
  if (!dialog && (!view || inView)) return;
  event.stopPropagation();
  if (dialog && event.key === "Tab" && !event.altKey && !event.ctrlKey && !event.metaKey) {
    event.preventDefault();
    const buttons = [...dialog.querySelectorAll("button")];
    const at = buttons.indexOf(document.activeElement);
    const step = event.shiftKey ? -1 : 1;
    const next = at < 0 ? (step < 0 ? buttons.length - 1 : 0) : (at + step + buttons.length) % buttons.length;
    buttons[next]?.focus();
  }
}

// Tab and Shift+Tab cycle through the controls of the window that has the
// focus, in its tab order.
function tabKey(event) {
  if (event.key !== "Tab" || event.altKey || event.ctrlKey || event.metaKey) return;
  const step = event.shiftKey ? -1 : 1;
  if (leaveFrame(step)) return; // the browser's own Tab leaves the frame
  if (moveFocus(step)) event.preventDefault();
}

// An arrow key on a focused button moves the focus as on the desktop: Right
// and Down to the next control in tab order, Left and Up to the one before.
const ARROW_STEPS = { ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1 };
function arrowKey(event) {
  const step = ARROW_STEPS[event.key];
  if (!step || event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
  const target = event.target;
  if (!(target instanceof Element) || !target.matches(".window .button")) return;
  if (moveFocus(step)) event.preventDefault();
}

// F6 and Shift+F6 move the keyboard to the next or the previous open window,
// where it was last, as a desktop's window switching does; a modal window
// keeps it.
function windowKey(event) {
  if (event.key !== "F6" || event.altKey || event.ctrlKey || event.metaKey) return;
  const shown = [...forms.values()].filter(shownAndFree);
  const from = focusedForm();
  if (shown.length === 0 || !from) return;
  event.preventDefault();
  const at = Math.max(0, shown.indexOf(from));
  const to = shown[(at + (event.shiftKey ? shown.length - 1 : 1)) % shown.length];
  raiseForm(to);
  takeFocus(to);
}

// The page's keyboard and focus as a desktop's, from the page's start.
export function startWindows() {
  addEventListener("keydown", modalLayerKey, { capture: true });
  document.addEventListener("mousedown", pressOutside);
  document.addEventListener("focusout", focusLost);
  if (framed) addFrameEdges();
  document.addEventListener("keydown", tabKey);
  document.addEventListener("keydown", arrowKey);
  document.addEventListener("keydown", windowKey);
}
