// The page in a student's hand: on a phone and a tablet with touch, every
// window is laid out for a finger. Each target is at least 44 CSS pixels
// square and no text is smaller than 14; a finger with a finger's radius
// drags the scroll bar's thumb from its centre; the companion is a sheet
// over the view's free part. With a mouse, where the window fits, nothing
// changes.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useChromium, withPage } from './harness.mjs';

const session = useChromium();

const PHONE = { width: 390, height: 844, hasTouch: true, isMobile: true, deviceScaleFactor: 3 };
const PHONE_TURNED = { width: 844, height: 390, hasTouch: true, isMobile: true, deviceScaleFactor: 3 };
const TABLET = { width: 768, height: 1024, hasTouch: true, isMobile: true, deviceScaleFactor: 2 };
const LAPTOP = { width: 1400, height: 1000 };
// A fingertip's contact (some 9 mm across), as a touch screen reports it.
const FINGER_RADIUS = 18;
const TARGET = 44;
const TEXT = 14;

const centre = (r) => ({ x: r.left + r.width / 2, y: r.top + r.height / 2 });

// Everything a finger presses in a window, with its box; and the smallest
// text size seen in it (each text node's own font).
const targetsOf = (s, form) => s.page.evaluate((f) => {
  const win = document.querySelector(`[data-form="${f}"]`);
  const boxes = [];
  const add = (name, element) => {
    const r = element.getBoundingClientRect();
    boxes.push({ name, left: r.left, top: r.top, right: r.right, bottom: r.bottom,
                 width: r.width, height: r.height });
  };
  add('close', win.querySelector('.titlebar .close'));
  for (const control of win.querySelectorAll('.client > [data-name]')) {
    if (control.style.display === 'none') continue;
    if (control.classList.contains('scrollbar')) {
      for (const part of control.querySelectorAll('.arrow, .thumb')) add(`${control.dataset.name}/${part.dataset.part}`, part);
    } else if (control.matches('button, input')) {
      add(control.dataset.name, control);
    }
  }
  let smallest = Infinity;
  const walker = document.createTreeWalker(win, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const holder = node.parentElement;
    if (!node.textContent.trim() || holder.closest('.spoken')) continue;
    smallest = Math.min(smallest, parseFloat(getComputedStyle(holder).fontSize));
  }
  return { boxes, smallest, view: [innerWidth, innerHeight] };
}, form);

function assertFingerSized({ boxes, smallest, view }, where) {
  for (const box of boxes) {
    assert.ok(box.width >= TARGET - 0.01 && box.height >= TARGET - 0.01,
      `${where}: ${box.name} is ${box.width} x ${box.height}`);
    assert.ok(box.left >= 0 && box.top >= 0 && box.right <= view[0] + 0.01,
      `${where}: ${box.name} lies at ${JSON.stringify(box)} outside ${view}`);
  }
  // No two targets overlap.
  for (const a of boxes) {
    for (const b of boxes) {
      if (a === b || a.name.split('/')[0] === b.name.split('/')[0]) continue;
      const overlap = a.left < b.right - 0.01 && b.left < a.right - 0.01 && a.top < b.bottom - 0.01 && b.top < a.bottom - 0.01;
      assert.ok(!overlap, `${where}: ${a.name} overlaps ${b.name}`);
    }
  }
  assert.ok(smallest >= TEXT, `${where}: text at ${smallest} px`);
}

const screens = [['a phone', PHONE], ['a turned phone', PHONE_TURNED], ['a portrait tablet', TABLET]];

