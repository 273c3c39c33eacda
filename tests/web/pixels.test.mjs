// Every picture the page can show equals velmora-render's, pixel for pixel.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { MAX_STEPS, comparePicture, useChromium, withPage } from './harness.mjs';

const FORMULA_STEPS = [1, 2, 3, 4, 5, 12, 200];

// Queued in the order the tests ask, so rendering runs ahead of the browser.
const order = [];
for (const w of ['main', 'second']) for (let n = 1; n <= MAX_STEPS; n++) order.push([w, n, false]);
for (const w of ['main', 'second']) for (const n of FORMULA_STEPS) order.push([w, n, true]);
const session = useChromium({ want: order });

// Walks n from 1 to 200 on the focused scroll bar, one Right at a time, and
// collects every picture that differs rather than stopping at the first.
async function walkAllSteps(s, form) {
  const mismatches = [];
  const check = async (n, digest) => {
    const m = await comparePicture(s, form, session.refs, n, false, digest);
    if (m) mismatches.push(m);
  };
  await check(1, await s.pictureAt(form, 1));
  await s.focusOn(form, 'ScrollBar1');
  await s.press('Home');
  await check(1, await s.pictureAt(form, 1));
  for (let n = 2; n <= MAX_STEPS; n++) {
    await check(n, await s.keyPicture(form, 'ArrowRight', n));
  }
  return mismatches;
}

test('every step count of the main window equals the reference', { timeout: 120_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    const bad = await walkAllSteps(s, 'Form2');
    assert.deepEqual(bad, [], `${bad.length} of ${MAX_STEPS} pictures differ:\n${bad.slice(0, 10).join('\n')}`);
  });
});

test('every step count of the second window equals the reference', { timeout: 120_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    await s.openSecond();
    const bad = await walkAllSteps(s, 'Form3');
    assert.deepEqual(bad, [], `${bad.length} of ${MAX_STEPS} pictures differ:\n${bad.slice(0, 10).join('\n')}`);
  });
});

test('the formula written into the picture equals the reference, until the next step', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    const bad = [];
    const expect = async (form, n, formula, digest) => {
      const m = await comparePicture(s, form, session.refs, n, formula, digest);
      if (m) bad.push(m);
    };
    for (const form of ['Form2', 'Form3']) {
      if (form === 'Form3') await s.openSecond();
      for (const n of FORMULA_STEPS) {
        await s.focusOn(form, 'ScrollBar1');
        await s.keysTo(form, n);
        await s.pictureAt(form, n);
        const seen = await s.pictureCount();
        await s.click(form, 'Button1');
        await expect(form, n, true, await s.pictureAt(form, n, seen));
        // A second click writes the same formula over itself.
        await s.click(form, 'Button1');
        await expect(form, n, true, await s.pictureAt(form, n));
        // One step either way redraws without it.
        await s.focusOn(form, 'ScrollBar1');
        const next = n < MAX_STEPS ? n + 1 : n - 1;
        await expect(form, next, false, await s.keyPicture(form, n < MAX_STEPS ? 'ArrowRight' : 'ArrowLeft', next));
      }
    }
    assert.deepEqual(bad, [], `${bad.length} pictures differ:\n${bad.join('\n')}`);
  });
});
