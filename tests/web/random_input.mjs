// Real input for the page's randomized use, one kind a way of driving an
// engine: Chromium through the DevTools protocol, Firefox ESR through
// puppeteer over WebDriver BiDi, WebKit through WebDriver Actions. Each takes
// the same acts at the same pixels of the view (click, mouse drag, wheel,
// keys, typing, and a finger's tap, drag and hold), and says which acts its
// automation cannot make (`cannot`: act -> reason); the player skips those.

// The keys the events press: key code, code and the text they type.
const KEY_CODES = {
  Tab: [9, 'Tab'], Enter: [13, 'Enter', '\r'], ' ': [32, 'Space', ' '], Escape: [27, 'Escape'],
  ArrowLeft: [37, 'ArrowLeft'], ArrowUp: [38, 'ArrowUp'], ArrowRight: [39, 'ArrowRight'],
  ArrowDown: [40, 'ArrowDown'], PageUp: [33, 'PageUp'], PageDown: [34, 'PageDown'], Home: [36, 'Home'],
  End: [35, 'End'], ContextMenu: [93, 'ContextMenu'], s: [83, 'KeyS'], p: [80, 'KeyP'], c: [67, 'KeyC'],
  ...Object.fromEntries(Array.from({ length: 12 }, (_, k) => [`F${k + 1}`, [112 + k, `F${k + 1}`]])),
};
const SHIFT = 8;
const CTRL = 2;

// WebDriver moves no pointer out of the view, where the DevTools protocol
// does: a drag past the edge stops at it.
const within = (view) => (p) => ({ x: Math.min(Math.max(p.x, 0), view.width - 1),
                                   y: Math.min(Math.max(p.y, 0), view.height - 1) });

const line = (from, to, steps) => Array.from({ length: steps }, (_, i) => ({
  x: from.x + ((to.x - from.x) * (i + 1)) / steps, y: from.y + ((to.y - from.y) * (i + 1)) / steps }));

// Input through the DevTools protocol. The protocol keeps the order of one
// session's commands, so an act's events go out together and are awaited
// together: a round trip an act, not an event.
export class DevToolsInput {
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
    this.cannot = DevToolsInput.cannot;
  }

  static cannot = {};

  send(list) { return Promise.all(list.map(([method, params]) => this.cdp.send(method, params))); }

  mouse(type, p, button = 'left', buttons = 0) {
    return ['Input.dispatchMouseEvent', { type, x: p.x, y: p.y, button, buttons, clickCount: type === 'mouseMoved' ? 0 : 1 }];
  }

  click(p, button = 'left') {
    const held = button === 'left' ? 1 : 2;
    return this.send([this.mouse('mouseMoved', p, 'none'), this.mouse('mousePressed', p, button, held),
      this.mouse('mouseReleased', p, button)]);
  }

  touch(type, points) { return ['Input.dispatchTouchEvent', { type, touchPoints: points.map(({ x, y }) => ({ x, y })) }]; }

  tap(p) { return this.send([this.touch('touchStart', [p]), this.touch('touchEnd', [])]); }

  touchDown(p) { return this.send([this.touch('touchStart', [p])]); }

  touchUp() { return this.send([this.touch('touchEnd', [])]); }

  touchDrag(from, to, steps = 6) {
    return this.send([this.touch('touchStart', [from]), ...line(from, to, steps).map((p) => this.touch('touchMove', [p])),
      this.touch('touchEnd', [])]);
  }

  mouseDrag(from, to, steps = 6) {
    return this.send([this.mouse('mouseMoved', from, 'none'), this.mouse('mousePressed', from, 'left', 1),
      ...line(from, to, steps).map((p) => this.mouse('mouseMoved', p, 'left', 1)), this.mouse('mouseReleased', to)]);
  }

  wheel(p, deltaX, deltaY) {
    return this.send([this.mouse('mouseMoved', p, 'none'),
      ['Input.dispatchMouseEvent', { type: 'mouseWheel', x: p.x, y: p.y, deltaX, deltaY }]]);
  }

  press(key, shift = false, ctrl = false) {
    const [keyCode, code, typed] = KEY_CODES[key];
    const modifiers = (shift ? SHIFT : 0) | (ctrl ? CTRL : 0);
    const text = ctrl ? undefined : typed; // Ctrl+S types nothing
    const event = (type) => ['Input.dispatchKeyEvent', { type, modifiers, windowsVirtualKeyCode: keyCode, code, key,
      ...(type === 'keyDown' ? { text, unmodifiedText: text } : {}) }];
    const modifierKey = (type, mods, [name, keyCodeOf]) => ['Input.dispatchKeyEvent', { type, modifiers: mods,
      windowsVirtualKeyCode: keyCodeOf, code: `${name}Left`, key: name, location: 1 }];
    const held = [...(ctrl ? [['Control', 17, CTRL]] : []), ...(shift ? [['Shift', 16, SHIFT]] : [])];
    const downs = [];
    let mods = 0;
    for (const [name, keyCodeOf, bit] of held) downs.push(modifierKey('rawKeyDown', (mods |= bit), [name, keyCodeOf]));
    const ups = held.reverse().map(([name, keyCodeOf, bit]) => modifierKey('keyUp', (mods &= ~bit), [name, keyCodeOf]));
    return this.send([...downs, event(text ? 'keyDown' : 'rawKeyDown'), event('keyUp'), ...ups]);
  }

  // Into the focused field: all of it replaced first, or the text added.
  async type(text, replace) {
    const k = this.page.keyboard;
    if (replace) {
      await k.down('Control');
      await k.press('a');
      await k.up('Control');
      if (text === '') await k.press('Backspace');
    }
    await k.type(text);
  }
}

