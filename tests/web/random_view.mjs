// What the page shows, read as a user's tools read it: the DOM, its ARIA and
// the canvases' pixels. One call gathers it all, with the boxes of every
// target, so that an event finds its pixels without another round trip.

// FNV-1a over 32-bit words: a quarter of the steps of the bytewise one. Run
// in the page (as its source) and here, over the same RGBA bytes.
export function wordDigest(bytes) {
  const words = new Uint32Array(bytes.buffer, bytes.byteOffset, bytes.byteLength >> 2);
  let h = 0x811c9dc5;
  for (let i = 0; i < words.length; i++) h = Math.imul(h ^ words[i], 0x01000193);
  return (h >>> 0).toString(16).padStart(8, '0');
}

// Installed before the page's scripts, under its own name: the digest, the
// canvases' digests, each forgotten when its canvas is painted or sized, and
// a count of clicks.
export const VIEW_INIT = `(() => {
  const memo = { digest: ${wordDigest}, digests: new Map(), reads: 0, clicks: 0 };
  Object.defineProperty(window, '__velmoraRandom', { value: memo });
  // A tap's click comes after the touch is done: counted, to be waited for.
  addEventListener('click', () => memo.clicks++, true);
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    memo.digests.delete(this.canvas);
    return put.apply(this, args);
  };
  for (const side of ['width', 'height']) {
    const d = Object.getOwnPropertyDescriptor(HTMLCanvasElement.prototype, side);
    Object.defineProperty(HTMLCanvasElement.prototype, side, { ...d,
      set(value) { memo.digests.delete(this); d.set.call(this, value); } });
  }
})();`;

// Runs in the page, after a task, so that what an input queued (the end of
// the program) has happened.
async function readPage() {
  await new Promise((r) => setTimeout(r, 0));
  const memo = window.__velmoraRandom;
  const box = (el) => {
    if (!el || el.getClientRects().length === 0) return null;
    const r = el.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  };
  const shown = (el) => !!el && getComputedStyle(el).display !== 'none' && el.getClientRects().length > 0;
  // Reading a canvas costs tens of milliseconds: only a canvas painted since
  // is read again, and every one every 32nd time.
  if (memo.reads++ % 32 === 0) memo.digests.clear();
  const digest = (canvas) => {
    if (!memo.digests.has(canvas)) {
      const d = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      memo.digests.set(canvas, memo.digest(d));
    }
    return memo.digests.get(canvas);
  };
  const active = document.activeElement;
  const view = {
    state: document.documentElement.dataset.state,
    clicks: memo.clicks,
    forms: {},
    focus: null,
    menu: null,
    menusOpen: 0,
    saveOpen: !!document.querySelector('dialog.save[open]'),
    dialogsOpen: document.querySelectorAll('dialog[open]').length,
    presentation: !!document.getElementById('velmora-presentation'),
    errorOpen: !!document.querySelector('[data-velmora=error][open]'),
    ended: shown(document.querySelector('[data-velmora=ended]')),
    restart: box(document.querySelector('[data-velmora=restart]')),
    restartFocused: active === document.querySelector('[data-velmora=restart]'),
    viewport: { width: innerWidth, height: innerHeight },
    scrolled: [scrollX, scrollY],
  };
  for (const element of document.querySelectorAll('[data-form]')) {
    const form = { shown: shown(element), inert: element.inert, modal: element.getAttribute('aria-modal') === 'true',
                   z: Number(element.style.zIndex) || 0, box: box(element), controls: {} };
    view.forms[element.dataset.form] = form;
    if (!form.shown) continue;
    const bar = element.querySelector('.titlebar');
    form.controls.title = { box: box(bar.querySelector('.caption')) };
    form.controls.close = { box: box(bar.querySelector('.close')) };
    for (const control of element.querySelectorAll('[data-name]')) {
      if (!shown(control)) continue;
      const c = { box: box(control) };
      form.controls[control.dataset.name] = c;
      if (control.tagName === 'CANVAS') {
        c.description = control.getAttribute('aria-description');
        c.label = control.getAttribute('aria-label');
        c.digest = digest(control);
      } else if (control.tagName === 'INPUT') {
        c.value = control.value;
        c.invalid = control.getAttribute('aria-invalid') === 'true';
        c.marked = control.classList.contains('invalid');
      } else if (control.getAttribute('role') === 'scrollbar') {
        c.now = control.getAttribute('aria-valuenow');
        for (const part of control.querySelectorAll('[data-part]')) c[part.dataset.part] = box(part);
      } else {
        c.text = control.textContent.trim();
      }
    }
  }
  for (const menu of document.querySelectorAll('.menu')) {
    if (menu.hidden) continue;
    view.menusOpen++;
    const items = [...menu.querySelectorAll('[role^=menuitem]')];
    // The languages follow the menu's heading "Jazyk".
    const languages = menu.querySelector('[role=separator][aria-label]');
    const isLanguage = (i) => !!languages &&
      (languages.compareDocumentPosition(i) & Node.DOCUMENT_POSITION_FOLLOWING) !== 0;
    view.menu = { label: menu.getAttribute('aria-label'), box: box(menu),
                  items: items.map((i) => ({ text: i.firstChild.textContent, box: box(i),
                                             language: isLanguage(i),
                                             checked: i.getAttribute('aria-checked'),
                                             disabled: i.getAttribute('aria-disabled') === 'true' })),
                  focused: items.indexOf(active) };
  }
  const name = active && active.closest('[data-name]');
  const form = active && active.closest('[data-form]');
  view.focus = { form: form ? form.dataset.form : null, name: name ? name.dataset.name : null,
                 tag: active ? active.tagName.toLowerCase() : null,
                 inMenu: !!(active && active.closest('.menu')), inSave: !!(active && active.closest('dialog.save')) };
  return view;
}

// On a stage of random_engines.mjs.
export const observe = (stage) => stage.evaluate(readPage);
