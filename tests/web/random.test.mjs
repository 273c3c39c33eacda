// Randomized use of the page with real input: clicks, drags, keys, the
// wheel, touch, the picture's menu, typing in the companion, the end and the
// restart, on whatever the page shows at the moment. After every event the
// pictures equal velmora-render's for the state the page reports, the second
// window is modal, the focus is in a window that takes input, the companion's
// fields are marked as their numbers deserve, and the page made no error and
// no request. A failure prints its seed and a shrunk event list.
//
// VELMORA_RANDOM_EVENTS (2000) and VELMORA_RANDOM_SEED set the run: a held
// seed unless one is given, so that the suite's run is the same every time;
// "new" draws one; VELMORA_RANDOM_REPLAY replays a printed list (JSON);
// VELMORA_RANDOM_SHRINK_SECONDS (240) bounds the shrinking.
// VELMORA_RANDOM_ENGINE names the engines, with commas (Chromium, Firefox,
// WebKit; "all" for the three; Chromium unless given). Every engine plays
// the same events from a seed; what an engine's automation cannot make (a
// finger on WebKit) is skipped there and counted.
import assert from 'node:assert/strict';
import { randomInt } from 'node:crypto';
import { after, before, describe, test } from 'node:test';
import { pageMissing } from './harness.mjs';
import { RANDOM_ENGINES } from './random_engines.mjs';
import { describe as describeEvent } from './random_events.mjs';
import { unableOf } from './random_play.mjs';
import { RenderedDigests, runEvents, shrink } from './random_run.mjs';

const EVENTS = Number(process.env.VELMORA_RANDOM_EVENTS || 2000);
const HELD_SEED = 20261215;
const SEED = process.env.VELMORA_RANDOM_SEED === 'new' ? randomInt(2 ** 32)
  : process.env.VELMORA_RANDOM_SEED ? Number(process.env.VELMORA_RANDOM_SEED) >>> 0 : HELD_SEED;
const REPLAY = process.env.VELMORA_RANDOM_REPLAY ? JSON.parse(process.env.VELMORA_RANDOM_REPLAY) : null;
const SHRINK_SECONDS = Number(process.env.VELMORA_RANDOM_SHRINK_SECONDS || 240);
const ENGINE = process.env.VELMORA_RANDOM_ENGINE || 'Chromium';
const ENGINES = ENGINE === 'all' ? Object.keys(RANDOM_ENGINES) : ENGINE.split(',');
for (const name of ENGINES) {
  if (!RANDOM_ENGINES[name]) throw new Error(`VELMORA_RANDOM_ENGINE: no engine ${name} (${Object.keys(RANDOM_ENGINES)}, all)`);
}

let refs;
before(() => {
  const missing = pageMissing();
  if (missing) throw new Error(missing);
  refs = new RenderedDigests();
});
after(() => refs?.cleanup());

const listing = (events) => events.map((e, k) => `  ${String(k + 1).padStart(4)}. ${describeEvent(e)}`).join('\n');

async function report(engine, played, failure, origin) {
  const small = await shrink(engine, refs, played, failure, SHRINK_SECONDS);
  assert.fail(`${origin}: event ${failure.index + 1} (${describeEvent(played[failure.index])}) failed:\n` +
    `${failure.message}\n` +
    `shrunk in ${small.runs} replays${small.complete ? '' : ' (time ran out)'} to ${small.events.length} events, ` +
    `failing with:\n${small.failure.message}\n${listing(small.events)}\n` +
    `VELMORA_RANDOM_REPLAY='${JSON.stringify(small.events)}' replays it`);
}

