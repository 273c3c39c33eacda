// The wheel on the page: a notch is one step on the scroll bar and in the
// presentation view whatever its size (53 pixels from Chromium on Linux, 100
// or 120 elsewhere) or unit (a line, three lines, a page), and a touchpad's
// small movements gather into a step in the direction they go.
//
// Pixel turns are real input (the DevTools protocol's mouse wheel). The
// protocol has no line or page mode, so those turns are WheelEvents with
// that deltaMode, dispatched on the element under the pointer.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useChromium, withPage } from './harness.mjs';

const session = useChromium();

const centre = (r) => ({ x: r.left + r.width / 2, y: r.top + r.height / 2 });
const count = async (s) => Number(await s.label('Form2'));

const LINE = 1; // WheelEvent.DOM_DELTA_LINE
const PAGE = 2; // WheelEvent.DOM_DELTA_PAGE

// A turn at `at`: { deltaY } or { deltaX } in pixels through the mouse, or
// with a deltaMode as a dispatched event.
async function turn(s, at, { deltaX = 0, deltaY = 0, deltaMode = 0 }) {
  if (deltaMode === 0) {
    await s.page.mouse.wheel({ deltaX, deltaY });
    return;
  }
  await s.page.evaluate(([x, y, init]) => {
    document.elementFromPoint(x, y).dispatchEvent(new WheelEvent('wheel', {
      ...init, clientX: x, clientY: y, bubbles: true, cancelable: true }));
  }, [at.x, at.y, { deltaX, deltaY, deltaMode }]);
}

const describe = ({ deltaX = 0, deltaY = 0, deltaMode = 0 }) =>
  `${deltaX ? `${deltaX} sideways` : deltaY} ${['pixels', 'lines', 'pages'][deltaMode]}`;

// The count reaches `n` and stays there, with the view's caption when `view`.
async function exactly(s, n, what, view) {
  await s.until((w) => window.__velmoraProbe.snapshot().forms.Form2.label === String(w), n, what);
  await s.frames(2);
  assert.equal(await count(s), n, `${what}: the count went on`);
  if (view) {
    const caption = await s.page.$eval('#velmora-presentation .caption', (p) => p.textContent);
    assert.equal(caption, `n = ${n}`, `${what}: the view's caption`);
  }
}

// Turns that are each exactly one notch, `by` steps; each is turned three
// times, so that a rule cutting off a part (two 53s one step, five 120s
// six) shows.
const NOTCHES = [
  [{ deltaY: 53 }, 1], [{ deltaY: -53 }, -1],
  [{ deltaY: 100 }, 1], [{ deltaY: -100 }, -1],
  [{ deltaY: 120 }, 1], [{ deltaY: -120 }, -1],
  [{ deltaY: 1, deltaMode: LINE }, 1], [{ deltaY: -1, deltaMode: LINE }, -1],
  [{ deltaY: 3, deltaMode: LINE }, 1], [{ deltaY: -3, deltaMode: LINE }, -1],
  [{ deltaY: 1, deltaMode: PAGE }, 1], [{ deltaY: -1, deltaMode: PAGE }, -1],
];

// A touchpad's 4 pixels at a time: twelve make 48, no step; the thirteenth
// one. A turn the other way drops what was gathered, so the way back is
// thirteen again, not twelve.
async function touchpad(s, at, view) {
  for (const sign of [1, -1]) {
    const from = await count(s);
    for (let k = 1; k <= 12; k++) await turn(s, at, { deltaY: 4 * sign });
    await s.frames(2);
    assert.equal(await count(s), from, `twelve touchpad movements of ${4 * sign} made a step`);
    await turn(s, at, { deltaY: 4 * sign });
    await exactly(s, from + sign, `the thirteenth touchpad movement of ${4 * sign}`, view);
  }
}

async function notches(s, at, view) {
  let n = await count(s);
  for (const [delta, by] of NOTCHES) {
    for (let k = 1; k <= 3; k++) {
      await turn(s, at, delta);
      n += by;
      await exactly(s, n, `${n} steps after a turn of ${describe(delta)} (${k} of 3)`, view);
    }
  }
}

test('over the scroll bar a notch is one small change, whatever its size or mode', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    const at = centre(await s.rect('Form2', 'ScrollBar1', 'track'));
    await s.expectHit(at.x, at.y, 'Form2', 'ScrollBar1', 'track');
    await s.page.mouse.move(at.x, at.y);
    assert.equal(await count(s), 1);
    await notches(s, at, false);
    // A turn sideways, to the right, moves towards Max as one down does; a
    // browser that coalesces two 120-pixel notches makes two steps of them.
    for (const [delta, n] of [[{ deltaX: 120 }, 2], [{ deltaX: -120 }, 1], [{ deltaY: 240 }, 3],
                              [{ deltaY: 6, deltaMode: LINE }, 5], [{ deltaY: -240 }, 3]]) {
      await turn(s, at, delta);
      await exactly(s, n, `${n} steps after a turn of ${describe(delta)}`, false);
    }
    await touchpad(s, at, false);
  });
});

// Headless Chromium hands a full-screen element no wheel events, so the view
// lies over the page here, as where a browser gives a page no full screen.
test('in the presentation view a notch is one step, whatever its size or mode', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    await s.focusOn('Form2', 'ScrollBar1');
    await s.page.keyboard.press('F11');
    await s.until(() => !!document.getElementById('velmora-presentation'), null, 'the view by F11');
    const at = { x: 960, y: 400 };
    await s.page.mouse.move(at.x, at.y);
    assert.equal(await s.page.evaluate(([x, y]) => !!document.elementFromPoint(x, y).closest('#velmora-presentation'),
      [at.x, at.y]), true, 'the pointer is not over the view');
    await notches(s, at, true);
    await turn(s, at, { deltaY: 240 });
    await exactly(s, 3, 'two coalesced notches', true);
    await touchpad(s, at, true);
  }, { viewport: { width: 1920, height: 1080 }, init: () => { delete Element.prototype.requestFullscreen; } });
});
