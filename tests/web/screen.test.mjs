// The page on every screen: the main window fits the view from a phone to a
// 4K projector, controls hit where they are drawn, the picture is drawn for
// the screen's pixels; and the presentation view fills the screen.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { execFile } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { HEIGHT, WIDTH, parsePpm, renderDigest, renderPath, useChromium, withPage } from './harness.mjs';

const session = useChromium();

// name, viewport, whether the windows are scaled down to fit
const screens = [
  ['a phone', { width: 390, height: 844, hasTouch: true }, true],
  ['a portrait tablet', { width: 768, height: 1024, hasTouch: true }, true],
  ['a small laptop', { width: 1366, height: 768 }, false],
  ['a full-HD screen', { width: 1920, height: 1080 }, false],
  ['a 4K projector', { width: 3840, height: 2160 }, false],
  ['a laptop at 125 %', { width: 1229, height: 614, deviceScaleFactor: 1.25 }, false],
];

const centre = (r) => ({ x: r.left + r.width / 2, y: r.top + r.height / 2 });

// The colours of one row of the main window's canvas.
const rowColours = (s, fraction) => s.page.evaluate((f) => {
  const canvas = document.querySelector('[data-form="Form2"] [data-name="Image1"]');
  const y = Math.floor(canvas.height * f);
  const d = canvas.getContext('2d').getImageData(0, y, canvas.width, 1).data;
  const colours = new Set();
  for (let k = 0; k < d.length; k += 4) colours.add((d[k] << 16) | (d[k + 1] << 8) | d[k + 2]);
  return [...colours];
}, fraction);

// The colours of velmora-render's picture of the same state, one to one.
async function ownColours(args) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-colours-'));
  try {
    const file = path.join(folder, 'own.ppm');
    await new Promise((resolve, reject) =>
      execFile(renderPath, [...args, '-o', file], (e) => (e ? reject(e) : resolve())));
    const { rgb } = parsePpm(fs.readFileSync(file));
    const colours = new Set();
    for (let k = 0; k < rgb.length; k += 3) colours.add((rgb[k] << 16) | (rgb[k + 1] << 8) | rgb[k + 2]);
    return colours;
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

for (const [name, viewport, scaled] of screens) {
  test(`on ${name} the main window fits the view and its controls hit where drawn`, { timeout: 60_000 }, async (t) => {
    await withPage(session.browser, t, async (s) => {
      const view = await s.page.evaluate(() => ({
        width: document.documentElement.clientWidth, height: document.documentElement.clientHeight,
        scrollWidth: document.documentElement.scrollWidth, ratio: devicePixelRatio }));
      const main = await s.rect('Form2');
      assert.ok(main.left >= 0 && main.top >= 0 && main.right <= view.width && main.bottom <= view.height,
        `the main window lies at ${JSON.stringify(main)} in ${view.width} x ${view.height}`);
      assert.ok(view.scrollWidth <= view.width, `the page scrolls sideways: ${view.scrollWidth}`);
      const picture = await s.rect('Form2', 'Image1');
      const scale = picture.width / WIDTH;
      if (scaled) {
        assert.ok(scale < 0.95, `scaled to ${scale}`);
      } else {
        assert.ok(Math.abs(scale - 1) < 1e-6, `shown at ${scale}`);
        // Centred in the view.
        assert.ok(Math.abs(main.left - (view.width - main.right)) <= 1, `left ${main.left}, right ${main.right}`);
      }
      // The picture holds as many pixels as the screen shows there.
      const canvas = await s.probe('canvasSize', 'Form2');
      assert.equal(canvas.width, Math.round(WIDTH * scale * view.ratio));
      assert.equal(canvas.height, Math.round(HEIGHT * scale * view.ratio));

      for (const [control, part] of [['BitBtn1'], ['Button1'], ['ScrollBar1', 'right'], ['ScrollBar1', 'thumb']]) {
        const at = centre(await s.rect('Form2', control, part));
        const hit = await s.probe('hit', at.x, at.y);
        assert.equal(hit.name, control, `${control} ${part ?? ''} at ${JSON.stringify(at)} hits ${JSON.stringify(hit)}`);
      }
      await s.click('Form2', 'ScrollBar1', 'right');
      await s.until(() => window.__velmoraProbe.snapshot().forms.Form2.label === '2', null, 'two steps');
      await s.click('Form2', 'Button1');
      // Rows through the steps (and the formula) hold only the picture's own colours.
      await s.frames(2);
      const own = await ownColours(['--steps', '2', '--formula']);
      for (const fraction of [0.5, 0.7, 0.9]) {
        for (const colour of await rowColours(s, fraction)) {
          assert.ok(own.has(colour), `colour ${colour.toString(16)} in the row at ${fraction}`);
        }
      }
    }, { viewport });
  });
}

test('turning a phone re-fits the windows', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    const upright = await s.rect('Form2');
    await s.page.setViewport({ width: 844, height: 390, hasTouch: true });
    await s.until(() => {
      const r = document.querySelector('[data-form="Form2"]').getBoundingClientRect();
      return r.right <= innerWidth && r.bottom <= innerHeight && r.width > 400;
    }, null, 'the main window to fit the turned view');
    const turned = await s.rect('Form2');
    assert.ok(turned.width > upright.width, `${turned.width} after ${upright.width}`);
    const canvas = await s.probe('canvasSize', 'Form2');
    const picture = await s.rect('Form2', 'Image1');
    assert.equal(canvas.width, Math.round(picture.width));
  }, { viewport: { width: 390, height: 844, hasTouch: true } });
});

