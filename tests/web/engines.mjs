// One small driver over each browser engine's automation, so that the core
// flows are written once: Chromium (DevTools protocol) and Firefox ESR
// (WebDriver BiDi) through puppeteer-core, WebKit through WebKitWebDriver
// (classic W3C WebDriver) with its MiniBrowser under an Xvfb of its own.
//
// A driver: open(search) to a running page; probe(name, ...args) reads the
// page through the harness's read-only probe; click, drag, press for the
// mouse and keys; tap and touchDrag for a finger, or else touchless, the
// reason the automation has none; screenshot() a PNG of the view;
// problems(); close().
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { Builder, Key, Origin } from 'selenium-webdriver';
import { PROBE, allowedRequest, launchBrowser, launchFirefox, pageUrl } from './harness.mjs';

const WAIT_MS = 10_000;
const VIEW = { width: 1400, height: 1000 };
export const MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
export const WEBKIT_DRIVER = '/usr/bin/WebKitWebDriver';

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Polls a probe reading until `ok` holds; the error names what was awaited
// and the page's state. Retries across a navigation (restart reloads).
export async function poll(driver, read, ok, what) {
  const deadline = Date.now() + WAIT_MS;
  let last, error;
  while (Date.now() < deadline) {
    try {
      last = await read();
      if (ok(last)) return last;
    } catch (e) {
      error = e;
    }
    await sleep(20);
  }
  const snap = await driver.probe('snapshot').catch(() => null);
  throw new Error(`timed out waiting for ${what}; last ${JSON.stringify(last)}; page ${JSON.stringify(snap)}` +
    `${error ? ` (${error.message})` : ''}`);
}

// Chromium and Firefox: the harness's launchers; the probe is installed
// before the page's scripts, and foreign requests are aborted and counted.
class PuppeteerDriver {
  constructor(name, launched) {
    this.name = name;
    this.launched = launched;
    this.touchless = null;
    this.errors = [];
  }

  async open(search = '') {
    if (this.context) await this.context.close();
    this.context = await this.launched.browser.createBrowserContext();
    const page = this.page = await this.context.newPage();
    // A mouse as the primary pointer, as WebKit has here: the windows at
    // their own size. Taps still come as touch.
    await page.setViewport({ ...VIEW, deviceScaleFactor: 1 });
    page.on('pageerror', (e) => this.errors.push(`page error: ${e && e.stack ? e.stack : e}`));
    page.on('console', (m) => { if (m.type() === 'error') this.errors.push(`console error: ${m.text()}`); });
    await page.setRequestInterception(true);
    page.on('request', (r) => {
      if (allowedRequest(r.url()) || r.url() === this.host) { r.continue(); return; }
      this.errors.push(`request other than the page itself: ${r.url()}`);
      r.abort('blockedbyclient');
    });
    await page.evaluateOnNewDocument(PROBE);
    await page.goto(this.entry(pageUrl + search), { waitUntil: 'load' });
  }

  // Where the page is opened: itself here, a course page framing it below.
  entry(url) { return url; }

  probe(name, ...args) { return this.page.evaluate((n, a) => window.__velmoraProbe[n](...a), name, args); }

  click(x, y) { return this.page.mouse.click(x, y); }

  async drag(from, to, steps) {
    await this.page.mouse.move(from.x, from.y);
    await this.page.mouse.down();
    await this.page.mouse.move(to.x, to.y, { steps });
    await this.page.mouse.up();
  }

  press(key) { return this.page.keyboard.press(key); }

  tap(x, y) { return this.page.touchscreen.tap(x, y); }

  async touchDrag(from, to, steps) {
    await this.page.touchscreen.touchStart(from.x, from.y);
    for (let k = 1; k <= steps; k++)
      await this.page.touchscreen.touchMove(from.x + ((to.x - from.x) * k) / steps, from.y + ((to.y - from.y) * k) / steps);
    await this.page.touchscreen.touchEnd();
  }

  async screenshot() { return Buffer.from(await this.page.screenshot({ encoding: 'base64' }), 'base64'); }

  problems() { return [...this.errors]; }

  async close() {
    await this.context?.close();
    await this.launched.close();
  }
}

// Chromium with the page inside a course page's frame, 1200 x 800: the
// probe reads the frame, and the mouse and the finger are placed in it.
class FramedDriver extends PuppeteerDriver {
  constructor(launched) {
    super('Chromium in a frame', launched);
    this.framed = true;
    this.folder = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-course-'));
    this.host = pathToFileURL(path.join(this.folder, 'course.html')).href;
  }

