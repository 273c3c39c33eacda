// Start-up: the states, the marks, the windows and their controls.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { HEIGHT, WIDTH, assertPicture, screenImage, useChromium, withPage } from './harness.mjs';

const session = useChromium();

test('it starts "loading", turns "running" with the first picture of one step', { timeout: 30_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    const p = await s.page.evaluate(() => {
      const q = window.__velmoraProbe;
      return { states: q.states, first: performance.getEntriesByName('velmora-first-picture').length, firstAt: q.firstPictureAt };
    });
    assert.deepEqual(p.states, ['loading', 'running']);
    assert.ok(p.first >= 1 || p.firstAt !== null, 'no velmora-first-picture mark');
    const snap = await s.snapshot();
    assert.deepEqual(
      { Form2: snap.forms.Form2.shown, Form3: snap.forms.Form3.displayNone, label: snap.forms.Form2.label, ended: snap.endedShown },
      { Form2: true, Form3: true, label: '1', ended: false });
    await assertPicture(s, session.refs, 'Form2', 1);
  });
});

// The second window and the extras are made once the first picture is on
// the screen and the browser is idle; here it never is, so the first input
// must finish the start itself. [what, the input, what it must bring]
const FIRST_INPUTS = [
  ['a click on BitBtn2', (s) => s.openSecond(),
    () => window.__velmoraProbe.snapshot().forms.Form3.shown && window.__velmoraProbe.text('Form3', 'Label1') === '1'],
  ['a right click on the picture', async (s) => {
    const r = await s.rect('Form2', 'Image1');
    await s.page.mouse.click(r.left + r.width / 2, r.top + r.height / 2, { button: 'right' });
  }, () => !!document.querySelector('.menu:not([hidden]) [role^=menuitem]')],
];

for (const [what, input, brought] of FIRST_INPUTS) {
  test(`${what} before the start is finished finds the start done`, { timeout: 30_000 }, async (t) => {
    await withPage(session.browser, t, async (s) => {
      const before = await s.snapshot();
      assert.deepEqual({ state: before.state, Form3: before.forms.Form3.exists, menus: await s.page.$$eval('.menu', (m) => m.length) },
        { state: 'loading', Form3: false, menus: 0 });
      await input(s);
      await s.until(brought, null, `what ${what} brings`);
      assert.equal((await s.snapshot()).state, 'running');
    }, { init: 'window.requestIdleCallback = () => 0;', running: false });
  });
}

// [window, control, element, text]
const CONTROLS = [
  ['Form2', 'Image1', 'canvas', null],
  ['Form2', 'BitBtn1', 'button', 'Konec'],
  ['Form2', 'BitBtn2', 'button', 'Nenulová počáteční rychlost'],
  ['Form2', 'Button1', 'button', 'Zobrazit vzorec'],
  ['Form2', 'Label1', null, '1'],
  ['Form2', 'Label2', null, 'Orvendal 2008'],
  ['Form3', 'Image1', 'canvas', null],
  ['Form3', 'BitBtn1', 'button', 'Konec'],
  ['Form3', 'BitBtn2', 'button', 'Nulová počáteční rychlost'],
  ['Form3', 'Button1', 'button', 'Zobrazit vzorec'],
  ['Form3', 'Label1', null, '1'],
  ['Form3', 'Label2', null, 'Orvendal 2008'],
];

test('both windows have their controls, captions and canvas size', { timeout: 30_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    for (const form of ['Form2', 'Form3']) {
      // The second window is checked as the user first sees it.
      if (form === 'Form3') await s.openSecond();
      for (const [f, name, tag, text] of CONTROLS.filter((c) => c[0] === form)) {
        const what = `${f}.${name}`;
        const got = await s.probe('tag', f, name);
        assert.ok(got, `${what} is missing`);
        if (tag) assert.equal(got, tag, what);
        if (text !== null) assert.equal(await s.probe('text', f, name), text, what);
      }
      assert.deepEqual(await s.probe('canvasSize', form), { width: WIDTH, height: HEIGHT }, `${form}.Image1`);
      for (const part of ['left', 'right', 'track', 'thumb'])
        assert.ok(await s.page.evaluate((f, p) => !!document.querySelector(
          `[data-form="${f}"] [data-name="ScrollBar1"] [data-part="${p}"]`), form, part), `${form} scroll bar ${part}`);
    }
  });
});

// The Quit buttons' pictogram, a red cross, as the screen shows it: its fill
// and its outline in their own colours, and nothing of it white.
const QUIT_GLYPH = { fill: [224, 0, 0], outline: [128, 0, 0] };

// The colours of a box of the screen, with their pixel counts.
async function screenColours(s, box) {
  const { data } = await screenImage(s, box);
  const counts = new Map();
  for (let k = 0; k < data.length; k += 4) {
    const key = `${data[k]},${data[k + 1]},${data[k + 2]}`;
    counts.set(key, (counts.get(key) ?? 0) + 1);
  }
  return counts;
}

test('the Quit buttons show their pictogram in its own colours', { timeout: 30_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    for (const form of ['Form2', 'Form3']) {
      if (form === 'Form3') await s.openSecond();
      const colours = await screenColours(s, await s.rect(form, 'BitBtn1'));
      for (const [part, rgb] of Object.entries(QUIT_GLYPH)) {
        assert.ok(colours.get(rgb.join(',')) > 0, `${form}.BitBtn1 shows no pixel of the cross's ${part} ${rgb}`);
      }
      assert.equal(colours.get('255,255,255'), undefined, `${form}.BitBtn1 shows white`);
    }
  });
});
