// Context menus: opened by a right click on their control, or by the keys
// that the program opens them on in its window; the program is asked first.

import { controls, forms, nextLayer } from "./common.js";
import { velmoraMenuChoose, velmoraMenuKey, velmoraMenuOpen } from "./program_entries.js";
import { focusedForm, focusTarget } from "./windows.js";
import { pageText } from "./language.js";

const menus = new Map(); // id -> {element, control, items, returnFocus}

export function createMenu(id, controlId) {
  const element = document.createElement("div");
  element.className = "menu";
  element.setAttribute("role", "menu");
  element.hidden = true;
  const menu = { element, control: controlId, items: [] };
  menus.set(id, menu);
  document.body.appendChild(element);
  // With Shift held the browser's own menu comes, to copy or save the picture.
  const target = controls.get(controlId).element;
  target.addEventListener("contextmenu", (event) => {
    if (event.shiftKey) return;
    event.preventDefault();
    if (!element.hidden) return; // a long press has opened it already
    menu.at = [event.clientX, event.clientY];
    velmoraMenuOpen(id);
  });
  // A long press of a finger or a pen opens the menu, as a right click does;
  // moving off the spot or lifting before then does not.
  target.addEventListener("pointerdown", (event) => {
    if (event.pointerType === "mouse") return;
    const [x, y] = [event.clientX, event.clientY];
    const timer = setTimeout(() => {
      menu.at = [x, y];
      menu.pressedLong = true;
      velmoraMenuOpen(id);
    }, 500);
    const ends = ["pointermove", "pointerup", "pointercancel"];
    const release = (e) => {
      if (e.type === "pointermove" && Math.hypot(e.clientX - x, e.clientY - y) < 10) return;
      clearTimeout(timer);
      for (const type of ends) target.removeEventListener(type, release);
    };
    for (const type of ends) target.addEventListener(type, release);
  });
  // The finger lifted after a long press makes no click that would take the
  // focus from the menu.
  target.addEventListener("touchend", (event) => {
    if (menu.pressedLong) event.preventDefault();
    menu.pressedLong = false;
  }, { passive: false });
  element.addEventListener("keydown", (event) => {
    const items = menu.items.filter((item) => item.getAttribute("role") !== "separator");
    const at = items.indexOf(document.activeElement);
    if (event.key === "ArrowDown") items[(at + 1) % items.length].focus();
    else if (event.key === "ArrowUp") items[(at - 1 + items.length) % items.length].focus();
    else if (event.key === "Home") items[0].focus();
    else if (event.key === "End") items[items.length - 1].focus();
    else if (event.key === "Escape" || event.key === "Tab") closeMenu(menu);
    else if (event.key === "Enter" || event.key === " ") document.activeElement.click();
    else return;
    event.preventDefault();
    event.stopPropagation();
  });
  element.addEventListener("focusout", (event) => {
    if (!element.contains(event.relatedTarget)) closeMenu(menu, false);
  });
  // A press on the menu between its items leaves the focus on the item, as
  // a desktop menu does, instead of dropping it on the page and the menu.
  element.addEventListener("mousedown", (event) => event.preventDefault());
  element.addEventListener("contextmenu", (event) => event.preventDefault());
  if (controls.get(controlId).kind === "image") addMenuButton(menu, id);
}

// A picture's menu can be seen, too: a button in its window's title bar
// opens it under the button, for whoever knows no right click, long press
// or menu key.
function addMenuButton(menu, id) {
  const bar = forms.get(controls.get(menu.control).form).element.querySelector(".titlebar");
  const button = document.createElement("button");
  button.type = "button";
  button.className = "menu-button";
  button.tabIndex = -1;
  button.textContent = "☰";
  button.setAttribute("aria-label", pageText("Nabídka"));
  button.setAttribute("aria-haspopup", "menu");
  button.addEventListener("click", () => {
    const box = button.getBoundingClientRect();
    menu.at = [box.left, box.bottom];
    velmoraMenuOpen(id);
  });
  bar.insertBefore(button, bar.querySelector(".close"));
}

