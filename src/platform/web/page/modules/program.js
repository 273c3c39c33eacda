// The page's calls into the program: one function for each of its exported
// entry points, and the only module that reaches the program's Module.

import { finishStart } from "./application.js";

// A text reaches the program in memory the page allocates for the call.
function withText(text, use) {
  const bytes = new TextEncoder().encode(text + "\0");
  const address = Module._malloc(bytes.length);
  Module.HEAPU8.set(bytes, address);
  try {
    return use(address);
  } finally {
    Module._free(address);
  }
}

// The rest of the program's start; every other call but a picture's paint
// finishes it first, so that whatever the page asks, the program has started.
export const velmoraStarted = () => Module._velmora_started();

export const velmoraPaint = (control, scale) => Module._velmora_paint(control, scale);

export function velmoraClick(control) {
  finishStart();
  Module._velmora_click(control);
}

export function velmoraScroll(control, position) {
  finishStart();
  Module._velmora_scroll(control, position);
}

// Whether the program took the key.
export function velmoraScrollKey(control, key) {
  finishStart();
  return withText(key, (address) => Module._velmora_scroll_key(control, address));
}

// A wheel's turn over a scroll bar: a WheelEvent's delta and deltaMode.
export function velmoraScrollWheel(control, delta, mode) {
  finishStart();
  Module._velmora_scroll_wheel(control, delta, mode);
}

export function velmoraEdit(control, value) {
  finishStart();
  withText(value, (address) => Module._velmora_edit(control, address));
}

export function velmoraClose(form) {
  finishStart();
  Module._velmora_close(form);
}

export function velmoraPresentationPaint(width, height, ratio) {
  finishStart();
  Module._velmora_presentation_paint(width, height, ratio);
}

export function velmoraPresentationKey(key) {
  finishStart();
  withText(key, (address) => Module._velmora_presentation_key(address));
}

// A pointer's `what`: 0 down, 1 moved, 2 up, 3 cancelled.
export function velmoraPresentationPointer(what, pointer, x, y, width) {
  finishStart();
  Module._velmora_presentation_pointer(what, pointer, x, y, width);
}

// A WheelEvent's deltaY and deltaMode.
export function velmoraPresentationWheel(delta, mode) {
  finishStart();
  Module._velmora_presentation_wheel(delta, mode);
}

export function velmoraPresentationClosed() {
  finishStart();
  Module._velmora_presentation_closed();
}

// The page's address: its query and fragment, each with its "?" or "#".
export function velmoraLink(query, fragment) {
  finishStart();
  withText(query, (queryAddress) =>
    withText(fragment, (fragmentAddress) => Module._velmora_link(queryAddress, fragmentAddress)));
}

export function velmoraTimer(timer) {
  finishStart();
  Module._velmora_timer(timer);
}

export function velmoraMenuOpen(menu) {
  finishStart();
  Module._velmora_menu_open(menu);
}

export function velmoraMenuChoose(menu, index) {
  finishStart();
  Module._velmora_menu_choose(menu, index);
}
