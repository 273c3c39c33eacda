// The layout for a finger. Where the primary pointer is coarse, or where
// the main window would otherwise be shown smaller than its own size, each
// window takes the view's width: its picture as large as the view allows,
// drawn for the pixels it takes, and its controls at a finger's size in
// their rows, below the picture or beside it, whichever leaves the picture
// larger. A window kept above another (the lesson's companion) is a sheet
// in the view's free part below the windows, or over them where too little
// is free. The controls keep their elements, order and focus; only their
// boxes and text sizes change, and the program's own return when the layout
// does.

import { controls, fontOf, forms } from "./common.js";

export const TARGET = 44; // the least side of what a finger presses
const GAP = 8;
const PAD = 8;
const STUCK_GAP = 6; // between a field and its label, a scroll bar and its count
const TEXT = 14; // the least size of text
const FIELD_TEXT = 16; // a field's text below 16 px makes a phone zoom the page in
const BAR_LEAST = 5 * TARGET; // arrows, thumb and a track to move it on
const SHEET_LEAST = 0.4; // the part of the view a sheet below the windows needs

export let fingerLayout = false;

// Whether the finger layout is in use; the caller re-lays the windows.
export function useFingerLayout(on) {
  fingerLayout = on;
  document.documentElement.classList.toggle("finger", on);
}

// A control's text size under a finger.
export function fingerTextSize(kind, pixels) {
  return kind === "edit" ? Math.max(FIELD_TEXT, pixels) : Math.max(TEXT, pixels);
}

const shown = (element) => element.style.display !== "none";

// The form's controls that are shown, each with the box the program gave it.
function items(form) {
  const list = [];
  for (const control of controls.values()) {
    if (forms.get(control.form) !== form || !control.box || !shown(control.element)) continue;
    list.push(control);
  }
  return list;
}

// Controls in rows as the program placed them: a control that starts above
// the row's foot is in it; left to right within a row.
function rows(list) {
  const sorted = [...list].sort((a, b) => a.box[1] - b.box[1] || a.box[0] - b.box[0]);
  const result = [];
  let foot = -Infinity;
  for (const control of sorted) {
    const [y, height] = [control.box[1], control.box[3]];
    if (y >= foot) {
      result.push([]);
      foot = y + height;
    } else {
      foot = Math.max(foot, y + height);
    }
    result[result.length - 1].push(control);
  }
  for (const row of result) row.sort((a, b) => a.box[0] - b.box[0]);
  return result;
}

// What wraps as one: a field with the label before it, a scroll bar with
// the count after it.
function units(row) {
  const result = [];
  for (let k = 0; k < row.length; ++k) {
    const control = row[k];
    const next = row[k + 1];
    if (control.kind === "label" && next?.kind === "edit") result.push([control, row[++k]]);
    else if (control.kind === "scrollbar" && next?.kind === "label") {
      next.stuckTo = "scrollbar";
      result.push([control, row[++k]]);
    } else result.push([control]);
  }
  return result;
}

// A control's size under a finger, with at most `width` for it. Text wraps
// to the width; what a finger presses is at least a target square. Labels
// and buttons are measured as they lay out, and a size is kept while what
// it depends on stays (the control's content, font and class, the view and
// its device pixels): a step that changes one count measures that count
// alone. A size measured narrower than the width it was given is its own,
// and so holds for any width down to it. Those of a layout are measured at
// a width all at once (measureAll), styles written first and sizes read
// after, so that the browser lays the page out once for them all rather
// than once for each.
const measured = new WeakMap(); // control -> { what, view, sizes: [{ width, size: [w, h] }] }

const whatOf = ({ element }) => `${element.className}|${element.style.font}|${element.innerHTML}`;
const viewOf = () => `${window.devicePixelRatio || 1}@${innerWidth}x${innerHeight}`;

function knownSize(control, width) {
  const known = measured.get(control);
  if (!known || known.what !== whatOf(control) || known.view !== viewOf()) return undefined;
  const fits = (e) => e.width === width || (e.size[0] < e.width && e.size[0] <= width && width < e.width);
  return known.sizes.find(fits)?.size;
}