// The presentation view's canvas: its box and the digest of its pixels.
const presented = (s) => s.page.evaluate(() => {
  const view = document.getElementById('velmora-presentation');
  if (!view) return null;
  const canvas = view.querySelector('canvas');
  const r = canvas.getBoundingClientRect();
  const d = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  let h = 0x811c9dc5;
  for (let i = 0; i < d.length; i++) h = Math.imul(h ^ d[i], 0x01000193);
  return { width: r.width, height: r.height, pixels: [canvas.width, canvas.height],
           digest: (h >>> 0).toString(16).padStart(8, '0'),
           caption: view.querySelector('.caption').textContent,
           focused: view.contains(document.activeElement) };
});

async function presentByMenu(s) {
  const at = centre(await s.rect('Form2', 'Image1'));
  await s.page.mouse.click(at.x, at.y, { button: 'right' });
  await s.until(() => !!document.querySelector('.menu:not([hidden])'), null, 'the picture menu');
  const items = await s.page.$$('.menu:not([hidden]) [role^=menuitem]');
  for (const item of items) {
    if ((await item.evaluate((e) => e.textContent)).startsWith('Prezentace')) {
      await item.click();
      break;
    }
  }
  await s.until(() => !!document.getElementById('velmora-presentation'), null, 'the presentation view');
  await s.frames(2);
}

test('the presentation view fills the screen, the keys change it, Esc leaves', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    await presentByMenu(s);
    let view = await presented(s);
    assert.ok(view.width >= 0.9 * 1920 || view.height >= 0.9 * 1080, `the picture is ${view.width} x ${view.height}`);
    assert.equal(view.caption, 'n = 1');
    assert.ok(view.focused, 'the view has the keyboard');
    assert.equal(await leaveBox(s), null, 'a leave button on a screen without touch');
    for (const [key, n] of [['ArrowRight', 2], ['+', 3], ['PageDown', 4], ['ArrowLeft', 3], ['-', 2], ['PageUp', 1],
                            ['PageDown', 2]]) {
      await s.page.keyboard.press(key);
      await s.until((w) => window.__velmoraProbe.snapshot().forms.Form2.label === String(w), n, `${n} steps after ${key}`);
      await s.frames(2);
      assert.equal((await presented(s)).caption, `n = ${n}`);
    }
    view = await presented(s);
    await s.page.keyboard.press('f');
    await s.frames(3);
    const withFormula = await presented(s);
    assert.notEqual(withFormula.digest, view.digest, 'F showed no formula');
    await s.page.keyboard.press('Enter');
    await s.frames(3);
    assert.equal((await presented(s)).digest, view.digest, 'Enter left the formula');
    await s.page.keyboard.press('Escape');
    await s.until(() => !document.getElementById('velmora-presentation'), null, 'the view to close');
    const snapshot = await s.snapshot();
    assert.equal(snapshot.focus.form, 'Form2');
    assert.equal(snapshot.forms.Form2.label, '2');
  }, { viewport: { width: 1920, height: 1080 } });
});

// The presentation view's leave button as the screen shows it, or null.
const leaveBox = (s) => s.page.evaluate(() => {
  const button = document.querySelector('#velmora-presentation .leave');
  const r = button && button.getBoundingClientRect();
  return r && r.width > 0 ? { left: r.left, top: r.top, right: r.right, bottom: r.bottom,
                              label: button.getAttribute('aria-label') } : null;
});

