// The page inside a course page's frame: it fits a frame of 800 x 600, its
// keys act only while it has the keyboard, Tab passes through it as one
// stop of the course page, and the presentation view takes the full screen
// where the frame allows it and fills the frame where it does not. The
// core flows in a frame are the engines' (engines.test.mjs).
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { PROBE, pageUrl, useChromium } from './harness.mjs';

const session = useChromium();
const FRAME = { width: 800, height: 600 };

// A course page around the page's frame, with a link before and after it;
// `allow` is what the frame's tag allows.
async function inCourse(t, allow, body) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-course-'));
  const file = path.join(folder, 'course.html');
  fs.writeFileSync(file, `<!DOCTYPE html><meta charset="utf-8"><title>Course</title>
<p><a href="#lesson" id="before">Before the lesson</a></p>
<iframe src="${pageUrl}" width="${FRAME.width}" height="${FRAME.height}" title="Velmora" ${allow}></iframe>
<p><a href="#lesson" id="after">After the lesson</a></p>`);
  const context = await session.browser.createBrowserContext();
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (e) => problems.push(`page error: ${e}`));
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console error: ${m.text()}`); });
  try {
    await page.setViewport({ width: 1000, height: 800 });
    await page.evaluateOnNewDocument(PROBE);
    await page.goto(pathToFileURL(file).href, { waitUntil: 'load' });
    const frame = await page.waitForFrame((f) => f.url().startsWith(pageUrl));
    await frame.waitForFunction(() => document.documentElement.dataset.state !== 'loading');
    const s = {
      page, frame,
      snapshot: () => frame.evaluate(() => window.__velmoraProbe.snapshot()),
      rect: (form, name, part) => frame.evaluate((f, n, p) => window.__velmoraProbe.rect(f, n, p), form, name, part),
      outer: () => page.$eval('iframe', (f) => {
        const r = f.getBoundingClientRect();
        return { x: r.left + f.clientLeft, y: r.top + f.clientTop };
      }),
      active: () => page.evaluate(() => document.activeElement.id || document.activeElement.tagName),
    };
    s.clickIn = async (r) => {
      const o = await s.outer();
      await page.mouse.click(o.x + r.left + r.width / 2, o.y + r.top + r.height / 2);
    };
    await body(s);
  } finally {
    await context.close();
    fs.rmSync(folder, { recursive: true, force: true });
  }
  assert.deepEqual(problems, []);
}

test('in an 800 x 600 frame the main window fits and keys act only while the frame has the keyboard', { timeout: 60_000 }, async (t) => {
  await inCourse(t, '', async (s) => {
    const main = await s.rect('Form2');
    assert.ok(main.left >= 0 && main.top >= 0 && main.right <= FRAME.width && main.bottom <= FRAME.height,
      `the main window lies at ${JSON.stringify(main)}`);
    // The course page keeps the keyboard: keys there reach nothing here,
    // not even Space, which would press "Konec" had the frame taken it.
    await s.page.focus('#before');
    for (const key of ['ArrowRight', 'End', 'Space', 'Enter']) await s.page.keyboard.press(key);
    const still = await s.snapshot();
    assert.equal(still.forms.Form2.label, '1');
    assert.equal(await s.frame.evaluate(() => document.documentElement.dataset.state), 'running');
    assert.equal(await s.active(), 'before');

    // Pressed, the frame takes the keyboard and its keys act.
    await s.clickIn(await s.rect('Form2', 'ScrollBar1', 'right'));
    await s.frame.waitForFunction(() => window.__velmoraProbe.snapshot().forms.Form2.label === '2');
    await s.page.keyboard.press('ArrowRight');
    await s.frame.waitForFunction(() => window.__velmoraProbe.snapshot().forms.Form2.label === '3');
  });
});

test('Tab passes through the frame as one stop of the course page, both ways', { timeout: 60_000 }, async (t) => {
  await inCourse(t, '', async (s) => {
    await s.page.focus('#before');
    await s.page.keyboard.press('Tab');
    const order = ['BitBtn1', 'BitBtn2', 'ScrollBar1', 'Button1'];
    const focus = async () => (await s.snapshot()).focus;
    // In at the first control of the main window's tab order, through the rest.
    for (const name of order) {
      assert.deepEqual(await focus(), { form: 'Form2', name });
      await s.page.keyboard.press('Tab');
    }
    assert.equal(await s.active(), 'after', 'Tab after the last control stays in the frame');
    // And back: Shift+Tab comes in at the last control and leaves before the first.
    await s.page.keyboard.down('Shift');
    await s.page.keyboard.press('Tab');
    for (const name of [...order].reverse()) {
      assert.deepEqual(await focus(), { form: 'Form2', name });
      await s.page.keyboard.press('Tab');
    }
    await s.page.keyboard.up('Shift');
    assert.equal(await s.active(), 'before', 'Shift+Tab before the first control stays in the frame');
  });
});

// The view's box in the frame, and whether it has the browser's full screen.
const presentation = (s) => s.frame.evaluate(() => {
  const view = document.getElementById('velmora-presentation');
  if (!view) return null;
  const r = view.getBoundingClientRect();
  return { width: r.width, height: r.height, full: document.fullscreenElement === view };
});

for (const [allow, full] of [['allow="fullscreen \'none\'"', false], ['allowfullscreen', true]]) {
  test(`F11 in a frame ${full ? 'allowed' : 'not allowed'} the full screen ${full ? 'takes it' : 'fills the frame'}`, { timeout: 60_000 }, async (t) => {
    await inCourse(t, allow, async (s) => {
      await s.clickIn(await s.rect('Form2', 'Image1'));
      await s.page.keyboard.press('F11');
      await s.frame.waitForFunction(() => !!document.getElementById('velmora-presentation'));
      if (full) await s.frame.waitForFunction(() => !!document.fullscreenElement);
      // A frame that does not allow the full screen never grants it later.
      else assert.equal(await s.frame.evaluate(() => document.fullscreenEnabled), false);
      const view = await presentation(s);
      assert.equal(view.full, full);
      if (!full) assert.deepEqual([view.width, view.height], [FRAME.width, FRAME.height]);
      await s.page.keyboard.press('ArrowRight');
      await s.frame.waitForFunction(() => window.__velmoraProbe.snapshot().forms.Form2.label === '2');
      await s.page.keyboard.press('Escape');
      await s.frame.waitForFunction(() => !document.getElementById('velmora-presentation'));
    });
  });
}
