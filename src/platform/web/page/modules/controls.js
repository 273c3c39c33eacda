// Controls: labels, buttons, text fields and pictures as elements, with
// their names, places, fonts, texts and what a screen reader is told.

import { controls, css, forms } from "./common.js";
import { velmoraClick, velmoraEdit } from "./program_entries.js";
import { fingerLayout, programBox, programFont } from "./finger.js";
import { relay } from "./screen.js";
import { createScrollBar, layoutScrollBar } from "./scroll_bar.js";
import { focusedForm, framed } from "./windows.js";

export function createControl(formId, id, kind) {
  let element;
  const control = { kind, form: formId };
  if (kind === "label") {
    element = document.createElement("div");
    element.className = "label";
  } else if (kind === "button") {
    element = document.createElement("button");
    element.type = "button";
    element.className = "button";
    element.innerHTML = '<span class="glyph"></span><span class="text"></span>';
    element.addEventListener("click", () => velmoraClick(id));
  } else if (kind === "scrollbar") {
    element = createScrollBar(id, control);
  } else if (kind === "edit") {
    element = document.createElement("input");
    element.type = "text";
    element.className = "edit";
    element.spellcheck = false;
    // The lesson's fields take numbers: a phone offers its keys for them.
    element.inputMode = "decimal";
    element.addEventListener("input", () => velmoraEdit(id, element.value));
  } else {
    element = document.createElement("canvas");
    element.className = "image";
  }
  // Labels and pictures take no focus; the page moves it between the rest.
  if (kind !== "label" && kind !== "image") element.tabIndex = -1;
  control.element = element;
  controls.set(id, control);
  forms.get(formId).client.appendChild(element);
}

export const controlName = (id, value) => { controls.get(id).element.dataset.name = value; };

// The program's box for a control; under a finger the layout's holds.
export function geometry(id, x, y, width, height) {
  const control = controls.get(id);
  control.box = [x, y, width, height];
  if (fingerLayout) {
    relay();
    return;
  }
  programBox(control);
  if (control.kind === "scrollbar") layoutScrollBar(control);
}

export function font(id, pixels, bold, rgb) {
  const control = controls.get(id);
  control.font = [pixels, bold];
  programFont(control);
  control.element.style.color = css(rgb);
  relay();
}

export function labelWrap(id, wrap) {
  controls.get(id).element.classList.toggle("wrap", !!wrap);
  relay();
}

export function text(id, value) {
  const control = controls.get(id);
  delete control.runs;
  (control.element.querySelector(".text") || control.element).textContent = value;
  relay();
}

// Subscripts and a fraction's parts are this much of the label's font (10.4
// px of 13: a numerator's middle dot stays a dot); they leave the line's
// height as it is.
const SMALL = 0.8;

// A formula: seen with its subscripts and fractions (a numerator raised over
// a fraction slash), heard as its words.
export function formattedText(id, encoded, spoken) {
  const control = controls.get(id);
  control.runs = encoded ? encoded.split("\x1e").map((run) => run.split("\x1f")) : [];
  const small = (tag, value) => {
    const part = document.createElement(tag);
    part.textContent = value;
    part.style.fontSize = SMALL * 100 + "%";
    part.style.lineHeight = "0";
    return part;
  };
  const seen = document.createElement("span");
  seen.setAttribute("aria-hidden", "true");
  for (const [kind, value, below] of control.runs) {
    if (kind === "s") seen.append(small("sub", value));
    else if (kind === "f") seen.append(small("sup", value), "\u2044", small("sub", below));
    else seen.append(value);
  }
  const heard = document.createElement("span");
  heard.className = "spoken";
  heard.textContent = spoken;
  heard.style.cssText = HEARD_ONLY;
  control.element.replaceChildren(seen, heard);
  relay();
}

export function visible(id, shown) {
  controls.get(id).element.style.display = shown ? "" : "none";
  relay();
}
export const enabled = (id, on) => {
  const element = controls.get(id).element;
  if ("disabled" in element) element.disabled = !on;
  element.classList.toggle("disabled", !on);
};
export function focusable(id, on) {
  const control = controls.get(id);
  if (control.kind === "label" || control.kind === "image") return;
  control.element.tabIndex = on ? 0 : -1;
}
// In a frame that has not the keyboard (a course page around it has), the
// control waits as its window's focus for when the frame gets it: a page
// never takes the keyboard from the page around it.
export function focusControl(id) {
  const control = controls.get(id);
  if (framed && !document.hasFocus()) forms.get(control.form).lastFocus = control.element;
  else control.element.focus();
}

// What a screen reader announces: the picture is an image and the scroll
// bar a horizontal scroll bar, each with its name and description.
export function aria(id, attribute, value) {
  const control = controls.get(id);
  const element = control.element;
  if (control.kind === "image") element.setAttribute("role", "img");
  if (control.kind === "scrollbar") {
    element.setAttribute("role", "scrollbar");
    element.setAttribute("aria-orientation", "horizontal");
  }
  if (control.kind === "image" && attribute === "aria-description") announce(control, value);
  element.setAttribute(attribute, value);
}

const HEARD_ONLY = "position: absolute; width: 1px; height: 1px; overflow: hidden; " +
  "clip-path: inset(50%); white-space: nowrap;";

// What the picture of the window in use now shows, said politely once the
// changes stop (a drag passes many counts). The first picture is no news.
let announcing = null;
function announce(control, description) {
  const before = control.element.getAttribute("aria-description");
  if (before === null || before === description) return;
  if (focusedForm() !== forms.get(control.form)) return;
  clearTimeout(announcing);
  announcing = setTimeout(() => { liveRegion().textContent = description; }, 400);
}

export function liveRegion() {
  let region = document.getElementById("velmora-live");
  if (!region) {
    region = document.createElement("div");
    region.id = "velmora-live";
    region.setAttribute("aria-live", "polite");
    // Heard, not seen.
    region.style.cssText = HEARD_ONLY;
    document.body.appendChild(region);
  }
  return region;
}

// A glyph from 0xAARRGGBB pixels; the disabled one shows when the button is.
export function glyph(id, normal, disabled, width, height) {
  const holder = controls.get(id).element.querySelector(".glyph");
  holder.replaceChildren();
  if (!normal) return;
  for (const [pixels, state] of [[normal, "normal"], [disabled, "disabled"]]) {
    const canvas = document.createElement("canvas");
    canvas.width = width;
    canvas.height = height;
    canvas.className = state;
    const context = canvas.getContext("2d");
    const image = context.createImageData(width, height);
    const data = image.data;
    // The image's bytes clamp rather than wrap: each channel is masked.
    for (let k = 0; k < pixels.length; ++k) {
      const argb = pixels[k];
      data[4 * k] = (argb >>> 16) & 0xff;
      data[4 * k + 1] = (argb >>> 8) & 0xff;
      data[4 * k + 2] = argb & 0xff;
      data[4 * k + 3] = argb >>> 24;
    }
    context.putImageData(image, 0, 0);
    holder.appendChild(canvas);
  }
}
