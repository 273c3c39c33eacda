#!/usr/bin/env node
// The web build against floors measured the same way in the same browser:
// its size against 1 MiB, start-up (by the page's own clock, at the first
// frame that shows the picture, in a fresh context each load, in Chromium,
// Firefox and WebKit) against a page of equal size that draws the canvas by
// script, and a scroll change at 200 steps against one putImageData.
// Usage: node bench/web/bench.mjs [RUNS]   (VELMORA_PAGE as for the tests)
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { webkitDriver } from '../../tests/web/engines.mjs';
import {
  HEIGHT, MAX_STEPS, Session, WIDTH, launchBrowser, launchFirefox, pagePath, pageUrl,
} from '../../tests/web/harness.mjs';

const RUNS = Number(process.argv[2] || 15);
const SIZE_BUDGET = 1024 * 1024;
const START_BUDGET = 1.5;
const FRAME_MS = 1000 / 60;

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b), m = s.length >> 1;
  return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2;
};
const ms = (x) => `${x.toFixed(2)} ms`;

// The pixel that tells that the program's first picture is there: one of
// the velocity axis, black on the picture's cream.
const AXIS = { x: 40, y: 232 };

// The floor for start-up: the same number of bytes to read and parse, the
// padding before the script so it is parsed first, then a canvas drawn by
// script: the picture's cream and its axis.
function baselinePage(bytes) {
  const head = '<!DOCTYPE html>\n<html><head><meta charset="utf-8"><title>baseline</title></head><body>\n'
    + `<canvas id="c" width="${WIDTH}" height="${HEIGHT}"></canvas>\n<!--`;
  const tail = '-->\n<script>\nconst g = document.getElementById("c").getContext("2d");\n'
    + `g.fillStyle = "#fffbf0";\ng.fillRect(0, 0, ${WIDTH}, ${HEIGHT});\n`
    + `g.fillStyle = "#000000";\ng.fillRect(${AXIS.x}, 25, 1, 406);\n</script>\n</body></html>\n`;
  const pad = bytes - Buffer.byteLength(head) - Buffer.byteLength(tail);
  if (pad < 0) throw new Error(`the page (${bytes} bytes) is smaller than the baseline's frame`);
  return head + ' '.repeat(pad) + tail;
}

// Run before either page's scripts: at every animation frame from the
// first, the page's own clock (performance.now(), from the navigation's
// start) is taken once a shown picture-sized canvas shows its axis pixel,
// opaque black: the first frame that paints the picture.
const FIRST_PAINT = String.raw`(() => {
  const shows = (c) => {
    if (c.width !== ${WIDTH} || c.height !== ${HEIGHT} || !c.checkVisibility()) return false;
    const [r, g, b, a] = c.getContext("2d").getImageData(${AXIS.x}, ${AXIS.y}, 1, 1).data;
    return r === 0 && g === 0 && b === 0 && a === 255;
  };
  const look = () => {
    const now = performance.now();
    if ([...document.getElementsByTagName("canvas")].some(shows)) {
      performance.mark("bench-first-paint", { startTime: now });
    } else {
      requestAnimationFrame(look);
    }
  };
  requestAnimationFrame(look);
})();`;

// A fresh browser context opens a window, and the window loads the browser's
// own pages (its address bar's popup) for a while after it opens; on two
// cores that work overlapped the load being timed.
const WINDOW_SETTLE_MS = 1500;

// Navigation start to the first paint of the picture, in a fresh browser
// context each time, once its window has settled, as in a browser already
// open.
async function firstPaint(browser, url) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await new Promise((resolve) => setTimeout(resolve, WINDOW_SETTLE_MS));
    await page.evaluateOnNewDocument(FIRST_PAINT);
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => performance.getEntriesByName('bench-first-paint').length > 0,
      { polling: 10, timeout: 30_000 });
    return await page.evaluate(() => performance.getEntriesByName('bench-first-paint')[0].startTime);
  } finally {
    await context.close();
  }
}

// Key event to picture: End brings 200 steps, then Left's keydown is timed
// to the next picture mark (200 -> 199).
async function scrollChange(s) {
  await s.press('End');
  await s.pictureAt('Form2', MAX_STEPS);
  await s.page.evaluate(() => {
    window.__benchKey = null;
    window.__benchMarks = performance.getEntriesByName('velmora-picture').length;
    // Window capture runs before any listener of the page.
    addEventListener('keydown', (e) => { if (window.__benchKey === null) window.__benchKey = e.timeStamp; },
      { capture: true, once: true });
  });
  const before = await s.pictureCount();
  await s.press('ArrowLeft');
  await s.pictureAt('Form2', MAX_STEPS - 1, before);
  return s.page.evaluate(() => {
    const marks = performance.getEntriesByName('velmora-picture');
    const after = marks.slice(window.__benchMarks).find((m) => m.startTime >= window.__benchKey);
    if (!after) throw new Error('no velmora-picture mark after the key (were the marks cleared?)');
    return after.startTime - window.__benchKey;
  });
}

