// Plays the events of the page's randomized use as real input (mouse,
// keyboard, touch, wheel; random_input.mjs), each at the pixels its target
// has at that moment, and says what the user's act must have done.
const COMPANION = 'CompanionForm';
const HOLD_MS = 3000; // a long press waits this long for the menu at most, on a busy machine
const TAP_MS = 2000; // and a tap for its click

const inside = (b, x, y) => !!b && x >= b.left && x < b.left + b.width && y >= b.top && y < b.top + b.height;
const onEdge = (b, p) => Math.min(p.y - b.top, b.top + b.height - p.y) < 1;
// A finger is not a point: the browser moves a tap onto a clickable thing
// this near it.
const TOUCH_SLOP = 24;
const near = (b, p) => !!b && p.x >= b.left - TOUCH_SLOP && p.x < b.left + b.width + TOUCH_SLOP &&
  p.y >= b.top - TOUCH_SLOP && p.y < b.top + b.height + TOUCH_SLOP;
const centre = (b) => ({ x: b.left + b.width / 2, y: b.top + b.height / 2 });
const at = (b, fx, fy) => ({ x: b.left + fx * b.width, y: b.top + fy * b.height });

// What lies under a point, from the boxes of the last view: the open menu,
// else the top window holding it and its last control there.
function hitAt(view, x, y) {
  if (view.menu && inside(view.menu.box, x, y))
    return { menu: true, item: view.menu.items.findIndex((i) => inside(i.box, x, y)) };
  const stack = Object.entries(view.forms).map(([form, w], order) => ({ form, w, order }))
    .filter(({ w }) => w.shown && inside(w.box, x, y))
    .sort((a, b) => a.w.z - b.w.z || a.order - b.order);
  const top = stack.pop();
  if (!top) return null;
  let name = null;
  for (const [n, c] of Object.entries(top.w.controls)) if (inside(c.box, x, y)) name = n;
  return { form: top.form, name, inert: top.w.inert };
}

function targetBox(view, e) {
  const control = view.forms[e.form]?.shown && view.forms[e.form].controls[e.name];
  const b = control && (e.part ? control[e.part] : control.box);
  return b && b.width > 0 && b.height > 0 ? b : null;
}

const inView = (view, p) => p.x >= 0 && p.y >= 0 && p.x < view.viewport.width && p.y < view.viewport.height;
// Konec, or the main window's close button: these end the program.
const ends = (hit) => !!hit && (hit.name === 'BitBtn1' || (hit.form === 'Form2' && hit.name === 'close'));
// Items a random run does not choose: printing opens the browser's preview,
// the presentation view takes every key (its own tests drive it), a played
// run moves the count on its own, a language changes every text, which the
// model does not follow (language.test.mjs drives it), a colour profile
// recolours every picture, which the model's references (velmora-render in
// the designed colours) do not (colors.test.mjs drives it), the key list is
// a modal window of its own (findable.test.mjs), and a task sets the
// pictures itself (task.test.mjs drives it).
const leftOut = (item) => item.language || item.text.startsWith('Tisk') ||
  item.text.startsWith('Prezentace') || item.text.startsWith('Přehrát') || item.text.startsWith('Barvy') ||
  item.text.startsWith('Klávesy') || item.text.startsWith('Úloha');
const pickItems = (items) => items.map((_, k) => k).filter((k) => !leftOut(items[k]));
const ownerOfMenu = (view) => ['Form2', 'Form3'].find((f) => view.forms[f]?.controls.Image1?.label === view.menu.label);

// The act of `e` that an input unable to make `cannot` (act -> reason)
// cannot make, if any: a finger, a right click, a key, or a key in the
// save dialog ("dialog F6") as `view` shows it.
export const unableOf = (cannot, e, view = null) =>
  [e.k, e.via, e.key, view?.saveOpen && e.k === 'key' && `dialog ${e.key}`].find((a) => a && Object.hasOwn(cannot, a));

// Plays through a stage of random_engines.mjs: its input for the acts, its
// page for what the acts must wait for. An act the stage's input cannot
// make is skipped, and counted by the reason.
export class Player {
  constructor(stage) {
    this.stage = stage;
    this.input = stage.input;
    this.skipped = {};
  }

