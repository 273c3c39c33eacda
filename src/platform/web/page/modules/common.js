// What every part of the page shares: the program's windows and controls by
// number, their stacking, colours, fonts and the wheel's notches.

export const forms = new Map(); // id -> {element, client, tabOrder, lastFocus}
export const controls = new Map(); // id -> {element, kind, form, ...}
export const desktop = () => document.getElementById("desktop");

// The stacking order of windows and menus: each raised one goes above all.
let topLayer = 10;
export const nextLayer = () => ++topLayer;

export const css = (rgb) => "#" + (rgb >>> 0).toString(16).padStart(6, "0");
// A wheel's turn in notches: a notch is 100 pixels, or 3 lines.
export const wheelNotches = (delta, mode) => mode === WheelEvent.DOM_DELTA_PIXEL ? delta / 100
  : mode === WheelEvent.DOM_DELTA_LINE ? delta / 3 : delta;
export const fontOf = (pixels, bold) =>
  `${bold ? "bold " : ""}${Math.round(pixels)}px VelmoraSans`;
