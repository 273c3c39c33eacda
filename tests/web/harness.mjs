// Shared by the browser tests and bench/web/bench.mjs: Chromium, a page with
// its errors and requests recorded, real input, and reference pictures.
import { execFile, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

export const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const renderPath = path.resolve(
  process.env.VELMORA_RENDER || path.join(repoRoot, 'build/src/tools/velmora-render'));
export const pagePath = path.resolve(
  process.env.VELMORA_PAGE || path.join(repoRoot, 'build-web/velmora.html'));
export const pageUrl = pathToFileURL(pagePath).href;
// axe-core, the lock file's version, run in the page on the states a test
// visits with the WCAG 2.0, 2.1 and 2.2 A and AA rules.
const AXE_SOURCE = fs.readFileSync(
  path.join(path.dirname(fileURLToPath(import.meta.url)), 'node_modules/axe-core/axe.min.js'), 'utf8');
export const AXE_TAGS = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'];

export const WIDTH = 969;
export const HEIGHT = 465;
export const MAX_STEPS = 200;
export const FORMS = ['Form2', 'Form3'];
export const WINDOW_OF = { Form2: 'main', Form3: 'second' };
export const TAB_ORDER = {
  Form2: ['BitBtn1', 'BitBtn2', 'ScrollBar1', 'Button1'],
  Form3: ['BitBtn2', 'BitBtn1', 'ScrollBar1', 'Button1'],
};

const CHROMIUM = '/usr/bin/chromium';
const WAIT_MS = 10_000;

// `extraArgs` go to Chromium after the usual ones.
export async function launchBrowser(extraArgs = []) {
  const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    userDataDir,
    // Wide enough that both windows lie inside the viewport for mouse input.
    defaultViewport: { width: 1400, height: 1000, deviceScaleFactor: 1 },
    // Czech, the page's source language, whatever the machine's language.
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--accept-lang=cs',
      '--disable-background-networking', '--disable-component-update', '--disable-sync', ...extraArgs],
  });
  return {
    browser,
    async close() {
      await browser.close();
      fs.rmSync(userDataDir, { recursive: true, force: true });
    },
  };
}

// Debian's Firefox ESR over WebDriver BiDi, where it is installed; null
// where it is not. `prefs`: Firefox's preferences besides puppeteer's.
export const FIREFOX = '/usr/bin/firefox-esr';
export async function launchFirefox(prefs = {}) {
  if (!fs.existsSync(FIREFOX)) return null;
  const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-firefox-'));
  const browser = await puppeteer.launch({
    browser: 'firefox', executablePath: FIREFOX, headless: true, userDataDir,
    defaultViewport: { width: 1400, height: 1000 }, extraPrefsFirefox: prefs,
  });
  return {
    browser,
    async close() {
      await browser.close();
      fs.rmSync(userDataDir, { recursive: true, force: true });
    },
  };
}