  // Waits for the tap's click, which the browser makes from the gesture
  // later; says whether it came (on a busy machine the browser may take the
  // touch for a long press).
  async tap(p, view) {
    await this.input.tap(p);
    return this.stage.waitFor((n) => window.__velmoraRandom.clicks > n, view.clicks, TAP_MS);
  }

  click(p, button) { return this.input.click(p, button); }

  press(key, shift = false, ctrl = false) { return this.input.press(key, shift, ctrl); }

  unable(e, view) {
    const act = unableOf(this.input.cannot, e, view);
    if (act) this.skipped[act] = { n: (this.skipped[act]?.n || 0) + 1, why: this.input.cannot[act] };
    return act;
  }

  // Plays one event on the page as `view` shows it; returns what it must
  // have done ({skipped} when its target is not there).
  async play(e, view) {
    const effects = {};
    const skip = { skipped: true };
    if (this.unable(e, view)) return skip;
    switch (e.k) {
    case 'click':
    case 'tap': {
      const b = targetBox(view, e);
      if (!b) return skip;
      const p = at(b, e.fx, e.fy);
      const hit = hitAt(view, p.x, p.y);
      if (!inView(view, p) || ends(hit)) return skip;
      // Where the open menu lies over the target, its item takes the press.
      const item = hit && hit.menu && hit.item >= 0 ? view.menu.items[hit.item] : null;
      if (item && leftOut(item)) return skip;
      // On the line between two items either may take the press.
      if (item && onEdge(item.box, p)) return skip;
      if (e.k === 'tap' && view.menu && view.menu.items.some((i) => leftOut(i) && near(i.box, p))) return skip;
      if (e.k === 'click') await this.click(p);
      else if (!(await this.tap(p, view))) return effects;
      if (item && !item.disabled) effects.chosen = { form: ownerOfMenu(view), index: hit.item };
      if (hit && !hit.inert && hit.name === 'Button1' && view.menusOpen === 0) effects.formula = hit.form;
      if (hit && !hit.inert && hit.form === COMPANION && hit.name === 'close') effects.companionClosed = true;
      return effects;
    }
    case 'key': {
      if (view.state === 'ended' && view.restartFocused && (e.key === 'Enter' || e.key === ' '))
        return this.play({ k: 'restart', via: e.key }, view);
      const f = view.focus;
      const form = f.form && view.forms[f.form];
      const free = form && !form.inert && !view.menu && !view.saveOpen;
      if (view.menu && view.menu.focused >= 0 && (e.key === 'Enter' || e.key === ' ')) {
        const item = view.menu.items[view.menu.focused];
        if (!item.disabled) effects.chosen = { form: ownerOfMenu(view), index: view.menu.focused };
        if (leftOut(item)) return skip;
      }
      if (free && f.name === 'ScrollBar1') {
        const n = Number(form.controls.ScrollBar1.now);
        const to = { ArrowLeft: n - 1, ArrowUp: n - 1, PageUp: n - 1, ArrowRight: n + 1, ArrowDown: n + 1,
                     PageDown: n + 1, Home: 1, End: 200 }[e.key];
        if (to !== undefined) effects.expectN = { form: f.form, n: Math.min(200, Math.max(1, to)), key: e.key };
      }
      if (free && f.name === 'Button1' && (e.key === 'Enter' || e.key === ' ')) effects.formula = f.form;
      await this.press(e.key, e.shift, e.ctrl);
      return effects;
    }
    case 'drag':
    case 'touchdrag': {
      const b = targetBox(view, e);
      if (!b) return skip;
      let from, to;
      if (e.name === 'title') {
        from = at(b, 0.3, 0.5);
        to = { x: from.x + e.dx, y: from.y + e.dy };
      } else {
        // Right of the thumb's centre: a finger's touch adjustment takes the
        // very centre of the narrow thumb for the arrow beside it.
        const track = view.forms[e.form].controls.ScrollBar1.track;
        from = at(b, e.k === 'touchdrag' ? 0.75 : 0.5, 0.5);
        to = { x: track.left + b.width / 2 + e.to * (track.width - b.width), y: from.y };
      }
      const hit = hitAt(view, from.x, from.y);
      if (!inView(view, from) || !hit || hit.form !== e.form || ends(hit)) return skip;
      if (e.k === 'drag') await this.input.mouseDrag(from, to);
      else await this.input.touchDrag(from, to);
      return effects;
    }
    case 'wheel': {
      const b = targetBox(view, { form: e.form, name: 'ScrollBar1', part: 'track' });
      if (!b) return skip;
      const p = centre(b);
      if (!inView(view, p)) return skip;
      await this.input.wheel(p, e.sideways ? e.delta : 0, e.sideways ? 0 : e.delta);
      return effects;
    }
    case 'menu':
    case 'longpress': {
      const b = targetBox(view, { form: e.form, name: 'Image1' });
      if (!b) return skip;
      const p = at(b, e.fx, e.fy);
      const hit = hitAt(view, p.x, p.y);
      if (!inView(view, p) || !hit || ends(hit)) return skip;
      if (e.k === 'menu') {
        await this.click(p, 'right');
        return effects;
      }
      // Only a picture that takes input opens its menu: elsewhere the press
      // would just wait.
      if (hit.inert || hit.name !== 'Image1' || view.menu) return skip;
      await this.input.touchDown(p);
      if (!(await this.stage.waitFor(() => !!document.querySelector('.menu:not([hidden])'), null, HOLD_MS)))
        effects.noMenu = true;
      await this.input.touchUp();
      return effects;
    }
    case 'item': {
      if (!view.menu) return skip;
      const choices = pickItems(view.menu.items);
      const index = choices[e.index % choices.length];
      const p = centre(view.menu.items[index].box);
      if (e.via === 'click') await this.click(p);
      else if (!(await this.tap(p, view))) return effects;
      if (!view.menu.items[index].disabled) effects.chosen = { form: ownerOfMenu(view), index };
      return effects;
    }
    case 'save': {
      if (!view.saveOpen) return skip;
      if (e.choice === 'Escape') {
        await this.press('Escape');
        return effects;
      }
      const b = await this.stage.evaluate((selector) => {
        const r = document.querySelector(selector).getBoundingClientRect();
        return { left: r.left, top: r.top, width: r.width, height: r.height };
      }, `dialog.save button[data-type="${e.choice}"]`);
      await this.click(centre(b));
      return effects;
    }
    case 'type': {
      // Letters typed while a menu is open choose its items by their access
      // keys and first letters (a language among them), which the model
      // does not follow.
      if (view.menu) return skip;
      const b = targetBox(view, { form: COMPANION, name: e.field });
      if (!b) return skip;
      const p = centre(b);
      const hit = hitAt(view, p.x, p.y);
      if (!inView(view, p) || !hit || ends(hit)) return skip;
      await this.click(p);
      // Typed only into the field: elsewhere a space would press a button.
      const focused = await this.stage.evaluate((name) => document.activeElement?.dataset?.name === name, e.field);
      if (!focused) return effects;
      await this.input.type(e.text, e.replace);
      return effects;
    }
    case 'end': {
      const name = e.via === 'close' ? 'close' : 'BitBtn1';
      const form = e.via === 'close' ? 'Form2' : e.form;
      const b = targetBox(view, { form, name });
      if (!b) return skip;
      const p = centre(b);
      const hit = hitAt(view, p.x, p.y);
      if (!inView(view, p) || !hit || hit.inert || hit.form !== form || hit.name !== name) return skip;
      if (e.via === 'tap') {
        if (!(await this.tap(p, view))) return effects;
      } else {
        await this.click(p);
      }
      await this.stage.until(() => document.documentElement.dataset.state === 'ended', 'the end', 5000);
      return effects;
    }
    case 'restart': {
      if (view.state !== 'ended') return skip;
      if (e.via === 'Enter' || e.via === ' ') {
        await this.press(e.via, false);
      } else {
        const p = centre(view.restart);
        // A tap whose click came reloads the page, which may end the wait
        // for the click first.
        if (e.via === 'tap' && !(await this.tap(p, view))) {
          const ended = () => document.documentElement.dataset.state === 'ended';
          if (await this.stage.evaluate(ended).catch(() => false)) return effects;
        }
        if (e.via === 'click') await this.click(p);
      }
      await this.stage.waitRunning();
      effects.restarted = true;
      return effects;
    }
    default:
      throw new Error(`no such event ${JSON.stringify(e)}`);
    }
  }
}