test('a finger steps the presentation by the halves of the screen and leaves by its button', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    const [width, height] = [844, 390];
    await presentByMenu(s);
    const steps = (n, what) => s.until((w) => window.__velmoraProbe.snapshot().forms.Form2.label === String(w), n, what);
    await s.page.touchscreen.tap(0.75 * width, height / 2);
    await steps(2, '2 steps after a tap on the right half');
    await s.page.touchscreen.tap(0.9 * width, 0.2 * height);
    await steps(3, '3 steps after another tap on the right');
    await s.page.touchscreen.tap(0.25 * width, height / 2);
    await steps(2, '2 steps after a tap on the left half');
    await s.frames(2);
    assert.equal((await presented(s)).caption, 'n = 2');
    const leave = await leaveBox(s);
    assert.ok(leave, 'no leave button on a touch screen');
    assert.equal(leave.label, 'Zavřít');
    assert.ok(leave.right <= width && leave.top >= 0 && leave.right - leave.left >= 44,
      `the leave button lies at ${JSON.stringify(leave)}`);
    await s.page.touchscreen.tap((leave.left + leave.right) / 2, (leave.top + leave.bottom) / 2);
    await s.until(() => !document.getElementById('velmora-presentation'), null, 'the view to close by its button');
    const snapshot = await s.snapshot();
    assert.equal(snapshot.focus.form, 'Form2');
    assert.equal(snapshot.forms.Form2.label, '2');
    // A slide is no tap. Last, as a tap just after a slide only stops its fling.
    await s.page.keyboard.press('F11');
    await s.until(() => !!document.getElementById('velmora-presentation'), null, 'the view by F11');
    await s.page.touchscreen.touchStart(0.3 * width, height / 2);
    for (let k = 1; k <= 5; k++) await s.page.touchscreen.touchMove(0.3 * width + 30 * k, height / 2);
    await s.page.touchscreen.touchEnd();
    await s.frames(3);
    assert.equal((await s.snapshot()).forms.Form2.label, '2', 'a slide changed the count');
  }, { viewport: { width: 844, height: 390, hasTouch: true } });
});

// Headless Chromium hands a full-screen element no wheel events (a headed one
// does), so the view lies over the page here, as where a browser gives a
// page no full screen; its listeners are the same.
test('a mouse steps the presentation by a click on either half and by its wheel', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    const [width, height] = [1920, 1080];
    await presentByMenu(s);
    assert.equal(await s.page.evaluate(() => document.fullscreenElement), null, 'the view is full-screen');
    const steps = (n, what) => s.until((w) => window.__velmoraProbe.snapshot().forms.Form2.label === String(w), n, what);
    const mouse = s.page.mouse;
    for (const [x, y, n] of [[0.75, 0.5, 2], [0.9, 0.1, 3], [0.25, 0.5, 2], [0.499, 0.9, 1]]) {
      await mouse.click(x * width, y * height);
      await steps(n, `${n} steps after a click at ${x} of the width`);
    }
    // 240 pixels are two notches that the browser coalesced: two steps.
    for (const [deltaY, n] of [[100, 2], [-120, 1], [240, 3]]) {
      await mouse.wheel({ deltaY });
      await steps(n, `${n} steps after the wheel's ${deltaY}`);
    }
    // Neither a right click (which opens no browser menu), nor a drag, nor a
    // touchpad's small movement alone is a step; two of those movements are.
    await s.page.evaluate(() => addEventListener('contextmenu', (e) => { window.__menuPrevented = e.defaultPrevented; }));
    await mouse.click(0.75 * width, height / 2, { button: 'right' });
    assert.equal(await s.page.evaluate(() => window.__menuPrevented), true, 'the right click opened the browser menu');
    await mouse.move(0.6 * width, height / 2);
    await mouse.down();
    await mouse.move(0.6 * width + 200, height / 2, { steps: 5 });
    await mouse.up();
    await mouse.wheel({ deltaY: 30 });
    await s.frames(3);
    assert.equal((await s.snapshot()).forms.Form2.label, '3', 'a right click, a drag or a small movement stepped');
    await mouse.wheel({ deltaY: 30 });
    await steps(4, '4 steps after two small movements');
    await s.frames(2);
    assert.equal((await presented(s)).caption, 'n = 4');
    await s.page.keyboard.press('Escape');
    await s.until(() => !document.getElementById('velmora-presentation'), null, 'the view to close');
    assert.equal((await s.snapshot()).forms.Form2.label, '4');
  }, { viewport: { width: 1920, height: 1080 }, init: () => { delete Element.prototype.requestFullscreen; } });
});

test('at twice the picture\'s size the presentation is velmora-render --scale 2', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    await s.focusOn('Form2', 'ScrollBar1');
    await s.keysTo('Form2', 12);
    await s.click('Form2', 'Button1');
    await s.page.keyboard.press('F11');
    await s.until(() => !!document.getElementById('velmora-presentation'), null, 'the view by F11');
    await s.frames(2);
    const view = await presented(s);
    assert.deepEqual(view.pixels, [2 * WIDTH, 2 * HEIGHT]);
    assert.equal(view.digest, await renderDigest('--steps', '12', '--formula', '--scale', '2'));
    await s.page.keyboard.press('F11');
    await s.until(() => !document.getElementById('velmora-presentation'), null, 'F11 to leave');
  }, { viewport: { width: 2 * WIDTH, height: 1010 } });
});