// Installed before the page's own scripts: records the data-state history and
// counts the picture marks with an observer, so a page that clears its marks
// still gets counted. Exposes read-only helpers under one unlikely name.
export const PROBE = String.raw`(() => {
  const probe = { states: [], pictures: 0, lastPictureAt: null, firstPictureAt: null, keyAt: null };
  const push = (s) => { if (s != null && probe.states[probe.states.length - 1] !== s) probe.states.push(s); };
  new MutationObserver((records) => {
    for (const r of records) if (r.type === 'attributes') push(r.oldValue);
    push(document.documentElement && document.documentElement.dataset.state);
  }).observe(document, { subtree: true, childList: true, attributes: true,
                         attributeOldValue: true, attributeFilter: ['data-state'] });
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) {
      if (e.name === 'velmora-picture') { probe.pictures++; probe.lastPictureAt = e.startTime; }
      else if (e.name === 'velmora-first-picture' && probe.firstPictureAt === null) probe.firstPictureAt = e.startTime;
    }
  }).observe({ type: 'mark', buffered: true });
  // The kind of the last pointer pressed, to tell a finger from a mouse.
  let lastPointer = null;
  addEventListener('pointerdown', (e) => { lastPointer = e.pointerType; }, { capture: true });
  probe.lastPointer = () => lastPointer;
  const form = (f) => document.querySelector('[data-form="' + f + '"]');
  const control = (f, n) => { const el = form(f); return el && el.querySelector('[data-name="' + n + '"]'); };
  const shown = (el) => !!el && getComputedStyle(el).display !== 'none' && el.getClientRects().length > 0;
  const box = (el) => { if (!el) return null; const r = el.getBoundingClientRect();
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height }; };
  probe.rect = (f, n, part) => {
    let el = n ? control(f, n) : form(f);
    if (el && part) el = el.querySelector('[data-part="' + part + '"]');
    return box(el);
  };
  probe.pageRect = (name) => box(document.querySelector('[data-velmora="' + name + '"]'));
  probe.snapshot = () => {
    const forms = {};
    for (const f of ['Form2', 'Form3']) {
      const el = form(f), label = control(f, 'Label1');
      forms[f] = { exists: !!el, shown: shown(el), displayNone: !!el && getComputedStyle(el).display === 'none',
                   label: label ? label.textContent.trim() : null };
    }
    const a = document.activeElement, c = a && a.closest('[data-name]'), af = a && a.closest('[data-form]');
    const ended = document.querySelector('[data-velmora="ended"]');
    return { state: document.documentElement.dataset.state, forms,
             focus: { form: af ? af.dataset.form : null, name: c ? c.dataset.name : null },
             endedShown: shown(ended), restartShown: shown(document.querySelector('[data-velmora="restart"]')),
             pictures: probe.pictures };
  };
  probe.text = (f, n) => { const el = control(f, n); return el ? el.textContent.replace(/\s+/g, ' ').trim() : null; };
  probe.tag = (f, n) => { const el = control(f, n); return el ? el.tagName.toLowerCase() : null; };
  probe.canvasSize = (f) => { const c = control(f, 'Image1'); return c ? { width: c.width, height: c.height } : null; };
  probe.hit = (x, y) => { const el = document.elementFromPoint(x, y); if (!el) return null;
    const c = el.closest('[data-name]'), f = el.closest('[data-form]'), p = el.closest('[data-part]');
    return { form: f && f.dataset.form, name: c && c.dataset.name, part: p && p.dataset.part, velmora: el.closest('[data-velmora]') && el.closest('[data-velmora]').dataset.velmora }; };
  probe.rgba = (f) => { const c = control(f, 'Image1');
    return c.getContext('2d').getImageData(0, 0, c.width, c.height).data; };
  // FNV-1a over the RGBA bytes: a few ms in the page, and no pixels cross the protocol.
  probe.digest = (f) => probe.canvasDigest(control(f, 'Image1'));
  probe.canvasDigest = (c) => {
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let h = 0x811c9dc5;
    for (let i = 0; i < d.length; i++) h = Math.imul(h ^ d[i], 0x01000193);
    return (h >>> 0).toString(16).padStart(8, '0');
  };
  // Waits for Label1 to read n and, when 'after' is a picture count, for a
  // later picture mark (else for two frames); then digests the canvas.
  probe.settle = async (f, want, after, timeout) => {
    const deadline = performance.now() + timeout;
    const ready = () => { const s = probe.snapshot().forms[f];
      return s.shown && s.label === String(want) && (after === null || probe.pictures > after); };
    while (!ready()) {
      if (performance.now() > deadline) return { timeout: true, snapshot: probe.snapshot() };
      await new Promise((r) => setTimeout(r, 1));
    }
    if (after === null) await probe.frames(2);
    return { digest: probe.digest(f), pictures: probe.pictures };
  };
  probe.pixels = (f) => { const d = probe.rgba(f); let s = '';
    for (let i = 0; i < d.length; i += 0x8000) s += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
    return btoa(s); };
  probe.frames = (k) => new Promise((res) => { const step = () => (k-- <= 0 ? res() : requestAnimationFrame(step)); step(); });
  // The page's pending timeouts, each counted as run once its callback has
  // returned (whatever it armed anew) or as cleared: what an input has set
  // going has then had its turn, and a test sees what came of it.
  const armed = new Set(), waiters = [];
  const done = (id) => {
    armed.delete(id);
    for (const w of waiters.splice(0)) { w.ids.delete(id); if (w.ids.size) waiters.push(w); else w.resolve(); }
  };
  const arm = setTimeout, disarm = clearTimeout;
  window.setTimeout = function (callback, ...rest) {
    if (typeof callback !== 'function') return arm.call(this, callback, ...rest);
    const id = arm.call(this, function (...args) { try { return callback.apply(this, args); } finally { done(id); } }, ...rest);
    armed.add(id);
    return id;
  };
  window.clearTimeout = function (id) { disarm.call(this, id); if (armed.has(id)) done(id); };
  probe.timersRun = () => new Promise((resolve) => {
    if (armed.size) waiters.push({ ids: new Set(armed), resolve }); else resolve();
  });
  // The sounds the page hands to Web Audio, the sources it stops and the
  // contexts it plays them in.
  const sounds = [], contexts = [];
  let stopped = 0;
  if (typeof AudioBuffer === 'function') {
    const fill = AudioBuffer.prototype.copyToChannel;
    AudioBuffer.prototype.copyToChannel = function (samples, ...rest) {
      sounds.push({ rate: this.sampleRate, channels: this.numberOfChannels, samples: Float32Array.from(samples) });
      return fill.call(this, samples, ...rest);
    };
    const make = AudioContext.prototype.createBuffer;
    AudioContext.prototype.createBuffer = function (...args) {
      if (!contexts.includes(this)) contexts.push(this);
      return make.apply(this, args);
    };
    const stop = AudioBufferSourceNode.prototype.stop;
    AudioBufferSourceNode.prototype.stop = function (...args) { stopped++; return stop.apply(this, args); };
  }
  // Sound k (from the end where negative), one sample in every so many.
  probe.sound = (k, every = 1) => { const s = sounds.at(k);
    return s && { rate: s.rate, channels: s.channels, length: s.samples.length,
                  samples: Array.from(s.samples.filter((_, i) => i % every === 0)) }; };
  probe.soundCount = () => sounds.length;
  probe.soundsStopped = () => stopped;
  probe.soundContexts = () => contexts.map((c) => c.state);
  probe.said = () => { const r = document.getElementById('velmora-live'); return r ? r.textContent : null; };
  // Opens a picture's menu as a right click does; the item is then chosen
  // by a real click, the input a browser lets start sound.
  probe.openMenu = (f) => { const c = control(f, 'Image1'), r = c.getBoundingClientRect();
    c.dispatchEvent(new MouseEvent('contextmenu', { bubbles: true, cancelable: true, button: 2,
      clientX: r.left + r.width / 2, clientY: r.top + r.height / 2 }));
    return !!document.querySelector('.menu:not([hidden])'); };
  probe.menuItem = (text) => { const item = [...document.querySelectorAll('.menu:not([hidden]) [role^=menuitem]')]
    .find((i) => i.textContent === text);
    return item ? { ...box(item), checked: item.getAttribute('aria-checked') } : null; };
  Object.defineProperty(window, '__velmoraProbe', { value: probe });
})();`;