export function menuItem(id, caption, shortCut, group, checkable, checked, separator, usable,
                         description) {
  const menu = menus.get(id);
  const index = menu.items.length;
  const item = document.createElement("div");
  if (separator) {
    item.setAttribute("role", "separator");
    // A heading over the items after it.
    if (caption) {
      item.textContent = caption;
      item.setAttribute("aria-label", caption);
    }
  } else {
    item.setAttribute("role", group ? "menuitemradio" : checkable ? "menuitemcheckbox" : "menuitem");
    item.tabIndex = -1;
    item.textContent = caption;
    if (shortCut) {
      const keys = document.createElement("span");
      keys.className = "shortcut";
      keys.textContent = shortCut;
      keys.setAttribute("aria-hidden", "true");
      item.appendChild(keys);
      item.setAttribute("aria-keyshortcuts", shortCut.replace("Ctrl", "Control"));
      menu.shortCuts = menu.shortCuts || new Map();
      menu.shortCuts.set(shortCut.toLowerCase(), index);
    }
    if (group || checkable) item.setAttribute("aria-checked", checked ? "true" : "false");
    if (!usable) menuEnabled(id, index, usable, description, item);
    item.addEventListener("click", () => {
      if (item.getAttribute("aria-disabled") === "true") return;
      closeMenu(menu);
      velmoraMenuChoose(id, index);
    });
    item.addEventListener("pointermove", () => item.focus());
  }
  menu.items.push(item);
  menu.element.appendChild(item);
}

// The caption anew, before any shortcut the item shows.
export function menuCaption(id, index, caption) {
  const item = menus.get(id).items[index];
  if (item.getAttribute("role") === "separator") {
    if (caption) item.setAttribute("aria-label", caption);
    item.textContent = caption;
  } else {
    item.firstChild.nodeValue = caption;
  }
}

export const menuChecked = (id, index, checked) => {
  menus.get(id).items[index].setAttribute("aria-checked", checked ? "true" : "false");
};

// An item that can be chosen, or one that cannot, saying why.
export function menuEnabled(id, index, usable, description, item = menus.get(id).items[index]) {
  if (usable) {
    item.removeAttribute("aria-disabled");
    item.removeAttribute("title");
    item.removeAttribute("aria-description");
  } else {
    item.setAttribute("aria-disabled", "true");
    item.title = description;
    item.setAttribute("aria-description", description);
  }
}

export function showMenu(id) {
  const menu = menus.get(id);
  const anchor = controls.get(menu.control).element.getBoundingClientRect();
  const [x, y] = menu.at || [anchor.left + anchor.width / 2, anchor.top + anchor.height / 2];
  menu.at = null;
  // Opened again while open, it still returns where it was opened from;
  // opened with the focus on no window, it returns into its picture's.
  const active = document.activeElement;
  if (!menu.element.contains(active)) {
    menu.returnFocus = active && active.closest(".window") ? active
      : focusTarget(forms.get(controls.get(menu.control).form));
  }
  // Named as its picture is, for a screen reader.
  menu.element.setAttribute("aria-label",
                            controls.get(menu.control).element.getAttribute("aria-label") || "");
  menu.element.hidden = false;
  menu.element.style.zIndex = nextLayer() + 1000;
  const box = menu.element.getBoundingClientRect();
  menu.element.style.left = Math.max(0, Math.min(x, innerWidth - box.width)) + "px";
  menu.element.style.top = Math.max(0, Math.min(y, innerHeight - box.height)) + "px";
  const checked = menu.items.find((item) => item.getAttribute("aria-checked") === "true");
  (checked || menu.items.find((item) => item.tabIndex === -1)).focus();
}

function closeMenu(menu, restoreFocus = true) {
  if (menu.element.hidden) return;
  menu.element.hidden = true;
  if (restoreFocus && menu.returnFocus) menu.returnFocus.focus();
}

export const deleteMenu = (id) => { menus.get(id)?.element.remove(); menus.delete(id); };

// Each key pressed in a window goes to the program, which opens the window's
// menu on the keys for it (Menu, Shift+F10) and chooses the item whose
// shortcut it is (Ctrl+C, Ctrl+S, Ctrl+P, F11), as on the desktop; in a text
// field the keys it edits with stay its own. The page's own dialogs keep
// every key.
export function startMenus() {
  document.addEventListener("keydown", (event) => {
    if (menus.size === 0 || !(event.target instanceof Element) || event.target.closest("dialog")) {
      return;
    }
    const form = focusedForm();
    if (!form) return;
    const inTextField = event.target.closest("input, textarea") !== null;
    if (velmoraMenuKey(form.id, event.key, event.ctrlKey, event.shiftKey, event.altKey,
                       event.metaKey, inTextField)) {
      event.preventDefault();
    }
  });
}
