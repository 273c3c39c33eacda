// A randomized run of the page: events generated from a seed (or given, to
// replay), played in a fresh page of one engine (random_engines.mjs), every
// one followed by the checks; the
// pictures are compared with velmora-render's as its renders come, and a
// failure is shrunk by replaying shorter event lists.
import { execFile } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { parsePpm, renderPath, rgbToRgba } from './harness.mjs';
import { check, newModel, remember, SUMS } from './random_checks.mjs';
import { mulberry32, nextEvent } from './random_events.mjs';
import { Player } from './random_play.mjs';
import { observe, wordDigest } from './random_view.mjs';

// velmora-render's digests by its arguments, rendered two at a time into the
// run's shared folder (VELMORA_REF_CACHE) or one of this process's.
export class RenderedDigests {
  constructor() {
    this.own = !process.env.VELMORA_REF_CACHE;
    this.dir = process.env.VELMORA_REF_CACHE || fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-random-refs-'));
    this.known = new Map();
    this.queue = [];
    this.running = 0;
  }

  digest(args) {
    const key = args.join(' ');
    if (!this.known.has(key)) {
      const job = new Promise((resolve, reject) => this.queue.push(() => this.render(args).then(resolve, reject)));
      job.catch(() => {});
      this.known.set(key, job);
      this.pump();
    }
    return this.known.get(key);
  }

  pump() {
    while (this.running < 2 && this.queue.length) {
      this.running++;
      this.queue.shift()().finally(() => { this.running--; this.pump(); });
    }
  }

  async render(args) {
    const file = path.join(this.dir, 'random' + args.join('').replace(/[^a-z0-9]/gi, '_') + '.ppm');
    if (!fs.existsSync(file)) {
      const tmp = `${file}.${process.pid}.tmp.ppm`;
      // A build beside the tests may be rewriting the program: wait for it.
      for (let attempt = 1; ; attempt++) {
        const err = await new Promise((resolve) => execFile(renderPath, [...args, '-o', tmp], (e) => resolve(e)));
        if (!err) break;
        if (!['ETXTBSY', 'ENOENT', 'EACCES'].includes(err.code) || attempt >= 30)
          throw new Error(`${renderPath} ${args.join(' ')}: ${err.message}`);
        await new Promise((r) => setTimeout(r, 1000));
      }
      fs.renameSync(tmp, file);
    }
    return wordDigest(rgbToRgba(parsePpm(fs.readFileSync(file)).rgb));
  }

  cleanup() { if (this.own) fs.rmSync(this.dir, { recursive: true, force: true }); }
}

// The model learns what the user chose.
function learn(model, effects) {
  if (effects.restarted) return newModel();
  if (effects.chosen) {
    const { form, index } = effects.chosen;
    if (index < SUMS.length) model.sum[form] = SUMS[index];
    else if (index === SUMS.length) model.companion = !model.companion;
  }
  if (effects.companionClosed) model.companion = false;
  return model;
}

// Plays `events`, or `count` events from `seed`; stops at the first failure
// ({index, message}). Returns the events played, the failure, if any, and
// the events skipped by the act the engine's input cannot make. `progress`
// hears the count every 1000 events.
export async function runEvents(engine, refs, { events = null, seed = 0, count = 0, progress = null } = {}) {
  const s = await engine.open();
  const player = new Player(s);
  const random = mulberry32(seed);
  const played = [];
  let failure = null;
  const fail = (index, message) => { if (!failure || index < failure.index) failure = { index, message }; };
  const pending = [];
  let model = newModel();
  let seen = 0;
  const total = events ? events.length : count;
  try {
    let view = await observe(s);
    for (let i = 0; i < total && !failure; i++) {
      const e = events ? events[i] : nextEvent(random, view);
      played.push(e);
      const effects = await player.play(e, view);
      model = learn(model, effects);
      view = await observe(s);
      const result = check(view, model, effects);
      if (effects.noMenu) result.problems.push('a long press on the picture opened no menu');
      const problems = s.problems();
      result.problems.push(...problems.slice(seen));
      seen = problems.length;
      if (result.problems.length) fail(i, result.problems.join('\n'));
      remember(view, model);
      if (progress && (i + 1) % 1000 === 0) progress(i + 1);
      for (const p of result.pictures) {
        pending.push(refs.digest(p.args).then((want) => {
          if (want !== p.digest) fail(i, `${p.where}: the canvas digests ${p.digest}, velmora-render ${p.args.join(' ')} ${want}`);
        }));
      }
    }
    await Promise.all(pending);
  } catch (err) {
    const left = await s.left().catch(() => null);
    fail(played.length - 1, left ? `the page was left for ${left}` : `the run broke: ${err.stack || err}`);
  } finally {
    await s.close();
  }
  return { played: failure ? played.slice(0, failure.index + 1) : played, failure, skipped: player.skipped };
}

// A failure's kind, without its numbers and texts, so that shrinking keeps to it.
const kindOf = (message) => message.split('\n')[0].replace(/"[^"]*"|[0-9a-f]{8}|\d+(\.\d+)?/g, '#');

// Delta debugging over the event list until no single chunk can go, or the
// time is up; each candidate replays in a fresh page.
export async function shrink(engine, refs, events, failure, seconds) {
  const deadline = Date.now() + seconds * 1000;
  const kind = kindOf(failure.message);
  let list = events;
  let last = failure;
  let runs = 0;
  let n = 2;
  while (list.length >= 2) {
    const size = Math.ceil(list.length / n);
    let reduced = false;
    for (let start = 0; start < list.length && Date.now() < deadline; start += size) {
      const candidate = [...list.slice(0, start), ...list.slice(start + size)];
      runs++;
      const r = await runEvents(engine, refs, { events: candidate });
      if (r.failure && kindOf(r.failure.message) === kind) {
        list = r.played;
        last = r.failure;
        n = Math.max(n - 1, 2);
        reduced = true;
        break;
      }
    }
    if (Date.now() >= deadline) return { events: list, failure: last, runs, complete: false };
    if (!reduced) {
      if (n >= list.length) break;
      n = Math.min(list.length, n * 2);
    }
  }
  return { events: list, failure: last, runs, complete: true };
}
