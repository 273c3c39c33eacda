// The engines the page's randomized use runs on, each as a browser that
// opens fresh pages and says which acts its input cannot make (cannot:
// act -> reason); a page runs functions (evaluate), waits for a condition
// in it (waitFor, until), reports its errors, console errors and foreign
// requests (problems), says whether it was left for another address (left),
// and takes real input (random_input.mjs).
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { Key, Origin } from 'selenium-webdriver';
import { webkitDriver } from './engines.mjs';
import { launchBrowser, launchFirefox, pageUrl, Session } from './harness.mjs';
import { DevToolsInput, PuppeteerInput, WebDriverInput } from './random_input.mjs';
import { VIEW_INIT } from './random_view.mjs';

// A touch screen with a mouse too, wide enough for the main window and the
// companion beside it: a laptop whose primary pointer is its touchpad, so
// that the windows keep their own size. Taps come as touch all the same;
// the browser's touch emulation (hasTouch) would make the finger the
// primary pointer.
const VIEWPORT = { width: 1600, height: 1000 };
// Czech by the page's address, whatever the browser's language.
const SEARCH = '?lang=cs';
const WAIT_MS = 10_000;

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const elsewhere = (url) => (url.split(/[?#]/)[0] !== pageUrl ? url : null);

// A puppeteer page (Chromium, Firefox) as a stage.
function puppeteerStage(s, input) {
  // A gesture the browser takes for its own may leave the page.
  let left = null;
  s.page.on('framenavigated', (frame) => {
    if (frame === s.page.mainFrame() && elsewhere(frame.url())) left = frame.url();
  });
  return {
    input,
    evaluate: (fn, ...args) => s.page.evaluate(fn, ...args),
    waitFor: (fn, arg, timeout) => s.page.waitForFunction(fn, { polling: 'raf', timeout }, arg).then(() => true, () => false),
    until: (fn, what, timeout) => s.until(fn, null, what, timeout),
    waitRunning: () => s.waitRunning(),
    problems: () => s.problems(),
    left: async () => left,
    close: () => s.close(),
  };
}

async function chromium() {
  const launched = await launchBrowser();
  return {
    cannot: DevToolsInput.cannot,
    async open() {
      const s = await Session.open(launched.browser, { viewport: VIEWPORT, init: VIEW_INIT });
      const cdp = await s.page.createCDPSession();
      await cdp.send('Page.setDownloadBehavior', { behavior: 'deny' });
      return puppeteerStage(s, new DevToolsInput(s.page, cdp));
    },
    close: () => launched.close(),
  };
}

// Firefox opens its downloads panel on a download, denied or not, and the
// panel takes the focus from the page: the saved pictures go to a folder
// of the run's, with the panel left shut.
async function firefox() {
  const launched = await launchFirefox({ 'browser.download.alwaysOpenPanel': false });
  if (!launched) throw new Error('Firefox ESR is not installed (scripts/install-deps test)');
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-downloads-'));
  return {
    cannot: PuppeteerInput.cannot,
    async open() {
      const s = await Session.open(launched.browser, { viewport: VIEWPORT, init: VIEW_INIT, search: SEARCH,
        context: { downloadBehavior: { policy: 'allow', downloadPath: downloads } } });
      return puppeteerStage(s, new PuppeteerInput(s.page, VIEWPORT));
    },
    async close() {
      await launched.close();
      fs.rmSync(downloads, { recursive: true, force: true });
    },
  };
}

// WebKit through WebKitWebDriver: one MiniBrowser, the page loaded afresh
// for every run (it keeps nothing between loads). Classic WebDriver has no
// script before the page's own: the view's helpers are installed with
// every reading, in a document that has none yet.
async function webkit() {
  // The MiniBrowser's toolbar takes some of the window's height.
  const view = { width: VIEWPORT.width, height: VIEWPORT.height + 80 };
  const d = await webkitDriver(view);
  const run = (fn, args) => d.run(String(fn), args, `if (!window.__velmoraRandom) ${VIEW_INIT}`);
  const waitFor = async (fn, arg, timeout) => {
    const deadline = Date.now() + timeout;
    do {
      if (await run(fn, [arg]).catch(() => false)) return true;
      await sleep(10);
    } while (Date.now() < deadline);
    return false;
  };
  const until = async (fn, what, timeout = WAIT_MS) => {
    if (!(await waitFor(fn, null, timeout))) throw new Error(`timed out waiting for ${what}`);
  };
  return {
    cannot: WebDriverInput.cannot,
    async open() {
      const start = d.errors.length;
      // F11 that the page leaves to the browser makes the window full
      // screen, and that outlives the page.
      await d.driver.manage().window().setRect({ x: 0, y: 0, ...view });
      await d.driver.get(pageUrl + SEARCH);
      const viewport = await run(() => ({ width: innerWidth, height: innerHeight }), []);
      const stage = {
        input: new WebDriverInput(d.driver, viewport, { Key, Origin }),
        evaluate: (fn, ...args) => run(fn, args),
        waitFor,
        until,
        waitRunning: () => until(() => document.documentElement.dataset.state === 'running', 'data-state "running"'),
        problems: () => d.errors.slice(start),
        left: async () => elsewhere(await d.driver.getCurrentUrl()),
        close: async () => {},
      };
      await stage.waitRunning();
      return stage;
    },
    close: () => d.close(),
  };
}

export const RANDOM_ENGINES = { Chromium: chromium, Firefox: firefox, WebKit: webkit };