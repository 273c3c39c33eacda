// The scroll bar: two arrows, the track and the thumb.

import { controls } from "./common.js";
import { velmoraScroll, velmoraScrollKey, velmoraScrollWheel } from "./program.js";

const ARROW = 17;
const THUMB = 17;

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
  element.querySelector(".left").addEventListener("pointerdown", (event) =>
    repeat(event, () => (go(control.position - control.small), true)));
  element.querySelector(".right").addEventListener("pointerdown", (event) =>
    repeat(event, () => (go(control.position + control.small), true)));
  const track = element.querySelector(".track");
  const thumb = element.querySelector(".thumb");
  track.addEventListener("pointerdown", (event) => {
    if (event.target === thumb) return;
    const x = event.clientX;
    repeat(event, () => {
      const box = thumb.getBoundingClientRect();
      if (x < box.left) go(control.position - control.large);
      else if (x >= box.right) go(control.position + control.large);
      else return false; // the thumb has reached the pointer
      return true;
    });
  });
  thumb.addEventListener("pointerdown", (event) => {
    if (event.button !== 0) return;
    event.preventDefault();
    element.focus();
    thumb.setPointerCapture(event.pointerId);
    const grab = event.clientX - thumb.getBoundingClientRect().left;
    const move = (e) => {
      const box = track.getBoundingClientRect(); // in the page's (zoomed) pixels
      const scale = box.width / track.clientWidth;
      const span = (track.clientWidth - THUMB) * scale;
      const offset = e.clientX - grab - box.left;
      go(control.min + Math.round((offset / span) * (control.max - control.min)));
    };
    const up = () => {
      thumb.removeEventListener("pointermove", move);
      for (const type of ["pointerup", "pointercancel", "lostpointercapture"]) {
        thumb.removeEventListener(type, up);
      }
    };
    thumb.addEventListener("pointermove", move);
    for (const type of ["pointerup", "pointercancel", "lostpointercapture"]) {
      thumb.addEventListener(type, up);
    }
  });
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
  const span = parseInt(control.element.style.width || "0", 10) - 2 * ARROW - THUMB;
  const extent = control.max - control.min;
  const at = extent > 0 ? Math.round(((control.position - control.min) * span) / extent) : 0;
  track.style.width = Math.max(0, span + THUMB) + "px";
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