function measureAll(list, width) {
  const laid = list.filter((control) => (control.kind === "label" || control.kind === "button")
                                        && !knownSize(control, width));
  for (const control of laid) {
    Object.assign(control.element.style,
                  { left: "0px", top: "0px", width: "", height: "", maxWidth: width + "px" });
  }
  // Unrounded: text wraps at a pixel less.
  const boxes = laid.map((control) => control.element.getBoundingClientRect());
  const view = viewOf();
  laid.forEach((control, k) => {
    control.element.style.maxWidth = "";
    const what = whatOf(control);
    const known = measured.get(control);
    if (known?.what !== what || known.view !== view) measured.set(control, { what, view, sizes: [] });
    measured.get(control).sizes.push({ width, size: [boxes[k].width, boxes[k].height] });
  });
}

function measure(control, width) {
  if (control.kind === "scrollbar") return [BAR_LEAST, TARGET];
  if (control.kind === "edit") return [Math.min(width, Math.max(2 * TARGET, control.box[2] * 1.25)), TARGET];
  if (!knownSize(control, width)) measureAll([control], width);
  let [w, h] = knownSize(control, width);
  if (control.kind === "button") [w, h] = [Math.max(TARGET, w), Math.max(TARGET, h)];
  // A count is as wide as its largest, so that the bar beside it keeps its
  // width while it changes.
  if (control.kind === "label" && control.stuckTo === "scrollbar") w = Math.max(w, 2.5 * TEXT);
  return [Math.ceil(w), Math.ceil(h)];
}

const widthOf = (sizes) => sizes.reduce((sum, [w]) => sum + w, 0) + STUCK_GAP * (sizes.length - 1);
const unitWidth = (unit, width) => widthOf(unit.map((control) => measure(control, width)));

// The rows flowed into `width`: each row starts a line, and wraps where its
// next unit does not fit; a scroll bar takes what its line leaves. A row
// of the window's right half keeps to the right.
function flow(rowList, width, formWidth) {
  const placed = [];
  let y = 0;
  for (const row of rowList) {
    const right = row[0].box[0] > formWidth / 2;
    let line = [];
    let x = 0;
    const finish = () => {
      if (line.length === 0) return;
      const height = Math.max(...line.map((p) => p.h));
      const spare = width - x + GAP;
      const bar = line.find((p) => p.control.kind === "scrollbar");
      let shift = right && !bar ? spare : 0;
      for (const p of line) {
        p.x += shift;
        if (p === bar) {
          p.w += spare;
          shift += spare;
        }
        p.y = y + Math.round((height - p.h) / 2);
        placed.push(p);
      }
      y += height + GAP;
      line = [];
      x = 0;
    };
    for (const unit of units(row)) {
      const sizes = unit.map((control) => measure(control, width));
      if (sizes.every(([w, h]) => w === 0 || h === 0)) continue; // an empty line of text
      if (x > 0 && x + widthOf(sizes) > width) finish();
      unit.forEach((control, k) => {
        line.push({ control, x, y: 0, w: sizes[k][0], h: sizes[k][1] });
        x += sizes[k][0] + (k + 1 < unit.length ? STUCK_GAP : GAP);
      });
    }
    finish();
  }
  return { placed, height: Math.max(0, y - GAP) };
}

// The picture's width in CSS pixels that holds a whole number of device
// pixels, at most `width` wide and `height` high.
function pictureWidth(picture, width, height, ratio) {
  const [w, h] = [picture.box[2], picture.box[3]];
  const css = Math.max(0, Math.min(width, (height * w) / h));
  return Math.floor(css * ratio) / ratio;
}