// A low-end phone: Chromium's CPU slowed six times, a 390 x 844 view at
// three device pixels per CSS pixel, by touch.
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const PHONE_SLOWDOWN = 6;

// A step on the focused scroll bar (Right: one more; Left at 200) from the
// keydown's time stamp to the first animation frame callback that runs
// after the program's picture mark: the frame that shows the step.
async function phoneStep(s, key) {
  await s.page.evaluate(() => {
    window.__benchStep = null;
    const marks = performance.getEntriesByName('velmora-picture').length;
    addEventListener('keydown', (e) => {
      const look = () => {
        const now = performance.now();
        if (performance.getEntriesByName('velmora-picture').length > marks) window.__benchStep = now - e.timeStamp;
        else requestAnimationFrame(look);
      };
      requestAnimationFrame(look);
    }, { capture: true, once: true });
  });
  await s.press(key);
  await s.page.waitForFunction(() => window.__benchStep !== null, { polling: 10, timeout: 30_000 });
  return s.page.evaluate(() => window.__benchStep);
}

async function phoneSteps(browser) {
  const s = await Session.open(browser, { viewport: PHONE });
  try {
    const cdp = await s.page.createCDPSession();
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: PHONE_SLOWDOWN });
    await s.focusOn('Form2', 'ScrollBar1');
    const steps = [];
    await phoneStep(s, 'ArrowRight');
    for (let i = 0; i < RUNS * 2; i++) steps.push(await phoneStep(s, 'ArrowRight'));
    const problems = s.problems();
    if (problems.length) throw new Error(problems.join('\n'));
    return steps;
  } finally {
    await s.close();
  }
}

// One putImageData of a whole picture onto a canvas of the same size; ten
// in a row per sample, as the page's clock is coarsened to 0.1 ms.
function oneFill(s) {
  return s.page.evaluate((w, h) => {
    const c = document.createElement('canvas');
    c.width = w; c.height = h;
    const g = c.getContext('2d');
    const img = new ImageData(w, h);
    img.data.fill(200);
    g.putImageData(img, 0, 0); // the first use allocates; not timed
    const t0 = performance.now();
    for (let i = 0; i < 10; i++) {
      img.data[0] = i;
      g.putImageData(img, 0, 0);
      g.getImageData(0, 0, 1, 1); // the write is done, not merely queued
    }
    return (performance.now() - t0) / 10;
  }, WIDTH, HEIGHT);
}

// The same start-up in Firefox ESR, where it is installed.
async function firefoxStart(baselineUrl) {
  const firefox = await launchFirefox();
  if (!firefox) return null;
  const { browser } = firefox;
  try {
    await firstPaint(browser, pageUrl);
    await firstPaint(browser, baselineUrl);
    const start = { page: [], base: [], version: await browser.version() };
    for (let i = 0; i < RUNS; i++) {
      start.page.push(await firstPaint(browser, pageUrl));
      start.base.push(await firstPaint(browser, baselineUrl));
    }
    return start;
  } finally {
    await firefox.close();
  }
}

// WebKit's WebDriver runs no script before a page's own: the same watch is
// written into copies of both pages instead, after their charset, and the
// mark read as in the others. Each load has a MiniBrowser of its own.
function withFirstPaint(html) {
  const at = html.indexOf('<meta charset="utf-8">');
  if (at < 0) throw new Error('no <meta charset="utf-8"> to put the first-paint watch after');
  const end = at + '<meta charset="utf-8">'.length;
  return `${html.slice(0, end)}<script>${FIRST_PAINT}</script>${html.slice(end)}`;
}

async function webkitFirstPaint(webkit, url) {
  await webkit.newSession();
  const { driver } = webkit;
  await driver.get(url);
  const deadline = Date.now() + 30_000;
  for (;;) {
    const at = await driver.executeScript(
      "const m = performance.getEntriesByName('bench-first-paint'); return m.length ? m[0].startTime : null;");
    if (at !== null) return at;
    if (Date.now() > deadline) throw new Error(`no bench-first-paint mark in WebKit for ${url}`);
    await new Promise((resolve) => setTimeout(resolve, 10));
  }
}

async function webkitStart(dir, baselineFile) {
  const pageCopy = path.join(dir, 'page.html'), baseCopy = path.join(dir, 'baseline-watched.html');
  fs.writeFileSync(pageCopy, withFirstPaint(fs.readFileSync(pagePath, 'utf8')));
  fs.writeFileSync(baseCopy, withFirstPaint(fs.readFileSync(baselineFile, 'utf8')));
  const [pageCopyUrl, baseCopyUrl] = [pageCopy, baseCopy].map((f) => pathToFileURL(f).href);
  const webkit = await webkitDriver();
  try {
    await webkitFirstPaint(webkit, pageCopyUrl);
    await webkitFirstPaint(webkit, baseCopyUrl);
    const caps = await webkit.driver.getCapabilities();
    const start = { page: [], base: [], version: `WebKitGTK ${caps.get('browserVersion')} (MiniBrowser)` };
    for (let i = 0; i < RUNS; i++) {
      start.page.push(await webkitFirstPaint(webkit, pageCopyUrl));
      start.base.push(await webkitFirstPaint(webkit, baseCopyUrl));
    }
    return start;
  } finally {
    await webkit.close();
  }
}

