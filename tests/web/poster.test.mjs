// The poster: until the program has started, the page shows its main window
// as a fresh start shows it, in the page's language, where the windows are
// one to one; the program's own window then takes its place exactly. Where
// they are not one to one there is no poster.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useChromium, withPage } from './harness.mjs';

const session = useChromium();

// Installed before the page's scripts. A window's look, element by element
// in document order: its tag, classes, box in the view, own text, and a
// canvas's pixels digested (the harness's probe).
const DESCRIBE = String.raw`window.__describeWindow = (root) => [root, ...root.querySelectorAll('*')].map((e) => {
  const r = e.getBoundingClientRect();
  const item = { tag: e.tagName, classes: [...e.classList].filter((c) => c !== 'focused').join(' '),
                 box: [r.left, r.top, r.width, r.height],
                 text: [...e.childNodes].filter((n) => n.nodeType === Node.TEXT_NODE).map((n) => n.textContent).join('') };
  if (e.tagName === 'CANVAS') item.pixels = [e.width, e.height, window.__velmoraProbe.canvasDigest(e)];
  return item;
});`;

// The poster as it is first shown: a mutation observer's callback runs as
// soon as the script that shows it is done. Also whether the program's
// scripts had run by then.
const WATCH_POSTER = String.raw`new MutationObserver((records, observer) => {
  for (const record of records) for (const node of record.addedNodes) {
    if (node.id !== 'velmora-poster') continue;
    observer.disconnect();
    const root = node.firstElementChild;
    window.__poster = { look: window.__describeWindow(root), inert: node.inert,
                        hidden: node.getAttribute('aria-hidden'),
                        focused: [root, ...root.querySelectorAll('*')].findIndex((e) => e.classList.contains('focused')),
                        programRan: typeof Module !== 'undefined' };
  }
}).observe(document, { childList: true, subtree: true });`;

const mainWindow = (s) => s.page.evaluate(() => {
  const root = document.querySelector('[data-form="Form2"]');
  return { look: window.__describeWindow(root),
           focused: [root, ...root.querySelectorAll('*')].indexOf(document.activeElement),
           posterLeft: document.getElementById('velmora-poster') !== null,
           language: document.documentElement.lang };
});

// name, how the page is opened, the language it speaks
const posters = [
  ['Czech on a full-HD screen', { viewport: { width: 1920, height: 1080 } }, 'cs'],
  ['German from the browser\'s languages on a small laptop',
    { viewport: { width: 1366, height: 768 }, languages: 'de-AT,en' }, 'de'],
  ['English from the address on a 4K projector',
    { viewport: { width: 3840, height: 2160 }, search: '?lang=en' }, 'en'],
  ['Polish', { viewport: { width: 1920, height: 1080 }, languages: 'pl' }, 'pl'],
  ['Slovak', { viewport: { width: 1920, height: 1080 }, languages: 'sk' }, 'sk'],
];

for (const [name, options, language] of posters) {
  test(`the poster in ${name} is the main window the program then shows`, { timeout: 60_000 }, async (t) => {
    await withPage(session.browser, t, async (s) => {
      const poster = await s.page.evaluate(() => window.__poster);
      assert.ok(poster, 'no poster was shown');
      assert.equal(poster.programRan, false, 'the program\'s scripts ran before the poster was shown');
      assert.equal(poster.inert, true);
      assert.equal(poster.hidden, 'true');
      const main = await mainWindow(s);
      assert.equal(main.language, language);
      assert.equal(main.posterLeft, false, 'the poster is still there once the program runs');
      assert.equal(poster.look.length, main.look.length, 'the poster has other elements than the window');
      for (let k = 0; k < main.look.length; k++) {
        assert.deepEqual(poster.look[k], main.look[k], `element ${k} of the window`);
      }
      assert.ok(main.focused > 0, 'the program focuses a control of its window');
      assert.equal(poster.focused, main.focused, 'the poster marks another control as focused');
    }, { ...options, init: DESCRIBE + '\n' + WATCH_POSTER });
  });
}

// name, viewport: windows scaled down, or pictures drawn for more device
// pixels than CSS pixels
const withoutPoster = [
  ['a phone', { width: 390, height: 844, deviceScaleFactor: 3, hasTouch: true, isMobile: true }],
  ['a full-HD screen at 200 %', { width: 1920, height: 1080, deviceScaleFactor: 2 }],
  ['a laptop at 125 %', { width: 1229, height: 614, deviceScaleFactor: 1.25 }],
];

for (const [name, viewport] of withoutPoster) {
  test(`on ${name} no poster is shown and the program starts`, { timeout: 60_000 }, async (t) => {
    await withPage(session.browser, t, async (s) => {
      assert.equal(await s.page.evaluate(() => window.__poster), undefined);
      assert.equal((await mainWindow(s)).posterLeft, false);
      assert.equal((await s.snapshot()).forms.Form2.shown, true);
    }, { viewport, init: DESCRIBE + '\n' + WATCH_POSTER });
  });
}

test('a poster that fails to show leaves the program to start', { timeout: 60_000 }, async (t) => {
  // The poster's copy of the window cannot be taken: showing it throws.
  const broken = `Object.defineProperty(HTMLTemplateElement.prototype, 'content',
    { get() { throw new Error('no template'); } });`;
  await withPage(session.browser, t, async (s) => {
    assert.equal(await s.page.evaluate(() => window.__poster), undefined);
    assert.equal((await s.snapshot()).forms.Form2.shown, true);
    assert.equal(await s.label('Form2'), '1');
  }, { viewport: { width: 1920, height: 1080 }, init: broken + '\n' + DESCRIBE + '\n' + WATCH_POSTER });
});
