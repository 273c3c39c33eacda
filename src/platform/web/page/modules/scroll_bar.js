// The scroll bar: two arrows, the track and the thumb.

import { controls } from "./common.js";
import { TARGET, fingerLayout } from "./finger.js";
import { velmoraScroll, velmoraScrollKey, velmoraScrollWheel } from "./program_entries.js";

// An arrow's and the thumb's width: a desktop's, or a finger's.
const partWidth = () => (fingerLayout ? TARGET : 17);

export function createScrollBar(id, control) {
  const element = document.createElement("div");
  element.className = "scrollbar";
  element.innerHTML =
    '<div data-part="left" class="arrow left"></div><div data-part="track" class="track">' +
    '<div data-part="thumb" class="thumb"></div></div>' +
    '<div data-part="right" class="arrow right"></div>';
  Object.assign(control, { min: 0, max: 100, position: 0, small: 1, large: 1 });
  const go = (position) => {
    position = Math.min(Math.max(position, control.min), control.max);
    if (position !== control.position) velmoraScroll(id, position);
  };
  // Arrows and the track repeat while held, as a desktop scroll bar does.
  // The pressed part keeps the pointer, so that the repeat ends however the
  // press does: lifted, cancelled by the browser (a finger taken for a pan)
  // or lost.
  const repeat = (event, step) => {
    if (event.button !== 0) return;
    event.preventDefault();
    element.focus();
    if (!step()) return;
    const part = event.currentTarget;
    part.setPointerCapture(event.pointerId);
    let timer = setTimeout(function again() {
      if (step()) timer = setTimeout(again, 50);
    }, 400);
    const ends = ["pointerup", "pointercancel", "lostpointercapture"];
    const release = () => {
      clearTimeout(timer);
      for (const type of ends) part.removeEventListener(type, release);
    };
    for (const type of ends) part.addEventListener(type, release);
  };
  const track = element.querySelector(".track");
  const thumb = element.querySelector(".thumb");
  const pageTowards = (x) => () => {
    const box = thumb.getBoundingClientRect();
    if (x < box.left) go(control.position - control.large);
    else if (x >= box.right) go(control.position + control.large);
    else return false; // the thumb has reached the pointer
    return true;
  };
  // The bar alone listens, and takes the part under the pointer by where
  // the parts are drawn, the thumb before all: a finger on the thumb takes
  // it even where it stands against an arrow, and the browser has no
  // smaller targets to move a finger's press to.
  element.addEventListener("pointerdown", (event) => {
    if (event.button !== 0) return;
    const x = event.clientX;
    const inside = (part) => {
      const box = part.getBoundingClientRect();
      return x >= box.left && x < box.right;
    };
    if (inside(thumb)) drag(event);
    else if (inside(element.querySelector(".left"))) {
      repeat(event, () => (go(control.position - control.small), true));
    } else if (inside(element.querySelector(".right"))) {
      repeat(event, () => (go(control.position + control.small), true));
    } else {
      repeat(event, pageTowards(x));
    }
  });
  const drag = (event) => {
    event.preventDefault();
    element.focus();
    element.setPointerCapture(event.pointerId);
    const grab = event.clientX - thumb.getBoundingClientRect().left;
    const move = (e) => {
      if (e.pointerId !== event.pointerId) return;
      const box = track.getBoundingClientRect(); // in the page's (zoomed) pixels
      const scale = box.width / track.clientWidth;
      const span = (track.clientWidth - thumb.offsetWidth) * scale;
      const offset = e.clientX - grab - box.left;
      go(control.min + Math.round((offset / span) * (control.max - control.min)));
    };
    const ends = ["pointerup", "pointercancel", "lostpointercapture"];
    const up = () => {
      element.removeEventListener("pointermove", move);
      for (const type of ends) element.removeEventListener(type, up);
    };
    element.addEventListener("pointermove", move);
    for (const type of ends) element.addEventListener(type, up);
  };
  // What a wheel's turn is, in notches, and how far it moves the thumb is
  // the program's rule, as the keys' is.
  element.addEventListener("wheel", (event) => {
    event.preventDefault();
    const delta = Math.abs(event.deltaY) >= Math.abs(event.deltaX) ? event.deltaY : event.deltaX;
    velmoraScrollWheel(id, delta, event.deltaMode);
  }, { passive: false });
  // Where a key moves the thumb is the program's rule.
  element.addEventListener("keydown", (event) => {
    if (velmoraScrollKey(id, event.key)) event.preventDefault();
  });
  return element;
}

export function layoutScrollBar(control) {
  const track = control.element.querySelector(".track");
  const thumb = control.element.querySelector(".thumb");
  const part = partWidth();
  const span = parseInt(control.element.style.width || "0", 10) - 3 * part;
  const extent = control.max - control.min;
  const at = extent > 0 ? Math.round(((control.position - control.min) * span) / extent) : 0;
  track.style.width = Math.max(0, span + part) + "px";
  thumb.style.left = Math.max(0, at) + "px";
}

export function range(id, min, max, position, small, large) {
  const control = controls.get(id);
  Object.assign(control, { min, max, position, small, large });
  control.element.setAttribute("aria-valuemin", min);
  control.element.setAttribute("aria-valuemax", max);
  control.element.setAttribute("aria-valuenow", position);
  layoutScrollBar(control);
}