// Faults that random runs found in the page, each as the events that
// showed it; they replay with every check of a run.
const at = (form, name, more = {}) => ({ form, name, fx: 0.5, fy: 0.5, ...more });
const FOUND = [
  ['a right click on the picture keeps the focus in the window, where the menu gives it back',
    [{ k: 'menu', ...at('Form2') }, { k: 'item', index: 1, via: 'click' }]],
  ['a click on a title bar or a label keeps the focus in the window',
    [{ k: 'click', ...at('Form2', 'title') }, { k: 'click', ...at('Form2', 'Label1') }]],
  ['the companion closed with the focus in it gives the focus to the main window',
    [{ k: 'menu', ...at('Form2') }, { k: 'item', index: 4, via: 'click' }, { k: 'key', key: 'F6', shift: false },
     { k: 'click', ...at('CompanionForm', 'close') }]],
  ['a press on the companion while the second window is modal leaves the focus in the second',
    [{ k: 'menu', ...at('Form2') }, { k: 'item', index: 4, via: 'click' }, { k: 'click', ...at('Form2', 'BitBtn2') },
     { k: 'click', ...at('CompanionForm', 'title') }]],
  ['the close button takes no focus, for F6 to bring back and Space to press',
    [{ k: 'menu', ...at('Form2') }, { k: 'item', index: 4, via: 'click' }, { k: 'click', ...at('CompanionForm', 'close') },
     { k: 'menu', ...at('Form2') }, { k: 'item', index: 4, via: 'click' }, { k: 'key', key: 'F6', shift: false },
     { k: 'key', key: ' ', shift: false }]],
  ['the menu opened again while open gives the focus back where it was first opened from',
    [{ k: 'key', key: 'ContextMenu', shift: false }, { k: 'key', key: 'F10', shift: true },
     { k: 'item', index: 2, via: 'click' }]],
  ['a finger dragging over the blocked main window does not take the browser back a page',
    [{ k: 'tap', form: 'Form2', name: 'BitBtn2', fx: 0.8676, fy: 0.6741 },
     { k: 'touchdrag', form: 'Form3', name: 'title', dx: -112, dy: -33 },
     { k: 'key', key: 'Tab', shift: false },
     { k: 'click', form: 'Form2', name: 'title', fx: 0.6889, fy: 0.3881 },
     { k: 'touchdrag', form: 'Form2', name: 'ScrollBar1', part: 'thumb', to: 0.7869 }]],
  ['a window partly below the view keeps its place when its field below takes the focus',
    [{ k: 'menu', ...at('Form2') }, { k: 'item', index: 4, via: 'click' },
     { k: 'drag', form: 'CompanionForm', name: 'title', dx: 0, dy: 420 },
     { k: 'click', ...at('Form2', 'Button1') }, { k: 'click', ...at('CompanionForm', 'close') }]],
  ['a right click on the open menu keeps the focus in it, to go back where the menu was opened from',
    [{ k: 'key', key: 'Tab', shift: false }, { k: 'menu', form: 'Form2', fx: 0.3, fy: 0.3 },
     { k: 'menu', form: 'Form2', fx: 0.305, fy: 0.3032 }, { k: 'item', index: 0, via: 'click' }]],
  ['F11 behind the save dialog opens no presentation view over it, and Esc closes the dialog',
    [{ k: 'menu', ...at('Form2') }, { k: 'item', index: 8, via: 'click' }, { k: 'key', key: 'F11', shift: false },
     { k: 'key', key: 'Escape', shift: false }]],
];

const budget = (REPLAY ? REPLAY.length : EVENTS) * 250 + SHRINK_SECONDS * 1000 + 120_000;

for (const name of ENGINES) {
  describe(name, () => {
    let engine;
    before(async () => { engine = await RANDOM_ENGINES[name](); }, { timeout: 60_000 });
    after(async () => { await engine?.close(); }, { timeout: 30_000 });

    // A case that needs an act this engine's input cannot make is another
    // case there: skipped.
    for (const [found, events] of FOUND) {
      test(found, { timeout: 60_000 }, async (t) => {
        const act = events.map((e) => unableOf(engine.cannot, e)).find(Boolean);
        if (act) { t.skip(`${name} cannot make ${act}: ${engine.cannot[act]}`); return; }
        const { failure } = await runEvents(engine, refs, { events });
        if (failure) assert.fail(`event ${failure.index + 1} (${describeEvent(events[failure.index])}): ${failure.message}`);
      });
    }

    test(REPLAY ? `replay of ${REPLAY.length} events` : `${EVENTS} random events from seed ${SEED}`,
      { timeout: budget }, async (t) => {
        const again = `VELMORA_RANDOM_ENGINE=${name} VELMORA_RANDOM_SEED=${SEED}`;
        t.diagnostic(REPLAY ? 'replaying VELMORA_RANDOM_REPLAY' : `seed ${SEED} (${again} replays it)`);
        const start = Date.now();
        // Said at once too: a long run that is stopped still leaves its seed.
        console.log(REPLAY ? `random (${name}): replaying ${REPLAY.length} events`
          : `random (${name}): seed ${SEED}, ${EVENTS} events`);
        const progress = (n) => console.log(`random (${name}): ${n} events, ` +
          `${(n / ((Date.now() - start) / 1000)).toFixed(1)} events/s`);
        const { played, failure, skipped } = await runEvents(engine, refs,
          REPLAY ? { events: REPLAY } : { seed: SEED, count: EVENTS, progress });
        const seconds = (Date.now() - start) / 1000;
        t.diagnostic(`${played.length} events in ${seconds.toFixed(1)} s: ${(played.length / seconds).toFixed(1)} events/s`);
        const acts = Object.entries(skipped);
        if (acts.length) t.diagnostic(`${name} skipped ${acts.map(([act, { n, why }]) => `${n} × ${act} (${why})`).join('; ')}`);
        if (failure) await report(engine, played, failure, REPLAY ? `${name}, replay` : `${name}, seed ${SEED}`);
      });
  });
}
