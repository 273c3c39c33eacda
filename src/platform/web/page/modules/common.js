// What every part of the page shares: the program's windows and controls by
// number, their stacking, colours and fonts.

export const forms = new Map(); // id -> {element, client, tabOrder, lastFocus}
export const controls = new Map(); // id -> {element, kind, form, ...}
export const desktop = () => document.getElementById("desktop");

// The stacking order of windows and menus: each raised one goes above all.
let topLayer = 10;
export const nextLayer = () => ++topLayer;

export const css = (rgb) => "#" + (rgb >>> 0).toString(16).padStart(6, "0");
export const fontOf = (pixels, bold) =>
  `${bold ? "bold " : ""}${Math.round(pixels)}px VelmoraSans`;
