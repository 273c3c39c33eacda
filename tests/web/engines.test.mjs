// The core flows on Chromium, Firefox ESR and WebKit, with real mouse, keys
// and fingers through each engine's automation (engines.mjs): start, steps
// by keys, arrows, track and thumb, the formula, the second window, Konec
// and start again, the picture's sound, a task's question answered; every picture and sound against
// velmora-render's, and no page error, console error or foreign request.
// One fresh page a flow group.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { MAX_STEPS, References, pageMissing, renderedSound } from './harness.mjs';
import { ENGINES, poll } from './engines.mjs';

const centre = (r) => ({ x: r.left + r.width / 2, y: r.top + r.height / 2 });

const refs = new References();
refs.want([['main', 1, false], ['main', 2, false], ['main', 1, true], ['main', MAX_STEPS, false],
  ['main', MAX_STEPS, true], ['second', 1, false], ['second', 2, false], ['main', 3, false]]);
after(() => refs.cleanup());

// The driver's page once it runs; Czech by its address, the same in every
// engine whatever the browser's language.
async function openRunning(d) {
  await d.open('?lang=cs');
  await poll(d, () => d.probe('snapshot'), (s) => s.state === 'running', 'data-state "running"');
}

const label = async (d, form) => (await d.probe('snapshot')).forms[form].label;

async function box(d, form, name, part) {
  const r = await d.probe('rect', form, name, part);
  const what = `${form}.${name}${part ? '/' + part : ''}`;
  if (!r || r.width <= 0 || r.height <= 0) throw new Error(`${what} has no box`);
  const p = centre(r);
  const hit = await d.probe('hit', p.x, p.y);
  if (!hit || hit.form !== form || hit.name !== name || (part && hit.part !== part))
    throw new Error(`the middle of ${what} lies on ${JSON.stringify(hit)}`);
  return { ...r, ...p };
}

// Label1 reads n once a picture is marked after `seen`, and the canvas is
// velmora-render's for n.
async function expectPicture(d, form, n, seen, formula = false) {
  const r = await d.probe('settle', form, n, seen, 10_000);
  if (r.timeout) throw new Error(`${d.name}: ${form} never showed ${n} step(s) with a new picture: ${JSON.stringify(r.snapshot)}`);
  const want = await refs.digest(form === 'Form2' ? 'main' : 'second', n, formula);
  assert.equal(r.digest, want, `${d.name}: ${form} at ${n}${formula ? ' with the formula' : ''} differs from velmora-render's`);
}

// An input, then the picture it must lead to.
async function step(d, form, n, input, formula = false) {
  const seen = (await d.probe('snapshot')).pictures;
  await input();
  await expectPicture(d, form, n, seen, formula);
}

async function focusScrollBar(d, form) {
  for (let i = 0; i <= 5; i++) {
    const f = (await d.probe('snapshot')).focus;
    if (f.form === form && f.name === 'ScrollBar1') return;
    await d.press('Tab');
  }
  throw new Error(`${d.name}: Tab never reached ${form}.ScrollBar1`);
}

// The track's free length right of the thumb, checked to lie on the track.
async function trackRight(d, form) {
  const [thumb, right] = await Promise.all([box(d, form, 'ScrollBar1', 'thumb'), box(d, form, 'ScrollBar1', 'right')]);
  const p = { x: (thumb.right + right.left) / 2, y: thumb.y };
  const hit = await d.probe('hit', p.x, p.y);
  assert.equal(hit && hit.part, 'track', `${d.name}: (${p.x}, ${p.y}) lies on ${JSON.stringify(hit)}`);
  return { p, thumb, end: { x: right.left + 40, y: thumb.y } };
}

function assertClean(d) {
  assert.deepEqual(d.problems(), [], `${d.name}: page errors, console errors or requests`);
}

// A folder to keep each engine's screenshot in, for a look by eye.
const SHOTS = process.env.VELMORA_ENGINE_SHOTS;