for (const [name, viewport] of screens) {
  test(`on ${name} every target of both windows is finger-sized and the pictures fill their places`, { timeout: 60_000 }, async (t) => {
    await withPage(session.browser, t, async (s) => {
      const main = await targetsOf(s, 'Form2');
      assert.deepEqual(main.boxes.map((b) => b.name).sort(),
        ['BitBtn1', 'BitBtn2', 'Button1', 'ScrollBar1/left', 'ScrollBar1/right', 'ScrollBar1/thumb', 'close']);
      assertFingerSized(main, `${name}, main window`);
      // The whole window in view: nothing needs panning.
      const win = await s.rect('Form2');
      assert.ok(win.bottom <= viewport.height && win.right <= viewport.width, `main window at ${JSON.stringify(win)}`);
      // The picture as wide as the view allows, its pixels the screen's.
      const picture = await s.rect('Form2', 'Image1');
      const canvas = await s.probe('canvasSize', 'Form2');
      assert.equal(canvas.width, Math.round(picture.width * viewport.deviceScaleFactor));
      assert.equal(canvas.height, Math.round(picture.height * viewport.deviceScaleFactor));
      assert.ok(picture.width >= (viewport.width > viewport.height ? 0.6 : 0.9) * viewport.width,
        `the picture is ${picture.width} wide in ${viewport.width}`);

      // A finger's tap opens the second window, laid out alike.
      const open = centre(await s.rect('Form2', 'BitBtn2'));
      await s.page.touchscreen.tap(open.x, open.y);
      await s.until(() => window.__velmoraProbe.snapshot().forms.Form3.shown, null, 'the second window');
      await s.frames(2);
      assertFingerSized(await targetsOf(s, 'Form3'), `${name}, second window`);
      const close = centre(await s.rect('Form3', 'BitBtn2'));
      await s.page.touchscreen.tap(close.x, close.y);
      await s.until(() => window.__velmoraProbe.snapshot().forms.Form3.displayNone, null, 'the second window to close');
    }, { viewport });
  });
}

test('a mouse on a screen where the window fits sees the window at its own size', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    const sizes = {};
    for (const name of ['BitBtn1', 'BitBtn2', 'Button1', 'ScrollBar1', 'Image1']) {
      const r = await s.rect('Form2', name);
      sizes[name] = [r.width, r.height];
    }
    assert.deepEqual(sizes, { BitBtn1: [75, 25], BitBtn2: [177, 25], Button1: [97, 25], ScrollBar1: [521, 17],
                              Image1: [969, 465] });
    assert.equal(await s.page.evaluate(() => document.documentElement.classList.contains('finger')), false);
  }, { viewport: LAPTOP });
});

test('turning the phone lays the windows out again, and back', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    const upright = await s.rect('Form2', 'Image1');
    await s.page.setViewport(PHONE_TURNED);
    await s.until(() => document.querySelector('[data-form="Form2"]').getBoundingClientRect().width === innerWidth,
      null, 'the window to take the turned view');
    await s.frames(2);
    const turned = await s.rect('Form2', 'Image1');
    assert.ok(turned.width > upright.width, `${turned.width} after ${upright.width}`);
    assertFingerSized(await targetsOf(s, 'Form2'), 'turned');
    await s.page.setViewport(PHONE);
    await s.until(() => document.querySelector('[data-form="Form2"]').getBoundingClientRect().width === innerWidth,
      null, 'the window to take the upright view');
    await s.frames(2);
    assert.deepEqual(await s.rect('Form2', 'Image1'), upright);
  }, { viewport: PHONE });
});

// One finger through the DevTools protocol, with a finger's radius, so
// that the browser may adjust the touch to a target nearby as it would.
async function finger(s) {
  const cdp = await s.page.createCDPSession();
  const point = (at) => ({ x: at.x, y: at.y, radiusX: FINGER_RADIUS, radiusY: FINGER_RADIUS, force: 1, id: 1 });
  return {
    down: (at) => cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point(at)] }),
    move: (at) => cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [point(at)] }),
    up: () => cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] }),
  };
}

async function dragThumb(s, dx) {
  const hand = await finger(s);
  const from = centre(await s.rect('Form2', 'ScrollBar1', 'thumb'));
  await hand.down(from);
  for (let k = 1; k <= 10; k++) await hand.move({ x: from.x + (dx * k) / 10, y: from.y });
  await hand.up();
  await s.frames(2);
  return Number(await s.label('Form2'));
}

for (const [name, viewport] of [['a phone', PHONE], ['a portrait tablet', TABLET]]) {
  test(`on ${name} a finger drags the thumb from its centre both ways at 1, 100 and 200`, { timeout: 60_000 }, async (t) => {
    await withPage(session.browser, t, async (s) => {
      const bar = await s.rect('Form2', 'ScrollBar1', 'track');
      const thumb = await s.rect('Form2', 'ScrollBar1', 'thumb');
      const perStep = (bar.width - thumb.width) / 199;
      const distance = Math.round(perStep * 30); // thirty steps' worth
      await s.focusOn('Form2', 'ScrollBar1');
      for (const start of [1, 100, 200]) {
        await s.keysTo('Form2', start);
        const first = start === 200 ? -distance : distance;
        const there = await dragThumb(s, first);
        assert.ok(Math.abs(there - (start + Math.sign(first) * 30)) <= 1,
          `from ${start} a drag of ${first} px reached ${there}`);
        const back = await dragThumb(s, -first);
        assert.ok(Math.abs(back - start) <= 1, `from ${there} a drag of ${-first} px reached ${back}`);
      }
    }, { viewport });
  });
}