export function allowedRequest(url) {
  // data: and blob: never leave the page; the page's own file is the only fetch.
  if (url.startsWith('data:') || url.startsWith('blob:')) return true;
  return url.split(/[?#]/)[0] === pageUrl;
}

export class Session {
  // `viewport` (puppeteer's: width, height, hasTouch, ...) for a page as a
  // tablet or a phone shows it; `languages` stands for the browser's
  // (navigator.languages, e.g. 'de-AT,en'); `search` is added to the page's
  // address ('?lang=en').
  // `init` runs in the page before its own scripts; `context` are
  // puppeteer's options for the browser context ({downloadBehavior}).
  // Ready once the page is "running", or with `running: false` once the
  // first picture is drawn.
  static async open(browser, { viewport = null, languages = null, search = '', init = null, running = true,
                               context = undefined } = {}) {
    const s = new Session();
    s.context = await browser.createBrowserContext(context);
    s.page = await s.context.newPage();
    if (viewport) await s.page.setViewport(viewport);
    s.pageErrors = [];
    s.consoleErrors = [];
    s.foreignRequests = [];
    s.page.on('pageerror', (e) => s.pageErrors.push(String(e && e.stack ? e.stack : e)));
    s.page.on('console', (m) => { if (m.type() === 'error') s.consoleErrors.push(m.text()); });
    await s.page.setRequestInterception(true);
    s.page.on('request', (r) => {
      if (allowedRequest(r.url())) { r.continue(); return; }
      s.foreignRequests.push(r.url());
      r.abort('blockedbyclient');
    });
    await s.page.evaluateOnNewDocument(PROBE);
    if (init) await s.page.evaluateOnNewDocument(init);
    if (languages) {
      const cdp = await s.page.createCDPSession();
      await cdp.send('Emulation.setUserAgentOverride', { userAgent: await browser.userAgent(), acceptLanguage: languages });
    }
    await s.page.goto(pageUrl + search, { waitUntil: 'load' });
    if (running) await s.waitRunning();
    else await s.until(() => window.__velmoraProbe && window.__velmoraProbe.firstPictureAt !== null, null, 'the first picture');
    return s;
  }

  async close() { await this.context.close(); }

  // What every test demands of the page besides its own checks.
  problems() {
    return [
      ...this.pageErrors.map((e) => 'page error: ' + e),
      ...this.consoleErrors.map((e) => 'console error: ' + e),
      ...this.foreignRequests.map((u) => 'request other than the page itself: ' + u),
    ];
  }

  // Polls fn in the page; retries across a navigation (restart may reload).
  async until(fn, arg, what, timeout = WAIT_MS) {
    const deadline = Date.now() + timeout;
    let last;
    for (;;) {
      try {
        const h = await this.page.waitForFunction(fn, { polling: 'raf', timeout: Math.max(1, deadline - Date.now()) }, arg);
        return await h.jsonValue();
      } catch (e) {
        last = e;
        if (Date.now() >= deadline || !/context|detached|navigat|Target closed/i.test(String(e))) break;
      }
    }
    const snap = await this.snapshot().catch(() => null);
    throw new Error(`timed out waiting for ${what}; page: ${JSON.stringify(snap)} (${last && last.message})`);
  }

  waitRunning() {
    return this.until(() => window.__velmoraProbe && document.documentElement.dataset.state === 'running', null,
      'data-state "running"');
  }

  snapshot() { return this.page.evaluate(() => window.__velmoraProbe.snapshot()); }

  // Fails on any violation axe finds in the page as it stands, named by
  // `label` (the state the test is in), each with the elements at fault.
  async axe(label) {
    if (!await this.page.evaluate(() => !!window.axe)) await this.page.evaluate(AXE_SOURCE);
    const violations = await this.page.evaluate((tags) => window.axe.run(document, {
      runOnly: { type: 'tag', values: tags }, resultTypes: ['violations'],
    }).then((result) => result.violations.map((v) => ({
      rule: v.id, help: v.help,
      nodes: v.nodes.map((n) => `${n.target.join(' ')}: ${n.failureSummary}`),
    }))), AXE_TAGS);
    if (violations.length) {
      throw new Error(`axe finds in ${label}:\n${JSON.stringify(violations, null, 1)}`);
    }
  }
  probe(name, ...args) { return this.page.evaluate((n, a) => window.__velmoraProbe[n](...a), name, args); }
  rect(form, name, part) { return this.probe('rect', form, name, part); }
  label(form) { return this.probe('text', form, 'Label1'); }
  frames(k = 2) { return this.page.evaluate((n) => window.__velmoraProbe.frames(n), k); }
  // Once every timeout the page has armed has run or been cleared, and two
  // frames are drawn: for what must not follow an input, instead of a sleep.
  async settled() {
    await this.page.evaluate(() => window.__velmoraProbe.timersRun());
    await this.frames(2);
  }

  async clickAt(x, y) { this.pictures = null; await this.page.mouse.click(x, y); }

  // Clicks the middle of a control (or a part of the scroll bar), after
  // checking that the point really lies on it.
  async click(form, name, part) {
    const r = await this.rect(form, name, part);
    if (!r || r.width <= 0 || r.height <= 0) throw new Error(`${form}.${name}${part ? '/' + part : ''} has no box`);
    const x = r.left + r.width / 2, y = r.top + r.height / 2;
    await this.expectHit(x, y, form, name, part);
    await this.clickAt(x, y);
  }

  async expectHit(x, y, form, name, part) {
    const h = await this.probe('hit', x, y);
    if (!h || h.form !== form || h.name !== name || (part && h.part !== part))
      throw new Error(`the point (${x}, ${y}) of ${form}.${name}${part ? '/' + part : ''} lies on ${JSON.stringify(h)}`);
  }

  async press(key, { shift = false } = {}) {
    this.pictures = null;
    if (shift) await this.page.keyboard.down('Shift');
    await this.page.keyboard.press(key);
    if (shift) await this.page.keyboard.up('Shift');
  }

  async focused() { return (await this.snapshot()).focus; }

  // Moves the focus by Tab, as a user would, to one control of the window.
  async focusOn(form, name) {
    for (let i = 0; i <= 5; i++) {
      const f = await this.focused();
      if (f.form === form && f.name === name) return;
      await this.press('Tab');
    }
    throw new Error(`Tab never reached ${form}.${name}; focus is on ${JSON.stringify(await this.focused())}`);
  }

  // The digest of a window's canvas once Label1 shows n and, when `after` is
  // a picture count, a later picture mark came (see probe.settle).
  async pictureAt(form, n, after = null) {
    const r = await this.page.evaluate((f, w, a, t) => window.__velmoraProbe.settle(f, w, a, t), form, n, after, WAIT_MS);
    if (r.timeout) throw new Error(`timed out waiting for ${form} to show ${n} step(s)` +
      `${after === null ? '' : ' and a new picture mark'}; page: ${JSON.stringify(r.snapshot)}`);
    this.pictures = r.pictures;
    return r.digest;
  }

  // Presses a key and digests the picture it leads to; the wait runs
  // alongside the key's round trip.
  async keyPicture(form, key, n) {
    const seen = this.pictures ?? await this.pictureCount();
    const [, digest] = await Promise.all([this.press(key), this.pictureAt(form, n, seen)]);
    return digest;
  }

  async pictureCount() { return this.page.evaluate(() => window.__velmoraProbe.pictures); }

  // Sets n on the focused scroll bar with keys; expects the focus there.
  async keysTo(form, n) {
    const from = Number(await this.label(form));
    if (from === n) return;
    const viaHome = n - 1, viaEnd = MAX_STEPS - n, direct = Math.abs(n - from);
    if (direct <= Math.min(viaHome, viaEnd) + 1) {
      for (let i = 0; i < direct; i++) await this.press(n > from ? 'ArrowRight' : 'ArrowLeft');
    } else if (viaHome <= viaEnd) {
      await this.press('Home');
      for (let i = 0; i < viaHome; i++) await this.press('ArrowRight');
    } else {
      await this.press('End');
      for (let i = 0; i < viaEnd; i++) await this.press('ArrowLeft');
    }
    await this.until(([f, want]) => window.__velmoraProbe.snapshot().forms[f].label === String(want), [form, n],
      `${form} Label1 to read ${n}`);
  }

  async openSecond() {
    await this.click('Form2', 'BitBtn2');
    await this.until(() => window.__velmoraProbe.snapshot().forms.Form3.shown, null, 'Form3 to be shown');
  }

  async closeSecond() {
    await this.click('Form3', 'BitBtn2');
    await this.until(() => window.__velmoraProbe.snapshot().forms.Form3.displayNone, null, 'Form3 to close');
  }
}

// A test body with a fresh page, failing on any page error, console error or
// foreign request as well as on its own checks.
export async function withPage(browser, t, body, options = {}) {
  const s = await Session.open(browser, options);
  let failure = null;
  try {
    await body(s);
  } catch (e) {
    failure = e;
  }
  // An error thrown just after the last step still counts.
  await s.frames(2).catch(() => {});
  const problems = s.problems();
  await s.close();
  if (problems.length) {
    const msg = problems.join('\n');
    if (failure) failure.message += '\nalso:\n' + msg;
    else failure = new Error(msg);
  }
  if (failure) throw failure;
}

// The companion's lines as they are seen, written out as plain text: subscript
// digits for a lowered number, "_" before a lowered word, and "a/b" for a
// raised a, a fraction slash and a lowered b. The words for a screen reader
// are not seen.
export const companionLines = (s) => s.page.$$eval('[data-form="CompanionForm"] [data-name^="Line"]', (labels) => {
  const seen = (node) => {
    if (node.nodeType === Node.TEXT_NODE) return node.textContent;
    if (node.classList.contains('spoken')) return '';
    return [...node.childNodes].reduce((line, child) => {
      const text = seen(child);
      if (child.nodeName !== 'SUB') return line + text;
      if (line.endsWith('\u2044')) return line.slice(0, -1) + '/' + text;
      if (/^[0-9]+$/.test(text)) return line + [...text].map((d) => String.fromCharCode(0x2080 + +d)).join('');
      return line + '_' + text;
    }, '');
  };
  return labels.map(seen).filter((t) => t).join('\n');
});

// A box of the screen as the browser presents it (a screenshot, read back
// through the page's own image decoder): { width, height, at(x, y) -> [r, g, b] }
// with x and y relative to the box.
export async function screenImage(s, box) {
  const clip = { x: Math.floor(box.left), y: Math.floor(box.top),
    width: Math.ceil(box.width), height: Math.ceil(box.height) };
  const png = await s.page.screenshot({ clip, encoding: 'base64' });
  const data = await s.page.evaluate(async (encoded, w, h) => {
    const image = new Image();
    image.src = `data:image/png;base64,${encoded}`;
    await image.decode();
    const context = new OffscreenCanvas(w, h).getContext('2d');
    context.drawImage(image, 0, 0);
    return [...context.getImageData(0, 0, w, h).data];
  }, png, clip.width, clip.height);
  const at = (x, y) => {
    const k = 4 * (Math.floor(y) * clip.width + Math.floor(x));
    return [data[k], data[k + 1], data[k + 2]];
  };
  return { width: clip.width, height: clip.height, data, at };
}

// ---- reference pictures -------------------------------------------------

export function parsePpm(buf) {
  let pos = 0;
  const token = () => {
    for (;;) {
      while (pos < buf.length && /\s/.test(String.fromCharCode(buf[pos]))) pos++;
      if (buf[pos] !== 0x23) break;
      while (pos < buf.length && buf[pos] !== 0x0a) pos++;
    }
    const start = pos;
    while (pos < buf.length && !/\s/.test(String.fromCharCode(buf[pos]))) pos++;
    return buf.toString('latin1', start, pos);
  };
  const magic = token(), width = Number(token()), height = Number(token()), max = Number(token());
  pos++;
  if (magic !== 'P6' || max !== 255) throw new Error(`not a binary 8-bit PPM: ${magic} ${max}`);
  const rgb = buf.subarray(pos);
  if (rgb.length !== width * height * 3) throw new Error(`PPM body is ${rgb.length} bytes for ${width}×${height}`);
  return { width, height, rgb };
}

// The canvas is digested as RGBA, so the reference is too, with alpha 255.
export function rgbToRgba(rgb) {
  const out = Buffer.alloc((rgb.length / 3) * 4);
  for (let i = 0, j = 0; i < rgb.length; i += 3, j += 4) {
    out[j] = rgb[i]; out[j + 1] = rgb[i + 1]; out[j + 2] = rgb[i + 2]; out[j + 3] = 255;
  }
  return out;
}

export function fnv1a(bytes) {
  let h = 0x811c9dc5;
  for (let i = 0; i < bytes.length; i++) h = Math.imul(h ^ bytes[i], 0x01000193);
  return (h >>> 0).toString(16).padStart(8, '0');
}

// The digest of velmora-render's picture for these arguments (PPM, so that
// no PNG decoder stands between).
export async function renderDigest(...args) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-ref-'));
  try {
    const file = path.join(folder, 'ref.ppm');
    await new Promise((resolve, reject) =>
      execFile(renderPath, [...args, '-o', file], (error) => (error ? reject(error) : resolve())));
    return fnv1a(rgbToRgba(parsePpm(fs.readFileSync(file)).rgb));
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

// Renders references with velmora-render, two at a time, into a folder shared
// by the run (VELMORA_REF_CACHE) or made for this process.
export class References {
  constructor() {
    this.own = !process.env.VELMORA_REF_CACHE;
    this.dir = process.env.VELMORA_REF_CACHE || fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-refs-'));
    fs.mkdirSync(this.dir, { recursive: true });
    this.jobs = new Map();
    this.queue = [];
    this.running = 0;
    this.limit = 2;
  }

  static key(window, steps, formula) { return `${window}-${steps}${formula ? '-formula' : ''}`; }

  file(window, steps, formula) { return path.join(this.dir, References.key(window, steps, formula) + '.ppm'); }

  // Queues renders in the given order, so that later ones are ready when wanted.
  want(list) { for (const [w, n, f] of list) this.job(w, n, f); }

  job(window, steps, formula, urgent = false) {
    const key = References.key(window, steps, formula);
    let j = this.jobs.get(key);
    if (!j) {
      j = {};
      j.promise = new Promise((resolve, reject) => { j.resolve = resolve; j.reject = reject; });
      j.promise.catch(() => {}); // queued ahead: whoever awaits it later sees the failure
      j.run = () => this.render(window, steps, formula);
      this.jobs.set(key, j);
      if (urgent) this.queue.unshift(j); else this.queue.push(j);
      this.pump();
    } else if (urgent && this.queue.includes(j)) {
      this.queue.splice(this.queue.indexOf(j), 1);
      this.queue.unshift(j);
    }
    return j.promise;
  }

  pump() {
    while (this.running < this.limit && this.queue.length) {
      const j = this.queue.shift();
      this.running++;
      j.run().then(j.resolve, j.reject).finally(() => { this.running--; this.pump(); });
    }
  }

  async render(window, steps, formula) {
    const file = this.file(window, steps, formula);
    if (!fs.existsSync(file)) {
      const tmp = `${file}.${process.pid}.tmp.ppm`;
      const args = ['--window', window, '--steps', String(steps), ...(formula ? ['--formula'] : []), '-o', tmp];
      // A build running beside the tests may be rewriting the program: wait for it.
      for (let attempt = 1; ; attempt++) {
        const err = await new Promise((resolve) => execFile(renderPath, args, (e, _out, stderr) =>
          resolve(e && Object.assign(e, { stderr }))));
        if (!err) break;
        if (!['EACCES', 'ETXTBSY', 'ENOENT'].includes(err.code) || attempt >= 30)
          throw new Error(`${renderPath} ${args.join(' ')}: ${err.message} ${err.stderr}`);
        await new Promise((r) => setTimeout(r, 1000));
      }
      fs.renameSync(tmp, file);
    }
    const ppm = parsePpm(fs.readFileSync(file));
    if (ppm.width !== WIDTH || ppm.height !== HEIGHT) throw new Error(`${file} is ${ppm.width}×${ppm.height}`);
    return fnv1a(rgbToRgba(ppm.rgb));
  }

  digest(window, steps, formula = false) { return this.job(window, steps, formula, true); }

  rgba(window, steps, formula = false) { return rgbToRgba(parsePpm(fs.readFileSync(this.file(window, steps, formula))).rgb); }

  cleanup() { if (this.own) fs.rmSync(this.dir, { recursive: true, force: true }); }
}

// Where two pictures differ: only fetched after the digests disagreed.
export async function describeDifference(session, form, refs, window, steps, formula) {
  const got = Buffer.from(await session.probe('pixels', form), 'base64');
  const want = refs.rgba(window, steps, formula);
  if (got.length !== want.length) return `canvas has ${got.length / 4} pixels, reference ${want.length / 4}`;
  let count = 0, alpha = 0, x0 = Infinity, y0 = Infinity, x1 = -1, y1 = -1, first = null;
  for (let i = 0; i < got.length; i += 4) {
    if (got[i + 3] !== 255) alpha++;
    if (got[i] === want[i] && got[i + 1] === want[i + 1] && got[i + 2] === want[i + 2] && got[i + 3] === 255) continue;
    const p = i / 4, x = p % WIDTH, y = Math.floor(p / WIDTH);
    count++;
    x0 = Math.min(x0, x); x1 = Math.max(x1, x); y0 = Math.min(y0, y); y1 = Math.max(y1, y);
    if (!first) first = `(${x}, ${y}) canvas rgba(${got.subarray(i, i + 4).join(',')}) reference rgb(${want.subarray(i, i + 3).join(',')})`;
  }
  if (!count) return 'digests differ but no pixel does';
  return `${count} pixels differ (${alpha} not opaque) in x ${x0}..${x1}, y ${y0}..${y1}; first at ${first}`;
}

// Compares the canvas of a window with its reference; returns null or a message.
export async function comparePicture(session, form, refs, steps, formula, digest) {
  const window = WINDOW_OF[form];
  const want = await refs.digest(window, steps, formula);
  if (digest === want) return null;
  const where = await describeDifference(session, form, refs, window, steps, formula);
  return `${form} (${window}) n=${steps}${formula ? ' with formula' : ''}: ${where}`;
}

export function pageMissing() {
  return fs.existsSync(pagePath) ? false : `no page at ${pagePath} (set VELMORA_PAGE)`;
}

// Label1 reads n and the canvas equals the reference for n.
export async function assertPicture(session, refs, form, n, { formula = false, after = null } = {}) {
  const digest = await session.pictureAt(form, n, after);
  const m = await comparePicture(session, form, refs, n, formula, digest);
  if (m) throw new Error(m);
}

// The scroll bar's free track, between the arrows, and its thumb.
export async function scrollGeometry(session, form) {
  const [track, thumb, left, right] = await Promise.all(
    ['track', 'thumb', 'left', 'right'].map((p) => session.rect(form, 'ScrollBar1', p)));
  for (const [n, r] of Object.entries({ track, thumb, left, right }))
    if (!r || r.width <= 0 || r.height <= 0) throw new Error(`${form}.ScrollBar1 part "${n}" has no box`);
  return {
    lo: Math.max(track.left, left.right), hi: Math.min(track.right, right.left),
    thumb, y: thumb.top + thumb.height / 2, thumbX: thumb.left + thumb.width / 2,
  };
}

// A point on the track beside the thumb, checked to lie on the track.
export async function trackPoint(session, form, side) {
  const g = await scrollGeometry(session, form);
  const [a, b] = side === 'left' ? [g.lo, g.thumb.left] : [g.thumb.right, g.hi];
  if (b - a < 2) throw new Error(`${form}: no track ${side} of the thumb (${a}..${b})`);
  const x = (a + b) / 2;
  await session.expectHit(x, g.y, form, 'ScrollBar1', 'track');
  return { x, y: g.y };
}

// A 16-bit mono PCM WAV file's rate and samples (in [-1, 1]), read here
// from its chunks.
export function readWav(bytes) {
  const fail = (why) => { throw new Error(`not a 16-bit mono PCM WAV file: ${why}`); };
  if (bytes.toString('latin1', 0, 4) !== 'RIFF' || bytes.toString('latin1', 8, 12) !== 'WAVE') fail('no RIFF WAVE');
  let rate = 0;
  for (let at = 12; at + 8 <= bytes.length;) {
    const id = bytes.toString('latin1', at, at + 4);
    const size = bytes.readUInt32LE(at + 4);
    if (id === 'fmt ') {
      if (bytes.readUInt16LE(at + 8) !== 1 || bytes.readUInt16LE(at + 10) !== 1 ||
          bytes.readUInt16LE(at + 22) !== 16) fail('its format');
      rate = bytes.readUInt32LE(at + 12);
    } else if (id === 'data') {
      if (!rate) fail('data before its format');
      const samples = [];
      for (let k = 0; k + 1 < size; k += 2) samples.push(bytes.readInt16LE(at + 8 + k) / 32767);
      return { rate, samples };
    }
    at += 8 + size + (size & 1);
  }
  return fail('no data');
}

// The sound velmora-render writes for a picture's options.
export function renderedSound(...args) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-sound-'));
  try {
    const file = path.join(folder, 'sound.wav');
    execFileSync(renderPath, [...args, '--sound', file]);
    return readWav(fs.readFileSync(file));
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

// One Chromium and one set of references for a test file: started before its
// first test (failing them all if the page is missing), closed after its last.
// `want` queues references in the order the tests will ask for them.
export function useChromium({ want } = {}) {
  const shared = { browser: null, refs: null };
  let chromium;
  before(async () => {
    const missing = pageMissing();
    if (missing) throw new Error(missing);
    shared.refs = new References();
    if (want) shared.refs.want(want);
    chromium = await launchBrowser();
    shared.browser = chromium.browser;
  });
  after(async () => {
    await chromium?.close();
    shared.refs?.cleanup();
  });
  return shared;
}