for (const [engine, launch] of ENGINES) {
  describe(engine, () => {
    let d;
    before(async () => {
      const missing = pageMissing();
      if (missing) throw new Error(missing);
      d = await launch();
    }, { timeout: 60_000 });
    after(async () => { await d?.close(); }, { timeout: 30_000 });

    test('starts, and steps by keys, arrows, track and thumb, with the formula', { timeout: 90_000 }, async () => {
      await openRunning(d);
      await expectPicture(d, 'Form2', 1, null);
      await focusScrollBar(d, 'Form2');
      await step(d, 'Form2', 2, () => d.press('ArrowRight'));
      await step(d, 'Form2', MAX_STEPS, () => d.press('End'));
      await step(d, 'Form2', 1, () => d.press('Home'));
      const arrows = { left: await box(d, 'Form2', 'ScrollBar1', 'left'), right: await box(d, 'Form2', 'ScrollBar1', 'right') };
      await step(d, 'Form2', 2, () => d.click(arrows.right.x, arrows.right.y));
      assert.equal(await d.probe('lastPointer'), 'mouse', `${engine}: the click came as another pointer`);
      await step(d, 'Form2', 1, () => d.click(arrows.left.x, arrows.left.y));
      const track = await trackRight(d, 'Form2');
      await step(d, 'Form2', 2, () => d.click(track.p.x, track.p.y));
      // The thumb dragged past the right arrow ends at the last step.
      const thumb = await box(d, 'Form2', 'ScrollBar1', 'thumb');
      await step(d, 'Form2', MAX_STEPS, () => d.drag(thumb, { x: track.end.x, y: thumb.y }, 12));
      const button = await box(d, 'Form2', 'Button1');
      await step(d, 'Form2', MAX_STEPS, () => d.click(button.x, button.y), true);
      if (SHOTS) fs.writeFileSync(path.join(SHOTS, `${engine}-main-200-formula.png`), await d.screenshot());
      assertClean(d);
    });

    test('the second window opens modally, steps, and closes', { timeout: 90_000 }, async () => {
      await openRunning(d);
      const open = await box(d, 'Form2', 'BitBtn2');
      assert.equal(await d.probe('text', 'Form2', 'BitBtn2'), 'Nenulová počáteční rychlost');
      await step(d, 'Form3', 1, () => d.click(open.x, open.y));
      // Modal: the main window's arrow lies under the second window, and
      // Tab and the keys stay in it.
      const hidden = await d.probe('hit', open.x, open.y);
      assert.equal(hidden && hidden.form, 'Form3', `${engine}: Form2's button is not covered`);
      await focusScrollBar(d, 'Form3');
      await step(d, 'Form3', 2, () => d.press('ArrowRight'));
      // In a frame, Tab past the last control leaves the frame for the
      // course page; it never reaches the main window.
      for (let i = 0; i < 5; i++) {
        await d.press('Tab');
        const at = (await d.probe('snapshot')).focus.form;
        if (d.framed) assert.notEqual(at, 'Form2', `${engine}: Tab ${i + 1} reached Form2`);
        else assert.equal(at, 'Form3', `${engine}: Tab ${i + 1} left Form3`);
      }
      assert.equal(await label(d, 'Form2'), '1', `${engine}: the main window changed under the second`);
      const close = await box(d, 'Form3', 'BitBtn2');
      assert.equal(await d.probe('text', 'Form3', 'BitBtn2'), 'Nulová počáteční rychlost');
      await d.click(close.x, close.y);
      await poll(d, () => d.probe('snapshot'), (s) => s.forms.Form3.displayNone && s.forms.Form2.shown, 'Form3 to close');
      const arrow = await box(d, 'Form2', 'ScrollBar1', 'right');
      await step(d, 'Form2', 2, () => d.click(arrow.x, arrow.y));
      assertClean(d);
    });

    test('Konec ends, and "Spustit znovu" starts again at one step', { timeout: 90_000 }, async () => {
      await openRunning(d);
      const arrow = await box(d, 'Form2', 'ScrollBar1', 'right');
      await step(d, 'Form2', 2, () => d.click(arrow.x, arrow.y));
      const konec = await box(d, 'Form2', 'BitBtn1');
      await d.click(konec.x, konec.y);
      const ended = await poll(d, () => d.probe('snapshot'), (s) => s.state === 'ended', 'data-state "ended"');
      assert.deepEqual({ Form2: ended.forms.Form2.displayNone, restart: ended.restartShown }, { Form2: true, restart: true });
      const restart = centre(await d.probe('pageRect', 'restart'));
      assert.equal((await d.probe('hit', restart.x, restart.y)).velmora, 'restart');
      await d.click(restart.x, restart.y);
      await poll(d, () => d.probe('snapshot'), (s) => s.state === 'running', 'data-state "running" again');
      await expectPicture(d, 'Form2', 1, null);
      assertClean(d);
    });

    test('a click on Zvuk plays each picture through Web Audio as velmora-render writes it', { timeout: 90_000 }, async () => {
      await openRunning(d);
      assert.ok(await d.probe('openMenu', 'Form2'), `${engine}: the picture's menu did not open`);
      const item = await d.probe('menuItem', 'Zvuk');
      assert.equal(item && item.checked, 'false', `${engine}: no unchecked Zvuk in the menu`);
      await d.click(item.left + item.width / 2, item.top + item.height / 2);
      await poll(d, () => d.probe('said'), (said) => said === 'Zvuk zapnut', 'the live region to say "Zvuk zapnut"');
      const arrow = await box(d, 'Form2', 'ScrollBar1', 'right');
      await step(d, 'Form2', 2, () => d.click(arrow.x, arrow.y));
      await poll(d, () => d.probe('soundCount'), (count) => count === 2, 'the sounds of 1 and 2 steps');
      const sounds = [await d.probe('sound', 0, 50), await d.probe('sound', 1, 50)];
      sounds.forEach((sound, k) => {
        const wav = renderedSound('--steps', String(k + 1));
        assert.deepEqual({ rate: sound.rate, length: sound.length }, { rate: wav.rate, length: wav.samples.length },
                         `${engine}: the sound of ${k + 1} step(s)`);
        const worst = Math.max(...sound.samples.map((x, i) => Math.abs(x - wav.samples[50 * i])));
        assert.ok(worst <= 1 / 32767, `${engine}: the sound of ${k + 1} step(s) differs by ${worst}`);
      });
      assertClean(d);
    });

    test('a task link poses its question; a right answer, then the results line', { timeout: 90_000 }, async () => {
      await d.open('?lang=cs&task=sum:5');
      const text = (name) => d.probe('text', 'TaskForm', name);
      await poll(d, () => text('ProgressLabel'), (t) => t === 'Otázka 1 z 1', 'the task panel');
      const field = await box(d, 'TaskForm', 'AnswerEdit');
      await d.click(field.x, field.y);
      for (const key of ['1', '5', 'Enter']) await d.press(key);
      await poll(d, () => text('VerdictLabel'), (t) => t === 'Správně.', 'the verdict');
      const next = await box(d, 'TaskForm', 'NextButton');
      await d.click(next.x, next.y);
      await poll(d, () => text('ProgressLabel'), (t) => t === 'Správně 1 z 1', 'the results line');
      assertClean(d);
    });

    test('a finger taps the formula button and drags the thumb', { timeout: 90_000 }, async (t) => {
      if (d.touchless) { t.skip(d.touchless); return; }
      await openRunning(d);
      const button = await box(d, 'Form2', 'Button1');
      await step(d, 'Form2', 1, () => d.tap(button.x, button.y), true);
      assert.equal(await d.probe('lastPointer'), 'touch', `${engine}: the tap came as another pointer`);
      // Right of the thumb's middle: touch adjustment takes the very middle
      // of the narrow thumb for the arrow beside it.
      const thumb = await box(d, 'Form2', 'ScrollBar1', 'thumb');
      const from = { x: thumb.left + thumb.width * 0.75, y: thumb.y };
      const { end } = await trackRight(d, 'Form2');
      // A new step count takes the formula away.
      await step(d, 'Form2', MAX_STEPS, () => d.touchDrag(from, { x: end.x, y: from.y }, 12));
      assert.equal(await d.probe('lastPointer'), 'touch', `${engine}: the drag came as another pointer`);
      assertClean(d);
    });
  });
}
