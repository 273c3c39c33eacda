// A finger and a mouse wheel on the page: touch input through the DevTools
// protocol on a tablet-sized page (and a phone for panning), one fresh page
// a scenario.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useChromium, withPage } from './harness.mjs';

const session = useChromium();
const TABLET = { width: 1024, height: 768, hasTouch: true };
const PHONE = { width: 390, height: 844, hasTouch: true };

const centre = (r) => ({ x: r.left + r.width / 2, y: r.top + r.height / 2 });
const count = async (s) => Number(await s.label('Form2'));

async function slide(s, from, to, steps = 10) {
  for (let k = 1; k <= steps; k++) {
    await s.page.touchscreen.touchMove(from.x + ((to.x - from.x) * k) / steps,
      from.y + ((to.y - from.y) * k) / steps);
  }
}

// How a finger leaves the right arrow; the count must stop where it was.
const endings = [
  ['slides off upwards and lifts', async (s, at, cdp, touch) => {
    for (let k = 1; k <= 8; k++) await touch('touchMove', [{ x: at.x, y: at.y - 10 * k }]);
    await touch('touchEnd', []);
  }],
  ['is cancelled by the browser', async (s, at, cdp) => {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchCancel', touchPoints: [] });
  }],
];

for (const [how, end] of endings) {
  test(`a finger on a scroll-bar arrow that ${how} stops the repeat`, { timeout: 60_000 }, async (t) => {
    await withPage(session.browser, t, async (s) => {
      const at = centre(await s.rect('Form2', 'ScrollBar1', 'right'));
      // One protocol session for the whole touch, as the browser sees one finger.
      const cdp = await s.page.createCDPSession();
      const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
      await touch('touchStart', [at]);
      await s.until(() => window.__velmoraProbe.snapshot().forms.Form2.label === '2', null, 'one step on the press');
      await end(s, at, cdp, touch);
      const left = await count(s);
      // A repeat still armed would run, and count, before this returns.
      await s.settled();
      assert.equal(await count(s), left, `the count ran on after the finger left at ${left}`);
      assert.ok(left < 20, `the count reached ${left} while the finger was down`);
    }, { viewport: TABLET });
  });
}

test('a finger drags the thumb to the end of the drag; the title bar keeps the window where it is laid out', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    const thumb = centre(await s.rect('Form2', 'ScrollBar1', 'thumb'));
    const track = await s.rect('Form2', 'ScrollBar1', 'track');
    await s.page.touchscreen.touchStart(thumb.x, thumb.y);
    await slide(s, thumb, { x: thumb.x + track.width / 3, y: thumb.y }, 15);
    await s.page.touchscreen.touchEnd();
    // A third of the track: about a third of the way to 200.
    await s.until(() => Number(window.__velmoraProbe.snapshot().forms.Form2.label) >= 60, null,
      'the thumb to follow the finger for a third of the track');

    // Under a finger the windows take the view as laid out: a drag on the
    // title bar moves nothing.
    const before = await s.rect('Form2');
    const title = { x: before.left + 200, y: before.top + 12 };
    await s.page.touchscreen.touchStart(title.x, title.y);
    await slide(s, title, { x: title.x + 10, y: title.y + 150 }, 15);
    await s.page.touchscreen.touchEnd();
    assert.deepEqual(await s.rect('Form2'), before);
  }, { viewport: TABLET });
});

test('a title bar cannot be dragged out of the page', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    for (const far of [{ x: 5000, y: 5000 }, { x: -5000, y: -5000 }]) {
      const r = await s.rect('Form2');
      const title = { x: r.left + 200, y: r.top + 12 };
      await s.page.touchscreen.touchStart(title.x, title.y);
      await slide(s, title, { x: title.x + far.x, y: title.y + far.y }, 10);
      await s.page.touchscreen.touchEnd();
      const bar = await s.page.evaluate(() => {
        const b = document.querySelector('[data-form="Form2"] .titlebar').getBoundingClientRect();
        const d = document.getElementById('desktop');
        return { left: b.left + scrollX, top: b.top + scrollY, right: b.right + scrollX, bottom: b.bottom + scrollY,
                 width: Math.max(d.clientWidth, innerWidth), height: Math.max(d.clientHeight, innerHeight) };
      });
      assert.ok(bar.left >= 0 && bar.top >= 0 && bar.right <= bar.width && bar.bottom <= bar.height,
        `the title bar lies at ${JSON.stringify(bar)}`);
    }
  }, { viewport: TABLET });
});

test('a long press on the picture opens its menu; a tap does not', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    const at = centre(await s.rect('Form2', 'Image1'));
    await s.page.touchscreen.tap(at.x, at.y);
    // The long press's timer, had the tap left it armed, has run by then.
    await s.settled();
    assert.equal(await s.page.$('.menu:not([hidden])'), null, 'a tap opened the menu');
    await s.page.touchscreen.touchStart(at.x, at.y);
    await s.until(() => !!document.querySelector('.menu:not([hidden])'), null, 'the menu after a long press');
    await s.page.touchscreen.touchEnd();
    const checked = await s.page.$eval('.menu:not([hidden]) [aria-checked=true]', (i) => i.textContent);
    assert.match(checked, /^Horní součet/);
  }, { viewport: TABLET });
});

test('on a phone the windows fit the view: a swipe on the picture moves nothing', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    const before = await s.rect('Form2');
    const picture = await s.rect('Form2', 'Image1');
    const from = { x: picture.left + picture.width * 0.8, y: picture.top + picture.height / 2 };
    await s.page.touchscreen.touchStart(from.x, from.y);
    await slide(s, from, { x: from.x - 250, y: from.y }, 10);
    await s.page.touchscreen.touchEnd();
    await s.settled();
    assert.deepEqual(await s.page.evaluate(() => [scrollX, scrollY]), [0, 0], 'the page panned');
    assert.deepEqual(await s.rect('Form2'), before, 'the window moved');
    assert.equal(await count(s), 1, 'the swipe changed the count');
  }, { viewport: PHONE });
});

test('the mouse wheel over the scroll bar moves one step a notch', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    const track = centre(await s.rect('Form2', 'ScrollBar1', 'track'));
    await s.page.mouse.move(track.x, track.y);
    for (const [delta, want] of [[100, 2], [100, 3], [300, 6], [-100, 5]]) {
      await s.page.mouse.wheel({ deltaY: delta });
      await s.until((w) => window.__velmoraProbe.snapshot().forms.Form2.label === String(w), want,
        `${want} steps after a wheel of ${delta}`);
    }
    // Over the picture the wheel changes nothing.
    const picture = centre(await s.rect('Form2', 'Image1'));
    await s.page.mouse.move(picture.x, picture.y);
    await s.page.mouse.wheel({ deltaY: 100 });
    await s.frames(3);
    assert.equal(await count(s), 5);
  });
});
