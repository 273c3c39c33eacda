// The page's half of the browser backend: windows and controls as elements,
// and what the user does with them handed to the program's exported
// functions (velmora_*, in events_web.cpp and menu_web.cpp).
"use strict";

const VelmoraPage = (() => {
  const forms = new Map();    // id -> {element, client, tabOrder, lastFocus, resolveModal}
  const controls = new Map(); // id -> {element, kind, form, ...}
  const desktop = () => document.getElementById("desktop");
  let top = 10;
  let pictureCount = 0;
  let flushQueued = false;
  const dirty = new Set();

  const css = (rgb) => "#" + (rgb >>> 0).toString(16).padStart(6, "0");
  const fontOf = (pixels, bold) =>
    `${bold ? "bold " : ""}${Math.round(pixels)}px VelmoraSans`;
  const call = (name, ...args) => Module["_" + name](...args);
  // A text reaches the program in memory the page allocates for the call.
  function callWithText(name, id, text) {
    const bytes = new TextEncoder().encode(text + "\0");
    const address = Module._malloc(bytes.length);
    Module.HEAPU8.set(bytes, address);
    try { return call(name, id, address); } finally { Module._free(address); }
  }

  // --- the application ---

  function error(title, message) {
    const box = document.getElementById("error");
    box.querySelector("[data-part=title]").textContent = title;
    box.querySelector("[data-part=message]").textContent = message;
    box.showModal();
  }

  function end() {
    setTimeout(() => {
      for (const form of forms.values()) form.element.style.display = "none";
      document.getElementById("ended").hidden = false;
      document.documentElement.dataset.state = "ended";
      document.querySelector("[data-velmora=restart]").focus();
    });
  }

  // --- windows ---

  function createForm(id) {
    const element = document.createElement("div");
    element.className = "window";
    element.style.display = "none";
    element.innerHTML =
      '<div class="titlebar"><span class="caption"></span>' +
      '<button class="close" tabindex="-1">×</button></div>' +
      '<div class="client"></div>';
    const form = { element, client: element.querySelector(".client"), tabOrder: [] };
    forms.set(id, form);
    const close = element.querySelector(".close");
    close.setAttribute("aria-label", VelmoraLanguage.pageText("Zavřít"));
    close.addEventListener("click", () => call("velmora_close", id));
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

  // --- controls ---

  function createControl(formId, id, kind) {
    let element;
    const control = { kind, form: formId };
    if (kind === 0) {
      element = document.createElement("div");
      element.className = "label";
    } else if (kind === 1) {
      element = document.createElement("button");
      element.type = "button";
      element.className = "button";
      element.innerHTML = '<span class="glyph"></span><span class="text"></span>';
      element.addEventListener("click", () => call("velmora_click", id));
    } else if (kind === 2) {
      element = createScrollBar(id, control);
    } else if (kind === 4) {
      element = document.createElement("input");
      element.type = "text";
      element.className = "edit";
      element.spellcheck = false;
      element.addEventListener("input", () => callWithText("velmora_edit", id, element.value));
    } else {
      element = document.createElement("canvas");
      element.className = "image";
    }
    element.tabIndex = -1;
    control.element = element;
    controls.set(id, control);
    forms.get(formId).client.appendChild(element);
  }

  const controlName = (id, name) => { controls.get(id).element.dataset.name = name; };

  function geometry(id, left, top, width, height) {
    const control = controls.get(id);
    const style = control.element.style;
    style.left = left + "px";
    style.top = top + "px";
    style.width = width + "px";
    style.height = height + "px";
    if (control.kind === 2) layoutScrollBar(control);
  }

  function font(id, pixels, bold, rgb) {
    const control = controls.get(id);
    control.pixels = Math.round(pixels);
    control.element.style.font = fontOf(pixels, bold);
    control.element.style.color = css(rgb);
  }

  function text(id, value) {
    const element = controls.get(id).element;
    (element.querySelector(".text") || element).textContent = value;
  }

  // The size a label takes for its text: the advance width and the font's
  // line height, measured in the control's own font. Where the browser gives
  // no font box, the face's own line height (winAscent + winDescent over the
  // em, 2288 / 2048) stands in.
  const measure = document.createElement("canvas").getContext("2d");
  function textExtent(id) {
    const control = controls.get(id);
    measure.font = control.element.style.font;
    const metrics = measure.measureText(control.element.textContent);
    const line = metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent;
    return [Math.ceil(metrics.width),
            Math.ceil(Number.isFinite(line) ? line : (control.pixels * 2288) / 2048)];
  }

  const visible = (id, shown) => { controls.get(id).element.style.display = shown ? "" : "none"; };
  const enabled = (id, on) => {
    const element = controls.get(id).element;
    if ("disabled" in element) element.disabled = !on;
    element.classList.toggle("disabled", !on);
  };
  const focusable = (id, on) => { controls.get(id).element.tabIndex = on ? 0 : -1; };
  const focus = (id) => controls.get(id).element.focus();

  // What a screen reader announces: the picture is an image and the scroll
  // bar a horizontal scroll bar, each with its name and description.
  function aria(id, attribute, value) {
    const control = controls.get(id);
    const element = control.element;
    if (control.kind === 3) element.setAttribute("role", "img");
    if (control.kind === 2) {
      element.setAttribute("role", "scrollbar");
      element.setAttribute("aria-orientation", "horizontal");
    }
    element.setAttribute(attribute, value);
  }

  // A glyph from 0xAARRGGBB pixels; the disabled one shows when the button is.
  function glyph(id, normal, disabled, width, height) {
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
      for (let k = 0; k < pixels.length; ++k) {
        const argb = pixels[k];
        image.data.set([(argb >>> 16) & 255, (argb >>> 8) & 255, argb & 255, argb >>> 24], k * 4);
      }
      context.putImageData(image, 0, 0);
      holder.appendChild(canvas);
    }
  }

  // --- the scroll bar: two arrows, the track and the thumb ---

  const ARROW = 17;
  const THUMB = 17;

  function createScrollBar(id, control) {
    const element = document.createElement("div");
    element.className = "scrollbar";
    element.innerHTML =
      '<div data-part="left" class="arrow left"></div><div data-part="track" class="track">' +
      '<div data-part="thumb" class="thumb"></div></div>' +
      '<div data-part="right" class="arrow right"></div>';
    Object.assign(control, { min: 0, max: 100, position: 0, small: 1, large: 1 });
    const go = (position) => {
      position = Math.min(Math.max(position, control.min), control.max);
      if (position !== control.position) call("velmora_scroll", id, position);
    };
    // Arrows and the track repeat while held, as a desktop scroll bar does.
    const repeat = (event, step) => {
      if (event.button !== 0) return;
      event.preventDefault();
      element.focus();
      if (!step()) return;
      let timer = setTimeout(function again() {
        if (step()) timer = setTimeout(again, 50);
      }, 400);
      const stop = () => {
        clearTimeout(timer);
        window.removeEventListener("pointerup", stop);
      };
      window.addEventListener("pointerup", stop);
    };
    element.querySelector(".left").addEventListener("pointerdown", (event) =>
      repeat(event, () => (go(control.position - control.small), true)));
    element.querySelector(".right").addEventListener("pointerdown", (event) =>
      repeat(event, () => (go(control.position + control.small), true)));
    const track = element.querySelector(".track");
    const thumb = element.querySelector(".thumb");
    track.addEventListener("pointerdown", (event) => {
      if (event.target === thumb) return;
      const x = event.clientX;
      repeat(event, () => {
        const box = thumb.getBoundingClientRect();
        if (x < box.left) go(control.position - control.large);
        else if (x >= box.right) go(control.position + control.large);
        else return false; // the thumb has reached the pointer
        return true;
      });
    });
    thumb.addEventListener("pointerdown", (event) => {
      if (event.button !== 0) return;
      event.preventDefault();
      element.focus();
      thumb.setPointerCapture(event.pointerId);
      const grab = event.clientX - thumb.getBoundingClientRect().left;
      const move = (e) => {
        const box = track.getBoundingClientRect(); // in the page's (zoomed) pixels
        const scale = box.width / track.clientWidth;
        const span = (track.clientWidth - THUMB) * scale;
        const offset = e.clientX - grab - box.left;
        go(control.min + Math.round((offset / span) * (control.max - control.min)));
      };
      const up = () => {
        thumb.removeEventListener("pointermove", move);
        thumb.removeEventListener("pointerup", up);
      };
      thumb.addEventListener("pointermove", move);
      thumb.addEventListener("pointerup", up);
    });
    // Where a key moves the thumb is the program's rule.
    element.addEventListener("keydown", (event) => {
      if (callWithText("velmora_scroll_key", id, event.key)) event.preventDefault();
    });
    return element;
  }

  function layoutScrollBar(control) {
    const track = control.element.querySelector(".track");
    const thumb = control.element.querySelector(".thumb");
    const span = parseInt(control.element.style.width || "0", 10) - 2 * ARROW - THUMB;
    const range = control.max - control.min;
    const at = range > 0 ? Math.round(((control.position - control.min) * span) / range) : 0;
    track.style.width = Math.max(0, span + THUMB) + "px";
    thumb.style.left = Math.max(0, at) + "px";
  }

  function range(id, min, max, position, small, large) {
    const control = controls.get(id);
    Object.assign(control, { min, max, position, small, large });
    control.element.setAttribute("aria-valuemin", min);
    control.element.setAttribute("aria-valuemax", max);
    control.element.setAttribute("aria-valuenow", position);
    layoutScrollBar(control);
  }

  // --- pictures: the program's raster, one to one ---

  function picture(id, width, height) {
    const canvas = controls.get(id).element;
    canvas.width = width;
    canvas.height = height;
  }

  // Shown once the current event is done, as a window repaints.
  function pictureChanged(id) {
    dirty.add(id);
    if (flushQueued) return;
    flushQueued = true;
    queueMicrotask(() => {
      flushQueued = false;
      for (const each of dirty) {
        const canvas = controls.get(each).element;
        const address = call("velmora_picture_rgba", each);
        if (!address) continue;
        const size = canvas.width * canvas.height * 4;
        const pixels = new Uint8ClampedArray(Module.HEAPU8.buffer, address, size);
        canvas.getContext("2d").putImageData(new ImageData(pixels, canvas.width), 0, 0);
      }
      dirty.clear();
      performance.mark("velmora-picture");
      if (pictureCount++ === 0) {
        performance.mark("velmora-first-picture");
        document.documentElement.dataset.state = "running";
      }
    });
  }

  // --- text fields ---

  function editText(id, value) {
    const element = controls.get(id).element;
    if (element.value !== value) element.value = value;
  }

  function editInvalid(id, invalid) {
    const element = controls.get(id).element;
    element.classList.toggle("invalid", !!invalid);
    element.setAttribute("aria-invalid", invalid ? "true" : "false");
  }

  // --- context menus: opened by a right click on their control, the Menu
  // key or Shift+F10 in its window; the program is asked first ---

  const menus = new Map(); // id -> {element, control, items, returnFocus}

  function createMenu(id, controlId) {
    const element = document.createElement("div");
    element.className = "menu";
    element.setAttribute("role", "menu");
    element.hidden = true;
    const menu = { element, control: controlId, items: [] };
    menus.set(id, menu);
    document.body.appendChild(element);
    // With Shift held the browser's own menu comes, to copy or save the picture.
    controls.get(controlId).element.addEventListener("contextmenu", (event) => {
      if (event.shiftKey) return;
      event.preventDefault();
      menu.at = [event.clientX, event.clientY];
      call("velmora_menu_open", id);
    });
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
  }

  function menuItem(id, caption, group, checkable, checked, separator) {
    const menu = menus.get(id);
    const index = menu.items.length;
    const item = document.createElement("div");
    if (separator) {
      item.setAttribute("role", "separator");
    } else {
      item.setAttribute("role", group ? "menuitemradio" : checkable ? "menuitemcheckbox" : "menuitem");
      item.tabIndex = -1;
      item.textContent = caption;
      if (group || checkable) item.setAttribute("aria-checked", checked ? "true" : "false");
      item.addEventListener("click", () => {
        closeMenu(menu);
        call("velmora_menu_choose", id, index);
      });
      item.addEventListener("pointermove", () => item.focus());
    }
    menu.items.push(item);
    menu.element.appendChild(item);
  }

  const menuChecked = (id, index, checked) => {
    menus.get(id).items[index].setAttribute("aria-checked", checked ? "true" : "false");
  };

  function showMenu(id) {
    const menu = menus.get(id);
    const anchor = controls.get(menu.control).element.getBoundingClientRect();
    const [x, y] = menu.at || [anchor.left + anchor.width / 2, anchor.top + anchor.height / 2];
    menu.at = null;
    menu.returnFocus = document.activeElement;
    menu.element.hidden = false;
    menu.element.style.zIndex = ++top + 1000;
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

  const deleteMenu = (id) => { menus.get(id)?.element.remove(); menus.delete(id); };

  // The keyboard's ways to the context menu of the window in use.
  document.addEventListener("keydown", (event) => {
    if (!(event.key === "ContextMenu" || (event.key === "F10" && event.shiftKey))) return;
    const form = activeForm();
    if (!form) return;
    for (const [id, menu] of menus) {
      if (form.client.contains(controls.get(menu.control).element)) {
        event.preventDefault();
        call("velmora_menu_open", id);
        return;
      }
    }
  });

  // On a high-density screen the windows are enlarged by a whole factor,
  // the device pixel ratio rounded, so that each pixel of a picture is a
  // square of device pixels: never blurred, never uneven.
  function fitToScreen() {
    const ratio = window.devicePixelRatio || 1;
    desktop().style.zoom = Math.max(1, Math.round(ratio)) / ratio;
    matchMedia(`(resolution: ${ratio}dppx)`)
      .addEventListener("change", fitToScreen, { once: true });
  }
  fitToScreen();

  return {
    title: (value) => { document.title = value; }, error, end,
    createForm, formName, formCaption, formColor, formFont, formPlacement, formFrame, workArea, moveForm,
    tabOrder,
    showForm, hideForm, bringToFront, modality, waitModal, endModal,
    createControl, controlName, geometry, font, text, textExtent, visible, enabled, focusable,
    focus, aria, glyph, range, picture, pictureChanged, editText, editInvalid,
    createMenu, menuItem, menuChecked, showMenu, deleteMenu,
  };
})();
