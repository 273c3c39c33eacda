// Playing the steps in the page: "Přehrát" in the picture's menu, and P,
// Space and the round button in the presentation view, grow the count to
// 200 and stop; the same key pauses and resumes, any other ends the run; a
// reduced-motion browser gets a few jumps; the live region says the count
// once, at the stop. The page's clock is the browser's virtual time,
// paused and advanced by set amounts, so nothing here waits on the machine.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useChromium, withPage } from './harness.mjs';

const session = useChromium();
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// The page's clock, stopped until passed on by `budget` milliseconds.
async function stoppedClock(s) {
  const cdp = await s.page.createCDPSession();
  await cdp.send('Emulation.setVirtualTimePolicy', { policy: 'pause' });
  return {
    pass: (budget) => new Promise((resolve, reject) => {
      cdp.once('Emulation.virtualTimeBudgetExpired', resolve);
      cdp.send('Emulation.setVirtualTimePolicy', { policy: 'advance', budget }).catch(reject);
    }),
    release: async () => {
      await cdp.send('Emulation.setVirtualTimePolicy', { policy: 'advance' });
      await cdp.detach();
    },
  };
}

const steps = async (s) => Number(await s.label('Form2'));

// The menu opens by Shift+F10 and its item is chosen by Enter: keys reach
// the page while its clock stands still.
async function choosePlay(s) {
  await s.page.keyboard.down('Shift');
  await s.page.keyboard.press('F10');
  await s.page.keyboard.up('Shift');
  const found = await s.page.evaluate(() => {
    const items = document.querySelectorAll('.menu:not([hidden]) [role^=menuitem]');
    const item = [...items].find((i) => i.textContent.startsWith('Přehrát'));
    if (item) item.focus();
    return !!item;
  });
  assert.ok(found, 'no menu item Přehrát');
  await s.page.keyboard.press('Enter');
}

// What the live region says, each time it says something new.
const listen = (s) => s.page.evaluate(() => {
  window.__spoken = [];
  new MutationObserver(() => {
    const region = document.getElementById('velmora-live');
    const said = region ? region.textContent : '';
    if (said && said !== window.__spoken.at(-1)) window.__spoken.push(said);
  }).observe(document.body, { subtree: true, childList: true, characterData: true });
});
const spoken = (s) => s.page.evaluate(() => window.__spoken);
const described = (s) => s.page.$eval('[data-form="Form2"] [data-name="Image1"]',
                                      (image) => image.getAttribute('aria-description'));

test('a played run reaches 200 at its pace, is said once at the end, and a key stops the next', { timeout: 120_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    await s.focusOn('Form2', 'ScrollBar1');
    await listen(s);
    const clock = await stoppedClock(s);
    await choosePlay(s);
    await clock.pass(300);
    assert.equal(await steps(s), 1, 'the first step came before 0.4 s');
    await clock.pass(200);
    assert.equal(await steps(s), 2);
    await clock.pass(4000);
    assert.ok(await steps(s) <= 11, 'the first ten steps went faster than 0.4 s each');
    assert.deepEqual(await spoken(s), [], 'the live region spoke while playing');
    await clock.pass(16_000);
    assert.equal(await steps(s), 200);
    await clock.pass(1000);
    const end = await spoken(s);
    assert.equal(end.length, 1, `said ${JSON.stringify(end)}`);
    assert.equal(end[0], await described(s));
    assert.match(end[0], /200/);

    // From the end a run starts again at 1; the scroll bar's key ends it.
    await choosePlay(s);
    await s.focusOn('Form2', 'ScrollBar1');
    assert.equal(await steps(s), 1);
    await clock.pass(950);
    assert.equal(await steps(s), 3);
    await s.page.keyboard.press('ArrowRight');
    assert.equal(await steps(s), 4);
    await clock.pass(5000);
    assert.equal(await steps(s), 4, 'the run went on after a key');
    await clock.release();
  });
});

test('P and Space pause and resume in the presentation view; Escape ends the run', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    await s.focusOn('Form2', 'ScrollBar1');
    await s.page.keyboard.press('F11');
    await s.until(() => !!document.getElementById('velmora-presentation'), null, 'the presentation view');
    const caption = () => s.page.$eval('#velmora-presentation .caption', (c) => c.textContent);
    const clock = await stoppedClock(s);
    await s.page.keyboard.press('p');
    await clock.pass(500);
    assert.equal(await caption(), 'n = 2');
    await s.page.keyboard.press(' ');
    await clock.pass(5000);
    assert.equal(await caption(), 'n = 2', 'a paused run went on');
    await s.page.keyboard.press('p');
    await clock.pass(500);
    assert.equal(await caption(), 'n = 3');
    await s.page.keyboard.press('Escape');
    await clock.pass(5000);
    assert.equal(await steps(s), 3, 'the run went on after Escape');
    await clock.release();
  });
});

test('with reduced motion the count jumps through the powers of two', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    await s.page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
    const clock = await stoppedClock(s);
    await choosePlay(s);
    const seen = [await steps(s)];
    while (seen.at(-1) < 200 && seen.length < 20) {
      await clock.pass(1000);
      seen.push(await steps(s));
    }
    assert.deepEqual(seen, [1, 2, 4, 8, 16, 32, 64, 128, 200]);
    await clock.release();
  });
});

// On a touch screen the view's round button in the top left corner plays
// and pauses, and shows which it does.
test('on a phone the presentation view plays by its round button', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    await s.page.keyboard.press('F11');
    await s.until(() => !!document.getElementById('velmora-presentation'), null, 'the presentation view');
    const button = () => s.page.$eval('#velmora-presentation .play', (b) => {
      const r = b.getBoundingClientRect();
      return { text: b.textContent, label: b.getAttribute('aria-label'), left: r.left, top: r.top,
               width: r.width, height: r.height };
    });
    assert.deepEqual(await button(),
                     { text: '\u25B6', label: 'Přehrát', left: 8, top: 8, width: 44, height: 44 });
    const touch = await s.page.createCDPSession();
    const tap = async () => {
      await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: 30, y: 30 }] });
      await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    };
    // A touch is not delivered while the page's clock stands still: the
    // clock stops right after the tap, before the first step is due.
    await tap();
    const clock = await stoppedClock(s);
    const caption = () => s.page.$eval('#velmora-presentation .caption', (c) => c.textContent);
    assert.equal((await button()).text, '\u275A\u275A');
    assert.equal((await button()).label, 'Pozastavit');
    assert.equal(await caption(), 'n = 1', 'the button\'s tap was a step as well');
    await clock.pass(2000);
    assert.match(await caption(), /^n = [4-6]$/);
    await clock.release();
    if (process.env.VELMORA_PLAY_SCREENSHOT) {
      await s.page.screenshot({ path: process.env.VELMORA_PLAY_SCREENSHOT });
    }
    await tap();
    await touch.detach();
    await s.until(() => document.querySelector('#velmora-presentation .play').textContent === '\u25B6',
                  null, 'the play sign after a pause');
  }, { viewport: PHONE });
});
