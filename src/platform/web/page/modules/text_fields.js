// Text fields: what the program sets, and marking what it cannot use.

import { controls } from "./common.js";

export function editText(id, value) {
  const element = controls.get(id).element;
  if (element.value !== value) element.value = value;
}

// A task's answer takes fractions, per cent and words as well as numbers.
export function editKeypad(id, text) {
  controls.get(id).element.inputMode = text ? "text" : "decimal";
}

export function editInvalid(id, invalid) {
  const element = controls.get(id).element;
  element.classList.toggle("invalid", !!invalid);
  element.setAttribute("aria-invalid", invalid ? "true" : "false");
}
