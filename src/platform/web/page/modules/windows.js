// Windows: a frame with a title bar and a client area per form; modal
// showing; the keyboard's way between controls.

function createForm(id) {
  const element = document.createElement("div");
  element.className = "window";
  element.style.display = "none";
  element.innerHTML =
    '<div class="titlebar"><span class="caption"></span>' +
    '<button class="close" tabindex="-1" aria-label="Zavřít">×</button></div>' +
    '<div class="client"></div>';
  const form = { element, client: element.querySelector(".client"), tabOrder: [] };
  forms.set(id, form);
  element.querySelector(".close").addEventListener("click", () => call("velmora_close", id));
  element.addEventListener("focusin", (event) => { form.lastFocus = event.target; });
  dragByTitle(element);
  desktop().appendChild(element);
}

function dragByTitle(element) {
  const bar = element.querySelector(".titlebar");
  bar.addEventListener("pointerdown", (event) => {
    if (event.button !== 0 || event.target.closest(".close")) return;
    const startX = event.clientX - element.offsetLeft;
    const startY = event.clientY - element.offsetTop;
    bar.setPointerCapture(event.pointerId);
    const move = (e) => {
      element.style.left = Math.max(0, e.clientX - startX) + "px";
      element.style.top = Math.max(0, e.clientY - startY) + "px";
    };
    const up = () => {
      bar.removeEventListener("pointermove", move);
      bar.removeEventListener("pointerup", up);
    };
    bar.addEventListener("pointermove", move);
    bar.addEventListener("pointerup", up);
  });
}

const formName = (id, name) => { forms.get(id).element.dataset.form = name; };
const formCaption = (id, caption) => {
  forms.get(id).element.querySelector(".caption").textContent = caption;
};
const formColor = (id, rgb) => { forms.get(id).client.style.background = css(rgb); };
const formFont = (id, pixels, bold, rgb) => {
  const client = forms.get(id).client;
  client.style.font = fontOf(pixels, bold);
  client.style.color = css(rgb);
};

function formPlacement(id, left, top, width, height) {
  const form = forms.get(id);
  form.element.style.left = left + "px";
  form.element.style.top = top + "px";
  form.client.style.width = width + "px";
  form.client.style.height = height + "px";
  Object.assign(form, { width, height });
}

// Where windows go is the program's arithmetic: the page reports a
// frame and its room, and moves a frame where it is told. The page grows
// downwards, so below the main window there is always room.
function formFrame(id) {
  const element = forms.get(id).element;
  return [element.offsetLeft, element.offsetTop, element.offsetWidth, element.offsetHeight];
}

const workArea = () => [0, 0, desktop().clientWidth, 1 << 20];

function moveForm(id, left, top) {
  const element = forms.get(id).element;
  element.style.left = left + "px";
  element.style.top = top + "px";
}

function tabOrder(id, ids) {
  forms.get(id).tabOrder = ids;
}

function showForm(id) {
  forms.get(id).element.style.display = "";
}

function hideForm(id) {
  forms.get(id).element.style.display = "none";
}

function bringToFront(id) {
  const form = forms.get(id);
  form.element.style.zIndex = ++top;
  if (form.lastFocus && form.element.contains(form.lastFocus)) form.lastFocus.focus();
}

// A modal window: every other window takes no input meanwhile.
function modality(id, modal) {
  for (const [other, form] of forms) {
    if (other !== id) form.element.inert = modal;
  }
}

const waitModal = (id) => new Promise((resolve) => { forms.get(id).resolveModal = resolve; });

function endModal(id) {
  const form = forms.get(id);
  if (form.resolveModal) {
    const resolve = form.resolveModal;
    form.resolveModal = null;
    resolve();
  }
}

// The window that takes the keyboard: the modal one if any, else the main.
function activeForm() {
  let best = null;
  for (const form of forms.values()) {
    if (form.element.style.display === "none" || form.element.inert) continue;
    if (!best || Number(form.element.style.zIndex) > Number(best.element.style.zIndex)) {
      best = form;
    }
  }
  return best;
}

// Tab and Shift+Tab cycle through the window's controls in tab order.
document.addEventListener("keydown", (event) => {
  if (event.key !== "Tab" || event.altKey || event.ctrlKey || event.metaKey) return;
  const form = activeForm();
  if (!form) return;
  const order = form.tabOrder.map((id) => controls.get(id).element)
    .filter((element) => element.tabIndex >= 0 && element.style.display !== "none");
  if (order.length === 0) return;
  event.preventDefault();
  const at = order.indexOf(document.activeElement);
  const step = event.shiftKey ? -1 : 1;
  const next = at < 0 ? (event.shiftKey ? order.length - 1 : 0)
                      : (at + step + order.length) % order.length;
  order[next].focus();
});
