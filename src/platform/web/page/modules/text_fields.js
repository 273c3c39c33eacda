// Text fields: what the program sets, and marking what it cannot use.

import { controls } from "./common.js";

export function editText(id, value) {
  const element = controls.get(id).element;
  if (element.value !== value) element.value = value;
}

export function editInvalid(id, invalid) {
  const element = controls.get(id).element;
  element.classList.toggle("invalid", !!invalid);
  element.setAttribute("aria-invalid", invalid ? "true" : "false");
}
