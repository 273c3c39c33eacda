// The scroll bar by mouse and keys, the focus ring, and keys on buttons, in
// both windows; Label1 and the picture must follow every change.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  FORMS, MAX_STEPS, TAB_ORDER, assertPicture, scrollGeometry, trackPoint, useChromium, withPage,
} from './harness.mjs';

const session = useChromium();

async function show(s, form) {
  if (form === 'Form3') await s.openSecond();
}

async function setSteps(s, form, n) {
  await s.focusOn(form, 'ScrollBar1');
  await s.keysTo(form, n);
}

// [start, what is clicked, expected n]
const CLICKS = [
  [1, 'right', 2],
  [2, 'left', 1],
  [1, 'left', 1],
  [MAX_STEPS, 'right', MAX_STEPS],
  [MAX_STEPS, 'left', MAX_STEPS - 1],
  [100, 'track right of the thumb', 101],
  [100, 'track left of the thumb', 99],
  [1, 'track right of the thumb', 2],
  [MAX_STEPS, 'track left of the thumb', MAX_STEPS - 1],
];

for (const form of FORMS) {
  test(`${form}: an arrow or track click moves the scroll bar by exactly one`, { timeout: 60_000 }, async (t) => {
    await withPage(session.browser, t, async (s) => {
      await show(s, form);
      for (const [start, what, want] of CLICKS) {
        await setSteps(s, form, start);
        await assertPicture(s, session.refs, form, start);
        if (what.startsWith('track')) {
          const p = await trackPoint(s, form, what.includes('left') ? 'left' : 'right');
          await s.clickAt(p.x, p.y);
        } else {
          await s.click(form, 'ScrollBar1', what);
        }
        await assertPicture(s, session.refs, form, want).catch((e) => {
          throw new Error(`from ${start}, a click on ${what}: ${e.message}`);
        });
      }
    });
  });
}

// Drags the thumb from its middle to x in small moves; returns Label1 after
// each move and after the release.
async function drag(s, form, toX, moves = 20) {
  const g = await scrollGeometry(s, form);
  const seen = [];
  await s.page.mouse.move(g.thumbX, g.y);
  await s.page.mouse.down();
  for (let i = 1; i <= moves; i++) {
    await s.page.mouse.move(g.thumbX + ((toX - g.thumbX) * i) / moves, g.y);
    seen.push(Number(await s.label(form)));
  }
  await s.page.mouse.up();
  await s.frames(2);
  return { seen, released: Number(await s.label(form)) };
}

const monotonic = (xs, sign) => xs.every((v, i) => i === 0 || Math.sign(v - xs[i - 1]) !== -sign);

for (const form of FORMS) {
  test(`${form}: dragging the thumb moves continuously and stays where released`, { timeout: 60_000 }, async (t) => {
    await withPage(session.browser, t, async (s) => {
      await show(s, form);
      const g = await scrollGeometry(s, form);
      // [where to, expected n (null: anything strictly inside), direction]
      const DRAGS = [
        [g.hi + 40, MAX_STEPS, +1],
        [(g.lo + g.hi) / 2, null, -1],
        [g.lo - 40, 1, -1],
      ];
      for (const [toX, want, sign] of DRAGS) {
        const { seen, released } = await drag(s, form, toX);
        const what = `dragging to x=${toX.toFixed(1)} gave ${seen.join(' ')}, then ${released}`;
        assert.ok(monotonic(seen, sign), `${what}: not monotonic`);
        assert.ok(new Set(seen).size >= 5, `${what}: fewer than 5 positions while moving`);
        if (want !== null) assert.equal(released, want, what);
        else assert.ok(released > 1 && released < MAX_STEPS, what);
        // The thumb's middle stays under the pointer, give or take one step.
        const after = await scrollGeometry(s, form);
        const step = (g.hi - g.lo - g.thumb.width) / (MAX_STEPS - 1);
        const x = Math.min(Math.max(toX, g.lo + g.thumb.width / 2), g.hi - g.thumb.width / 2);
        assert.ok(Math.abs(after.thumbX - x) <= step + 2,
          `${what}: thumb middle at ${after.thumbX.toFixed(1)}, pointer released at ${x.toFixed(1)}`);
        // Moving the mouse after the release changes nothing.
        await s.page.mouse.move(toX - 100 * sign, g.y, { steps: 3 });
        await s.frames(2);
        await assertPicture(s, session.refs, form, released);
      }
    });
  });
}