  entry(url) {
    fs.writeFileSync(new URL(this.host), `<!DOCTYPE html><meta charset="utf-8"><title>Course</title>
<p><a href="#lesson" id="before">Before the lesson</a></p>
<iframe src="${url}" width="1200" height="800" title="Velmora" allow="fullscreen"></iframe>
<p><a href="#lesson" id="after">After the lesson</a></p>`);
    return this.host;
  }

  async open(search = '') {
    await super.open(search);
    const frame = await this.page.waitForFrame((f) => f.url().startsWith(pageUrl));
    this.frame = frame;
    this.origin = await this.page.$eval('iframe', (f) => {
      const r = f.getBoundingClientRect();
      return { x: r.left + f.clientLeft, y: r.top + f.clientTop };
    });
  }

  probe(name, ...args) { return this.frame.evaluate((n, a) => window.__velmoraProbe[n](...a), name, args); }

  at(p) { return { x: p.x + this.origin.x, y: p.y + this.origin.y }; }

  click(x, y) { const p = this.at({ x, y }); return super.click(p.x, p.y); }

  drag(from, to, steps) { return super.drag(this.at(from), this.at(to), steps); }

  tap(x, y) { const p = this.at({ x, y }); return super.tap(p.x, p.y); }

  touchDrag(from, to, steps) { return super.touchDrag(this.at(from), this.at(to), steps); }

  async close() {
    await super.close();
    fs.rmSync(this.folder, { recursive: true, force: true });
  }
}

export async function framedDriver() {
  return new FramedDriver(await launchBrowser());
}

export async function chromiumDriver() {
  return new PuppeteerDriver('Chromium', await launchBrowser());
}

export async function firefoxDriver() {
  const launched = await launchFirefox();
  if (!launched) throw new Error('Firefox ESR is not installed (scripts/install-deps test)');
  return new PuppeteerDriver('Firefox', launched);
}

// Classic WebDriver has no script before the page's own, no console or
// network events: the probe is installed with each reading, errors and
// console errors are recorded from the end of the load on (an error in the
// load itself shows as a page that never runs), and requests are read from
// the page's resource timing.
const WATCH = String.raw`(() => {
  if (window.__velmoraWatch) return;
  const seen = [];
  Object.defineProperty(window, '__velmoraWatch', { value: seen });
  addEventListener('error', (e) => seen.push('page error: ' + (e.error && e.error.stack ? e.error.stack : e.message)));
  addEventListener('unhandledrejection', (e) => seen.push('page error: unhandled rejection ' + e.reason));
  const error = console.error.bind(console);
  console.error = (...args) => { seen.push('console error: ' + args.join(' ')); error(...args); };
})();`;

const KEYS = { ArrowRight: Key.ARROW_RIGHT, ArrowLeft: Key.ARROW_LEFT, Home: Key.HOME, End: Key.END,
  Tab: Key.TAB, Enter: Key.ENTER, Space: Key.SPACE };

function within(promise, ms, what) {
  let timer;
  const late = new Promise((_, reject) => { timer = setTimeout(() => reject(new Error(`${what} did not come within ${ms} ms`)), ms); });
  return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => { const { port } = server.address(); server.close(() => resolve(port)); });
  });
}

// Starts a child and waits for its first line on fd 3 (Xvfb's display) or
// for `ready` to hold; fails at once if the child exits first.
function started(child, what, ready) {
  return new Promise((resolve, reject) => {
    child.once('error', reject);
    child.once('exit', (code, signal) => reject(new Error(`${what} exited (${code ?? signal}) on start`)));
    ready(resolve, reject);
  });
}

class WebKitDriver {
  constructor(view) {
    this.name = 'WebKit';
    this.view = view;
    this.touchless = 'WebKitWebDriver takes touch pointer actions but the page gets them as a mouse ' +
      '(pointerType "mouse", no touch events)';
    this.children = [];
    this.errors = [];
  }

  async start() {
    this.home = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-webkit-'));
    const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', `${this.view.width}x${this.view.height + 100}x24`,
      '-nolisten', 'tcp'], { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
    this.children.push(xvfb);
    const display = await started(xvfb, 'Xvfb', (resolve) => {
      let text = '';
      xvfb.stdio[3].on('data', (d) => { text += d; if (text.includes('\n')) resolve(`:${text.trim()}`); });
    });
    const port = await freePort();
    const env = { ...process.env, DISPLAY: display, HOME: this.home, XDG_CONFIG_HOME: path.join(this.home, 'config'),
      XDG_CACHE_HOME: path.join(this.home, 'cache'), XDG_DATA_HOME: path.join(this.home, 'data'),
      XDG_RUNTIME_DIR: this.home, LANGUAGE: 'cs', WAYLAND_DISPLAY: '' };
    const server = spawn(WEBKIT_DRIVER, [`--port=${port}`], { env, stdio: 'ignore' });
    this.children.push(server);
    const deadline = Date.now() + WAIT_MS;
    await started(server, 'WebKitWebDriver', (resolve, reject) => {
      const attempt = () => {
        const socket = net.connect(port, '127.0.0.1', () => { socket.destroy(); resolve(); });
        socket.once('error', () => (Date.now() < deadline ? setTimeout(attempt, 20)
          : reject(new Error(`WebKitWebDriver took no connection on port ${port}`))));
      };
      attempt();
    });
    this.port = port;
    await this.newSession();
  }

