// What every part of the page shares: the program's windows, controls and
// menus by number, and the ways to call the program.

const forms = new Map();    // id -> {element, client, tabOrder, lastFocus}
const controls = new Map(); // id -> {element, kind, form, ...}
const desktop = () => document.getElementById("desktop");
let top = 10; // the stacking order of windows and menus

const css = (rgb) => "#" + (rgb >>> 0).toString(16).padStart(6, "0");
// A wheel's turn in notches: a notch is 100 pixels, or 3 lines.
const wheelNotches = (delta, mode) => mode === WheelEvent.DOM_DELTA_PIXEL ? delta / 100
  : mode === WheelEvent.DOM_DELTA_LINE ? delta / 3 : delta;
const fontOf = (pixels, bold) =>
  `${bold ? "bold " : ""}${Math.round(pixels)}px VelmoraSans`;
// Whatever the page asks, the program has finished starting first.
function call(name, ...args) {
  if (name !== "velmora_paint") finishStart();
  return Module["_" + name](...args);
}
// A text, the last argument, reaches the program in memory the page
// allocates for the call.
function callWithText(name, ...args) {
  const bytes = new TextEncoder().encode(args.pop() + "\0");
  const address = Module._malloc(bytes.length);
  Module.HEAPU8.set(bytes, address);
  try { return call(name, ...args, address); } finally { Module._free(address); }
}