// [key, start, expected n]
const KEYS = [
  ['ArrowLeft', 50, 49],
  ['ArrowUp', 50, 49],
  ['ArrowRight', 50, 51],
  ['ArrowDown', 50, 51],
  ['PageUp', 50, 49],
  ['PageDown', 50, 51],
  ['Home', 50, 1],
  ['End', 50, MAX_STEPS],
  ['ArrowLeft', 1, 1],
  ['ArrowUp', 1, 1],
  ['PageUp', 1, 1],
  ['ArrowRight', MAX_STEPS, MAX_STEPS],
  ['ArrowDown', MAX_STEPS, MAX_STEPS],
  ['PageDown', MAX_STEPS, MAX_STEPS],
];

for (const form of FORMS) {
  test(`${form}: keys on the focused scroll bar`, { timeout: 60_000 }, async (t) => {
    await withPage(session.browser, t, async (s) => {
      await show(s, form);
      for (const [key, start, want] of KEYS) {
        await setSteps(s, form, start);
        await s.pictureAt(form, start);
        await s.press(key);
        await assertPicture(s, session.refs, form, want).catch((e) => {
          throw new Error(`${key} at ${start}: ${e.message}`);
        });
      }
    });
  });
}

// The browser drops the focus on the page when its control goes (hidden,
// disabled, blocked); the window in use takes it back.
for (const form of FORMS) {
  test(`${form}: a focus dropped on the page comes back to the window`, { timeout: 30_000 }, async (t) => {
    await withPage(session.browser, t, async (s) => {
      await show(s, form);
      await s.focusOn(form, 'ScrollBar1');
      await s.page.evaluate(() => document.activeElement.blur());
      await s.until(() => document.activeElement !== document.body, null, 'the focus back in a window');
      assert.deepEqual(await s.focused(), { form, name: 'ScrollBar1' });
    });
  });
}

// Firefox makes the document itself the target of a press past the view's
// last column; the page takes it as a press outside every window, leaving
// the focus where it is, and throws nothing (withPage counts page errors).
test('a press on the document itself leaves the focus where it is', { timeout: 30_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    await s.focusOn('Form2', 'ScrollBar1');
    const kept = await s.page.evaluate(() => !document.dispatchEvent(
      new MouseEvent('mousedown', { bubbles: true, cancelable: true })));
    assert.equal(kept, true, 'the press was not held back from the browser');
    assert.deepEqual(await s.focused(), { form: 'Form2', name: 'ScrollBar1' });
  });
});

test('focus starts on Konec of the main window', { timeout: 30_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    assert.deepEqual(await s.focused(), { form: 'Form2', name: 'BitBtn1' });
  });
});

for (const form of FORMS) {
  test(`${form}: Tab and Shift+Tab go round the four controls`, { timeout: 30_000 }, async (t) => {
    await withPage(session.browser, t, async (s) => {
      await show(s, form);
      const order = TAB_ORDER[form];
      await s.focusOn(form, order[0]);
      for (const [shift, dir] of [[false, 1], [true, -1]]) {
        const got = [], want = [];
        for (let i = 1; i <= 2 * order.length; i++) {
          await s.press('Tab', { shift });
          const f = await s.focused();
          got.push(`${f.form}.${f.name}`);
          want.push(`${form}.${order[(((dir * i) % order.length) + order.length) % order.length]}`);
        }
        assert.deepEqual(got, want, `${shift ? 'Shift+' : ''}Tab from ${order[0]}`);
      }
    });
  });
}

