// Text fields: what the program sets, and marking what it cannot use.

function editText(id, value) {
  const element = controls.get(id).element;
  if (element.value !== value) element.value = value;
}

function editInvalid(id, invalid) {
  const element = controls.get(id).element;
  element.classList.toggle("invalid", !!invalid);
  element.setAttribute("aria-invalid", invalid ? "true" : "false");
}