async function main() {
  if (!fs.existsSync(pagePath)) {
    console.error(`no page at ${pagePath}: run make web first, or set VELMORA_PAGE`);
    process.exit(1);
  }
  const bytes = fs.statSync(pagePath).size;
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-bench-'));
  const baselineFile = path.join(dir, 'baseline.html');
  fs.writeFileSync(baselineFile, baselinePage(bytes));
  const baselineUrl = pathToFileURL(baselineFile).href;
  if (fs.statSync(baselineFile).size !== bytes) throw new Error('baseline size differs from the page');

  const chromium = await launchBrowser();
  try {
    const { browser } = chromium;
    // One warm-up of each, then alternated runs.
    await firstPaint(browser, pageUrl);
    await firstPaint(browser, baselineUrl);
    const start = { page: [], base: [] };
    for (let i = 0; i < RUNS; i++) {
      start.page.push(await firstPaint(browser, pageUrl));
      start.base.push(await firstPaint(browser, baselineUrl));
    }

    const s = await Session.open(browser);
    const change = [], fill = [];
    try {
      await s.focusOn('Form2', 'ScrollBar1');
      await scrollChange(s);
      await oneFill(s);
      for (let i = 0; i < RUNS; i++) {
        change.push(await scrollChange(s));
        fill.push(await oneFill(s));
      }
      const problems = s.problems();
      if (problems.length) throw new Error(problems.join('\n'));
    } finally {
      await s.close();
    }

    const phone = await phoneSteps(browser);
    const firefox = await firefoxStart(baselineUrl);
    const webkit = await webkitStart(dir, baselineFile);
    const startPage = median(start.page), startBase = median(start.base);
    const changeMs = median(change), fillMs = median(fill);
    const version = await browser.version();
    const rows = [
      ['file size', `${bytes} B (${(bytes / 1024).toFixed(0)} KiB)`, `budget 1 MiB (${SIZE_BUDGET} B)`,
        `${(bytes / SIZE_BUDGET).toFixed(2)} of budget`, bytes <= SIZE_BUDGET ? 'yes' : 'NO'],
      ['first paint of the picture', ms(startPage), `baseline ${ms(startBase)}`, `ratio ${(startPage / startBase).toFixed(2)} (budget ${START_BUDGET})`,
        startPage / startBase <= START_BUDGET ? 'yes' : 'NO'],
      ...[firefox, webkit].filter((e) => e).map((e) => ['first paint, ' + e.version, ms(median(e.page)),
        `baseline ${ms(median(e.base))}`, `ratio ${(median(e.page) / median(e.base)).toFixed(2)} (budget ${START_BUDGET})`,
        median(e.page) / median(e.base) <= START_BUDGET ? 'yes' : 'NO']),
      ['scroll change 200->199', ms(changeMs), `putImageData ${fillMs.toFixed(3)} ms`, `ratio ${(changeMs / fillMs).toFixed(1)}`,
        changeMs <= FRAME_MS ? 'yes (within one frame, 16.7 ms)' : 'NO (over one frame, 16.7 ms)'],
      [`step to its frame, phone (CPU / ${PHONE_SLOWDOWN}, DPR 3)`, `${ms(median(phone))} (most ${ms(Math.max(...phone))})`,
        'one frame 16.67 ms', `ratio ${(Math.max(...phone) / FRAME_MS).toFixed(2)} at most`,
        Math.max(...phone) <= FRAME_MS ? 'yes (every step within one frame)' : 'NO (a step over one frame)'],
    ];
    console.log(`Velmora web build: ${pagePath}\n${version}, headless, ${os.cpus().length} cores; medians of ${RUNS} runs each\n`);
    const widths = [0, 1, 2, 3].map((c) => Math.max(...rows.map((r) => r[c].length)));
    console.log(['what', 'measured', 'against', 'ratio', 'within'].map((h, i) => h.padEnd(widths[i] ?? 0)).join(' | '));
    for (const r of rows) console.log(r.map((v, i) => v.padEnd(widths[i] ?? 0)).join(' | '));
    console.log(`\nfirst paint, all runs (ms): page ${start.page.map((x) => x.toFixed(0)).join(' ')}`
      + `; baseline ${start.base.map((x) => x.toFixed(0)).join(' ')}`);
    for (const [name, e] of [['Firefox', firefox], ['WebKit', webkit]].filter(([, e]) => e)) {
      console.log(`first paint in ${name}, all runs (ms): page ${e.page.map((x) => x.toFixed(0)).join(' ')}`
        + `; baseline ${e.base.map((x) => x.toFixed(0)).join(' ')}`);
    }
    console.log(`phone step, all runs (ms): ${phone.map((x) => x.toFixed(1)).join(' ')}`);
    console.log(`scroll change, all runs (ms): ${change.map((x) => x.toFixed(1)).join(' ')}`
      + `; putImageData ${fill.map((x) => x.toFixed(3)).join(' ')}`);
  } finally {
    await chromium.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

await main();