for (const form of FORMS) {
  test(`${form}: an arrow on a focused button moves the focus as Tab and Shift+Tab do`, { timeout: 30_000 }, async (t) => {
    await withPage(session.browser, t, async (s) => {
      await show(s, form);
      const order = TAB_ORDER[form];
      for (const name of order.filter((control) => control !== 'ScrollBar1')) {
        const at = order.indexOf(name);
        for (const [key, step] of [['ArrowRight', 1], ['ArrowDown', 1], ['ArrowLeft', -1], ['ArrowUp', -1]]) {
          await s.focusOn(form, name);
          await s.press(key);
          assert.deepEqual(await s.focused(), { form, name: order[(at + step + order.length) % order.length] },
            `${key} on ${name}`);
        }
      }
      const snap = await s.snapshot();
      assert.equal(snap.state, 'running', 'an arrow clicked a button');
      assert.equal(snap.forms[form].label, '1', 'an arrow changed the steps');
    });
  });
}

const formulaOn = (form, n) => async (s) => assertPicture(s, session.refs, form, n, { formula: true });
const ended = async (s) => {
  await s.until(() => window.__velmoraProbe.snapshot().state === 'ended', null, 'data-state "ended"');
};
const secondShown = async (s) => {
  await s.until(() => window.__velmoraProbe.snapshot().forms.Form3.shown, null, 'Form3 to be shown');
};
const secondClosed = async (s) => {
  await s.until(() => window.__velmoraProbe.snapshot().forms.Form3.displayNone, null, 'Form3 to close');
};

// Runs of [window, button, key, check of the effect], each run on a fresh page.
const BUTTON_KEYS = [
  [['Form2', 'Button1', 'Enter', formulaOn('Form2', 3)], ['Form2', 'Button1', 'Space', formulaOn('Form2', 3)]],
  [['Form3', 'Button1', 'Space', formulaOn('Form3', 3)], ['Form3', 'Button1', 'Enter', formulaOn('Form3', 3)]],
  [['Form2', 'BitBtn2', 'Enter', secondShown], ['Form3', 'BitBtn2', 'Space', secondClosed]],
  [['Form2', 'BitBtn2', 'Space', secondShown], ['Form3', 'BitBtn2', 'Enter', secondClosed]],
  [['Form2', 'BitBtn1', 'Enter', ended]],
  [['Form3', 'BitBtn1', 'Space', ended]],
];

test('Enter and Space click the focused button', { timeout: 90_000 }, async (t) => {
  for (const run of BUTTON_KEYS) {
    await t.test(run.map(([form, name, key]) => `${key} on ${form}.${name}`).join(', then '), async (st) => {
      await withPage(session.browser, st, async (s) => {
        if (run[0][0] === 'Form3') await s.openSecond();
        for (const [form, name, key, check] of run) {
          // Away from one step, and without the formula, so a click shows.
          await setSteps(s, form, 3);
          await s.pictureAt(form, 3);
          await s.focusOn(form, name);
          await s.press(key);
          await check(s).catch((e) => { throw new Error(`${key} on ${form}.${name}: ${e.message}`); });
          if (name === 'Button1') {
            await setSteps(s, form, 4);
            await s.pictureAt(form, 4);
          }
        }
      });
    });
  }
});

// Everything a user could see, and the picture of the window on top.
async function observable(s, form) {
  const snap = await s.snapshot();
  delete snap.pictures;
  return { ...snap, picture: await s.probe('digest', form) };
}

for (const form of FORMS) {
  test(`${form}: Esc does nothing, whichever control has the focus`, { timeout: 30_000 }, async (t) => {
    await withPage(session.browser, t, async (s) => {
      await show(s, form);
      await setSteps(s, form, 7);
      await s.pictureAt(form, 7);
      const changes = [];
      for (const name of TAB_ORDER[form]) {
        await s.focusOn(form, name);
        const before = await observable(s, form);
        await s.press('Escape');
        await s.frames(2);
        const now = await observable(s, form);
        try { assert.deepEqual(now, before); } catch (e) { changes.push(`Esc on ${name}: ${e.message}`); }
      }
      assert.deepEqual(changes, [], changes.join('\n'));
    });
  });
}