// Input through puppeteer's mouse, keyboard and touch screen, which it
// turns into WebDriver BiDi actions for Firefox.
export class PuppeteerInput {
  constructor(page, viewport) {
    this.page = page;
    this.within = within(viewport);
    this.cannot = PuppeteerInput.cannot;
  }

  // F6 in the save dialog is the browser's own key (the page lets it
  // through): Firefox moves the focus to its toolbar, where a user's keys
  // would go, but WebDriver BiDi's keys still reach the unfocused page.
  static cannot = { ContextMenu: "puppeteer's WebDriver BiDi keyboard has no ContextMenu key",
                    'dialog F6': "Firefox's F6 in the save dialog moves the focus to its toolbar, and " +
                      "WebDriver BiDi's keys after it still reach the page" };

  click(p, button = 'left') { return this.page.mouse.click(p.x, p.y, { button }); }

  tap(p) { return this.page.touchscreen.tap(p.x, p.y); }

  async touchDown(p) { await this.page.touchscreen.touchStart(p.x, p.y); }

  touchUp() { return this.page.touchscreen.touchEnd(); }

  async touchDrag(from, to, steps = 6) {
    await this.page.touchscreen.touchStart(from.x, from.y);
    for (const p of line(from, this.within(to), steps)) await this.page.touchscreen.touchMove(p.x, p.y);
    await this.page.touchscreen.touchEnd();
  }

  async mouseDrag(from, to, steps = 6) {
    const m = this.page.mouse;
    await m.move(from.x, from.y);
    await m.down();
    const end = this.within(to);
    await m.move(end.x, end.y, { steps });
    await m.up();
  }

  async wheel(p, deltaX, deltaY) {
    await this.page.mouse.move(p.x, p.y);
    await this.page.mouse.wheel({ deltaX, deltaY });
  }

  async press(key, shift = false, ctrl = false) {
    const k = this.page.keyboard;
    if (ctrl) await k.down('Control');
    if (shift) await k.down('Shift');
    await k.press(key);
    if (shift) await k.up('Shift');
    if (ctrl) await k.up('Control');
  }

  async type(text, replace) {
    if (replace) {
      await this.press('a', false, true);
      if (text === '') await this.page.keyboard.press('Backspace');
    }
    await this.page.keyboard.type(text);
  }
}

// Input through classic WebDriver Actions (WebKitWebDriver), at whole
// pixels of the view, one actions request an act.
export class WebDriverInput {
  constructor(driver, viewport, { Key, Origin }) {
    this.driver = driver;
    this.within = within(viewport);
    this.Key = Key;
    this.Origin = Origin;
    this.cannot = WebDriverInput.cannot;
    this.keys = { Tab: Key.TAB, Enter: Key.ENTER, ' ': Key.SPACE, Escape: Key.ESCAPE, ArrowLeft: Key.ARROW_LEFT,
      ArrowUp: Key.ARROW_UP, ArrowRight: Key.ARROW_RIGHT, ArrowDown: Key.ARROW_DOWN, PageUp: Key.PAGE_UP,
      PageDown: Key.PAGE_DOWN, Home: Key.HOME, End: Key.END, Backspace: Key.BACK_SPACE, s: 's', p: 'p', c: 'c',
      a: 'a', ...Object.fromEntries(Array.from({ length: 12 }, (_, k) => [`F${k + 1}`, Key[`F${k + 1}`]])) };
  }

  static #touch = 'WebKitWebDriver takes touch pointer actions but the page gets them as a mouse ' +
    '(pointerType "mouse", no touch events)';

  // Its right button's release comes as the left one's (mouseup with
  // button 0 and a click, no pointerup): that chose the menu item under
  // it, and a page loaded after it missed its next click on an item.
  static cannot = { tap: WebDriverInput.#touch, touchdrag: WebDriverInput.#touch, longpress: WebDriverInput.#touch,
                    menu: 'WebKitWebDriver releases the right button as the left one (mouseup button 0, click)',
                    ContextMenu: 'WebDriver has no key for ContextMenu' };

  actions() { return this.driver.actions({ async: true }); }

  move(a, p) { return a.move({ x: Math.round(p.x), y: Math.round(p.y), duration: 0, origin: this.Origin.VIEWPORT }); }

  click(p) { return this.move(this.actions(), p).press().release().perform(); }

  mouseDrag(from, to, steps = 6) {
    const a = this.move(this.actions(), from).press();
    for (const p of line(from, this.within(to), steps)) this.move(a, p);
    return a.release().perform();
  }

  wheel(p, deltaX, deltaY) {
    return this.actions().scroll(Math.round(p.x), Math.round(p.y), deltaX, deltaY, this.Origin.VIEWPORT, 0).perform();
  }

  press(key, shift = false, ctrl = false) {
    const k = this.keys[key];
    if (!k) throw new Error(`no WebDriver key for ${key}`);
    const a = this.actions();
    if (ctrl) a.keyDown(this.Key.CONTROL);
    if (shift) a.keyDown(this.Key.SHIFT);
    a.keyDown(k).keyUp(k);
    if (shift) a.keyUp(this.Key.SHIFT);
    if (ctrl) a.keyUp(this.Key.CONTROL);
    return a.perform();
  }

  async type(text, replace) {
    if (replace) {
      await this.press('a', false, true);
      if (text === '') await this.press('Backspace');
    }
    if (text) await this.actions().sendKeys(text).perform();
  }
}