  // A MiniBrowser of its own, in place of the one before: a fresh browser
  // context. WebKitWebDriver waits for ever on a MiniBrowser that died on
  // start (WebKit aborts where Mesa gives it no EGL display).
  async newSession() {
    await this.driver?.quit();
    this.driver = await within(new Builder().usingServer(`http://127.0.0.1:${this.port}`).withCapabilities({
      browserName: 'MiniBrowser',
      'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation'] },
    }).build(), 3 * WAIT_MS, "WebKitWebDriver's MiniBrowser session");
    await this.driver.manage().window().setRect({ x: 0, y: 0, ...this.view });
  }

  async open(search = '') {
    await this.driver.get(pageUrl + search);
  }

  // Installs the probe and the watch in a document that has none yet, then reads.
  probe(name, ...args) {
    return this.run('(name, args) => window.__velmoraProbe[name](...args)', [name, args],
      `if (!window.__velmoraProbe) ${PROBE}`);
  }

  // Runs the function `fn` (its source) on `args` in the page after
  // `prelude` and the watch; records what the watch saw meanwhile.
  async run(fn, args, prelude = '') {
    const [value, watched] = await this.driver.executeScript(`${prelude}
      ${WATCH}
      return (async (args) => {
        const value = await (${fn})(...args);
        const watched = window.__velmoraWatch.splice(0);
        for (const r of performance.getEntriesByType('resource')) watched.push('request: ' + r.name);
        performance.clearResourceTimings();
        return [value, watched];
      })(arguments);`, ...args);
    for (const w of watched) {
      if (!w.startsWith('request: ')) this.errors.push(w);
      else if (!allowedRequest(w.slice(9))) this.errors.push(`request other than the page itself: ${w.slice(9)}`);
    }
    return value;
  }

  // The mouse's moves, at whole pixels of the view, as one actions request.
  mouse(moves) {
    const actions = this.driver.actions({ async: true });
    for (const m of moves) {
      if (m.down) actions.press();
      else if (m.up) actions.release();
      else actions.move({ x: Math.round(m.x), y: Math.round(m.y), duration: 0, origin: Origin.VIEWPORT });
    }
    return actions.perform();
  }

  click(x, y) { return this.mouse([{ x, y }, { down: true }, { up: true }]); }

  drag(from, to, steps) { return this.mouse([from, { down: true }, ...line(from, to, steps), { up: true }]); }

  press(key) {
    const k = KEYS[key] ?? (key.length === 1 ? key : null); // a character types itself
    if (!k) throw new Error(`no WebDriver key for ${key}`);
    return this.driver.actions({ async: true }).sendKeys(k).perform();
  }

  async screenshot() { return Buffer.from(await this.driver.takeScreenshot(), 'base64'); }

  problems() { return [...this.errors]; }

  async close() {
    await this.driver?.quit().catch(() => {});
    for (const child of this.children.reverse()) if (child.exitCode === null) child.kill();
    fs.rmSync(this.home, { recursive: true, force: true });
  }
}

const line = (from, to, steps) => Array.from({ length: steps }, (_, i) => ({
  x: from.x + ((to.x - from.x) * (i + 1)) / steps, y: from.y + ((to.y - from.y) * (i + 1)) / steps }));

// `view`: the MiniBrowser window's size, on a screen a little taller.
export async function webkitDriver(view = VIEW) {
  for (const file of [WEBKIT_DRIVER, MINIBROWSER])
    if (!fs.existsSync(file)) throw new Error(`${file} is missing (scripts/install-deps test)`);
  const driver = new WebKitDriver(view);
  try {
    await driver.start();
  } catch (e) {
    await driver.close();
    throw e;
  }
  return driver;
}

export const ENGINES = [['Chromium', chromiumDriver], ['Firefox', firefoxDriver], ['WebKit', webkitDriver],
  ['Chromium in a frame', framedDriver]];