test('on a phone a tap on the track pages and a held arrow repeats until lifted', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    const track = await s.rect('Form2', 'ScrollBar1', 'track');
    const thumb = await s.rect('Form2', 'ScrollBar1', 'thumb');
    const hand = await finger(s);
    const onTrack = { x: (thumb.right + track.right) / 2, y: track.top + track.height / 2 };
    await hand.down(onTrack);
    await hand.up();
    // A page is the bar's large change: one step here.
    await s.until(() => Number(window.__velmoraProbe.snapshot().forms.Form2.label) > 1, null, 'a page on');
    await s.frames(2);
    const paged = Number(await s.label('Form2'));
    assert.equal(paged, 2, `a tap on the track went to ${paged}`);

    const arrow = centre(await s.rect('Form2', 'ScrollBar1', 'right'));
    await hand.down(arrow);
    await s.until((n) => Number(window.__velmoraProbe.snapshot().forms.Form2.label) >= n + 3, paged,
      'the held arrow to repeat');
    await hand.up();
    const lifted = Number(await s.label('Form2'));
    await s.settled();
    assert.equal(Number(await s.label('Form2')), lifted, 'the repeat ran on after the finger lifted');
  }, { viewport: PHONE });
});

test('on a phone the companion is a sheet across the view, its text and fields for a finger', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    const at = centre(await s.rect('Form2', 'Image1'));
    await s.page.mouse.click(at.x, at.y, { button: 'right' });
    await s.until(() => !!document.querySelector('.menu:not([hidden])'), null, 'the picture menu');
    const items = await s.page.$$('.menu:not([hidden]) [role^=menuitem]');
    for (const item of items) {
      if ((await item.evaluate((e) => e.textContent)).startsWith('Čísla')) await item.click();
    }
    await s.until(() => !!document.querySelector('[data-form="CompanionForm"]:not([style*="display: none"])'),
      null, 'the companion');
    await s.frames(2);
    const sheet = await s.rect('CompanionForm');
    const main = await s.rect('Form2');
    assert.equal(sheet.width, PHONE.width);
    // Over the view's free part, clear of the main window's controls.
    assert.ok(sheet.top >= main.bottom - 0.01, `the sheet at ${sheet.top}, the main window ends at ${main.bottom}`);
    const found = await targetsOf(s, 'CompanionForm');
    assertFingerSized(found, 'the companion');
    // The main window's companion asks for the time and the top velocity.
    assert.deepEqual(found.boxes.map((b) => b.name).sort(), ['FinalVelocityEdit', 'TimeEdit', 'close']);
    const modes = await s.page.$$eval('[data-form="CompanionForm"] input', (fields) => fields.map((f) => f.inputMode));
    assert.deepEqual(modes, ['decimal', 'decimal', 'decimal']);
    const graph = await s.page.$eval('[data-form="CompanionForm"] [data-name="DistanceGraph"]', (c) => {
      const r = c.getBoundingClientRect();
      return { css: [r.width, r.height], pixels: [c.width, c.height] };
    });
    assert.ok(graph.css[0] >= PHONE.width - 2 * 8 - 2 - 1, `the graph is ${graph.css[0]} wide`);
    assert.deepEqual(graph.pixels, graph.css.map((v) => Math.round(v * PHONE.deviceScaleFactor)));

    // A finger swipes the sheet up to its fields and types in one.
    const hand = await finger(s);
    const from = { x: sheet.left + sheet.width / 2, y: sheet.bottom - 20 };
    await hand.down(from);
    for (let k = 1; k <= 10; k++) await hand.move({ x: from.x, y: from.y - 30 * k });
    await hand.up();
    await s.frames(3);
    const field = centre(await s.rect('CompanionForm', 'TimeEdit'));
    assert.ok(field.y < PHONE.height - 22, `the field stayed out of view at ${field.y}`);
    await s.page.touchscreen.tap(field.x, field.y);
    await s.page.keyboard.type('12');
    assert.equal(await s.page.$eval('[data-name="TimeEdit"]', (f) => f.value), '12');
  }, { viewport: PHONE });
});
