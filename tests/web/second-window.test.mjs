// The second window: modal over the main one, and reset at every opening.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { assertPicture, trackPoint, useChromium, withPage } from './harness.mjs';

const session = useChromium();

async function setSteps(s, form, n) {
  await s.focusOn(form, 'ScrollBar1');
  await s.keysTo(form, n);
  await s.pictureAt(form, n);
}

test('it opens exactly over the main window, at one step, whatever was left', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    for (const [main, second] of [[37, 50], [200, 200], [1, 2]]) {
      await setSteps(s, 'Form2', main);
      await s.openSecond();
      assert.deepEqual(await s.rect('Form3'), await s.rect('Form2'), 'Form3 covers Form2 exactly');
      assert.equal(await s.label('Form2'), '1', 'Form2 was set back to one step before Form3 opened');
      await assertPicture(s, session.refs, 'Form3', 1);
      await setSteps(s, 'Form3', second);
      await s.closeSecond();
      // Opening the second window set the main one back to one step.
      await assertPicture(s, session.refs, 'Form2', 1);
      const snap = await s.snapshot();
      assert.equal(snap.forms.Form2.shown, true);
      assert.equal(snap.state, 'running');
    }
  });
});

test('the main window takes no input while the second is open', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    // Points of the main window's scroll bar, taken while it is on top.
    const arrow = await s.rect('Form2', 'ScrollBar1', 'right');
    const points = [
      ['right arrow', { x: arrow.left + arrow.width / 2, y: arrow.top + arrow.height / 2 }],
      ['track right of the thumb', await trackPoint(s, 'Form2', 'right')],
    ];
    await s.openSecond();
    const form2Picture = await s.probe('digest', 'Form2');
    for (const [what, p] of points) {
      const hit = await s.probe('hit', p.x, p.y);
      // Only clicks that cannot end the program or close the window.
      if (hit && hit.form === 'Form3' && /^BitBtn/.test(hit.name)) {
        t.diagnostic(`the ${what} of Form2 lies under Form3.${hit.name}; not clicked`);
        continue;
      }
      await s.clickAt(p.x, p.y);
      await s.frames(2);
      const snap = await s.snapshot();
      assert.equal(snap.forms.Form2.label, '1', `a click on Form2's ${what} changed its counter`);
      assert.equal(snap.forms.Form3.shown, true, `a click on Form2's ${what} closed Form3`);
      assert.equal(await s.probe('digest', 'Form2'), form2Picture, `a click on Form2's ${what} changed its picture`);
    }
    // Tab stays in the second window.
    for (let i = 0; i < 8; i++) {
      await s.press('Tab');
      assert.equal((await s.focused()).form, 'Form3', `Tab ${i + 1} left Form3`);
    }
  });
});

test('"Nulová počáteční rychlost" closes it, and it can be opened again and used', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    for (let round = 1; round <= 2; round++) {
      await s.openSecond();
      await s.click('Form3', 'ScrollBar1', 'right');
      await assertPicture(s, session.refs, 'Form3', 2);
      await s.closeSecond();
      await assertPicture(s, session.refs, 'Form2', 1);
      // The main window answers again.
      await s.click('Form2', 'ScrollBar1', 'right');
      await assertPicture(s, session.refs, 'Form2', 2);
    }
  });
});

test('its close box ends the showing: the main window has the keyboard and answers, and it opens again', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    for (let round = 1; round <= 2; round++) {
      await s.openSecond();
      const box = await s.page.evaluate(() => {
        const r = document.querySelector('[data-form="Form3"] .titlebar .close').getBoundingClientRect();
        return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
      });
      await s.clickAt(box.x, box.y);
      await s.until(() => window.__velmoraProbe.snapshot().forms.Form3.displayNone, null, 'Form3 to close');
      assert.equal((await s.focused()).form, 'Form2', 'the main window did not get the keyboard back');
      await s.click('Form2', 'ScrollBar1', 'right');
      await assertPicture(s, session.refs, 'Form2', 2);
      await setSteps(s, 'Form2', 1);
    }
  });
});