// Lays one window out in `area` (CSS pixels of the view); its height.
function layForm(form, area, ratio, sheet) {
  const element = form.element;
  Object.assign(element.style, { left: area.left + "px", top: area.top + "px" });
  const frame = element.offsetHeight - form.client.offsetHeight; // borders and title bar
  const inner = area.width - (element.offsetWidth - form.client.offsetWidth);
  form.client.style.width = inner + "px";
  const list = items(form);
  const picture = list.filter((c) => c.kind === "image")
    .sort((a, b) => b.box[2] * b.box[3] - a.box[2] * a.box[3])[0];
  const rest = list.filter((c) => c !== picture);
  const above = picture ? rest.filter((c) => c.box[1] + c.box[3] <= picture.box[1]) : [];
  const below = rows(rest.filter((c) => !above.includes(c)));
  const formWidth = form.width || inner;
  const full = inner - 2 * PAD;
  const room = area.height - frame - 2 * PAD;
  measureAll(rest, full);
  const head = flow(rows(above), full, formWidth);
  const headHeight = head.height ? head.height + GAP : 0;

  // Below the picture, or beside it where that leaves it larger.
  let layout = { under: flow(below, full, formWidth), width: 0, column: full, beside: false };
  if (picture) {
    // A sheet scrolls: its picture needs only fit it alone.
    const under = sheet ? 0 : GAP + layout.under.height;
    layout.width = pictureWidth(picture, full, room - headHeight - under, ratio);
    const widest = Math.max(0, ...below.flatMap(units).map((unit) => unitWidth(unit, full)));
    const column = Math.min(Math.max(widest, 4 * TARGET), Math.floor(full * 0.45));
    measureAll(below.flat(), column);
    const side = flow(below, column, formWidth);
    const width = pictureWidth(picture, full - column - GAP, room - headHeight, ratio);
    // Each flow keeps the sizes it measured: the one not taken leaves nothing behind.
    if (width > layout.width + 1 && side.height <= room - headHeight) {
      layout = { under: side, width, column, beside: true };
    }
  }

  const place = (p, left, y) => Object.assign(p.control.element.style, {
    left: left + p.x + "px", top: y + p.y + "px", width: p.w + "px", height: p.h + "px" });
  for (const p of head.placed) place(p, PAD, PAD);
  const pictureTop = PAD + headHeight;
  let height = pictureTop + layout.under.height + PAD;
  if (picture) {
    const w = layout.width;
    const h = Math.round(((w * ratio) / picture.box[2]) * picture.box[3]) / ratio;
    picture.fingerScale = (w * ratio) / picture.box[2];
    const left = layout.beside ? PAD : PAD + Math.floor(((full - w) * ratio) / 2) / ratio;
    Object.assign(picture.element.style, { left: left + "px", top: pictureTop + "px",
                                           width: w + "px", height: h + "px" });
    if (layout.beside) {
      for (const p of layout.under.placed) place(p, inner - PAD - layout.column, pictureTop);
      height = pictureTop + Math.max(h, layout.under.height) + PAD;
    } else {
      for (const p of layout.under.placed) place(p, PAD, pictureTop + h + GAP);
      height += h + GAP;
    }
  } else {
    for (const p of layout.under.placed) place(p, PAD, pictureTop);
  }
  const clientHeight = Math.min(height, area.height - frame);
  form.client.style.height = clientHeight + "px";
  form.client.style.overflowY = height > clientHeight ? "auto" : "";
  return clientHeight + frame;
}

// Every shown window laid out for the view, the windows first and the
// sheets kept above them after.
export function layForFinger() {
  const view = document.documentElement;
  const ratio = window.devicePixelRatio || 1;
  const [width, height] = [view.clientWidth, view.clientHeight];
  let foot = 0;
  const sheets = [];
  for (const form of forms.values()) {
    if (!shown(form.element)) continue;
    if (form.above) {
      sheets.push(form);
      continue;
    }
    foot = Math.max(foot, layForm(form, { left: 0, top: 0, width, height }, ratio));
  }
  const sheetTop = height - foot >= SHEET_LEAST * height ? foot : 0;
  for (const form of sheets) {
    layForm(form, { left: 0, top: sheetTop, width, height: height - sheetTop }, ratio, true);
  }
}

// The boxes and text sizes the program gave, back once the finger layout
// ends, and what a control or a window is given meanwhile.
export function programBox(control) {
  const style = control.element.style;
  const [x, y, width, height] = control.box;
  Object.assign(style, { left: x + "px", top: y + "px", width: width + "px", height: height + "px" });
}

export function programFont(holder, element = holder.element) {
  if (!holder.font) return;
  const [pixels, bold] = holder.font;
  element.style.font = fontOf(fingerLayout ? fingerTextSize(holder.kind, pixels) : pixels, bold);
}

export function programPlacement(form) {
  if (!form.placement) return;
  const [x, y, width, height] = form.placement;
  Object.assign(form.element.style, { left: x + "px", top: y + "px" });
  Object.assign(form.client.style, { width: width + "px", height: height + "px", overflowY: "" });
}
