// The colour profiles in the page: ?colors= draws the pictures velmora-render
// --colors draws, every text of the picture measured from the canvas's
// pixels stands 4.5 : 1 from what lies under it, the picture's menu chooses
// a profile for both windows, and the page's own controls follow it.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { renderDigest, useChromium, withPage } from './harness.mjs';

const session = useChromium();

// WCAG 2.2's contrast ratio of the darkest or lightest pixel of each box of
// the canvas against the colour most of the box holds, computed in the page.
const textContrasts = (s, form, boxes) => s.page.evaluate((f, list) => {
  const canvas = document.querySelector(`[data-form="${f}"] [data-name="Image1"]`);
  const context = canvas.getContext('2d');
  const linear = (c) => { const v = c / 255; return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4; };
  const luminance = ([r, g, b]) => 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
  const ratio = (a, b) => (Math.max(luminance(a), luminance(b)) + 0.05) / (Math.min(luminance(a), luminance(b)) + 0.05);
  return list.map(([x, y, w, h]) => {
    const d = context.getImageData(x, y, w, h).data;
    const counts = new Map();
    for (let k = 0; k < d.length; k += 4) {
      const key = `${d[k]},${d[k + 1]},${d[k + 2]}`;
      counts.set(key, (counts.get(key) ?? 0) + 1);
    }
    const box = [...counts].sort((a, b) => b[1] - a[1])[0][0].split(',').map(Number);
    let best = 1;
    for (const key of counts.keys()) best = Math.max(best, ratio(key.split(',').map(Number), box));
    return best;
  });
}, form, boxes);

// The texts' boxes, written out here: each window's letters, then its formula.
const MAIN_LETTERS = [[8, 19, 12, 30], [925, 432, 10, 22], [18, 32, 22, 16]];
const MAIN_ONE_STEP = [[410, 130, 40, 42], [460, 130, 18, 42], [485, 130, 12, 42]];
const MAIN_FORMULA = [[410, 130, 32, 34], [450, 115, 12, 34], [450, 145, 12, 34], [470, 130, 14, 34], [478, 150, 18, 14]];
const SECOND_LETTERS = [[20, 19, 14, 34], [20, 320, 14, 34], [30, 35, 6, 12], [30, 336, 6, 12]];
const SECOND_FORMULA = [[330, 90, 34, 34], [370, 75, 12, 34], [406, 110, 6, 14], [436, 110, 6, 14], [489, 110, 6, 14]];

const rows = [
  ['?colors=contrast&formula=1', 'Form2', 1, ['--formula'], [...MAIN_LETTERS, ...MAIN_ONE_STEP]],
  ['?colors=dark&formula=1', 'Form2', 1, ['--formula'], [...MAIN_LETTERS, ...MAIN_ONE_STEP]],
  ['?colors=contrast&n=12&formula=1', 'Form2', 12, ['--steps', '12', '--formula'], [...MAIN_LETTERS, ...MAIN_FORMULA]],
  ['#colors=dark&n=12&formula=1', 'Form2', 12, ['--steps', '12', '--formula'], [...MAIN_LETTERS, ...MAIN_FORMULA]],
  ['?colors=contrast&window=second&n=8&formula=1', 'Form3', 8, ['--window', 'second', '--steps', '8', '--formula'],
    [...SECOND_LETTERS, ...SECOND_FORMULA]],
  ['?colors=dark&window=second&n=8&formula=1', 'Form3', 8, ['--window', 'second', '--steps', '8', '--formula'],
    [...SECOND_LETTERS, ...SECOND_FORMULA]],
];

for (const [address, form, n, options, boxes] of rows) {
  const profile = /colors=(\w+)/.exec(address)[1];
  test(`${address} draws velmora-render --colors ${profile} and its texts stand out`, { timeout: 60_000 }, async (t) => {
    await withPage(session.browser, t, async (s) => {
      const digest = await s.pictureAt(form, n);
      assert.equal(digest, await renderDigest(...options, '--colors', profile));
      assert.equal(await s.page.evaluate(() => document.documentElement.dataset.colors), profile);
      const contrasts = await textContrasts(s, form, boxes);
      contrasts.forEach((c, k) => assert.ok(c >= 4.5, `text box ${JSON.stringify(boxes[k])}: ${c.toFixed(2)} : 1`));
    }, { search: address });
  });
}

async function chooseFromMenu(s, form, text) {
  const r = await s.rect(form, 'Image1');
  await s.page.mouse.click(r.left + r.width / 2, r.top + r.height / 2, { button: 'right' });
  await s.until(() => !!document.querySelector('.menu:not([hidden])'), null, 'the menu to open');
  for (const item of await s.page.$$('.menu:not([hidden]) [role^=menuitem]')) {
    if ((await item.evaluate((i) => i.textContent)).startsWith(text)) return item.click();
  }
  throw new Error(`no menu item ${text}`);
}

// The computed colour of one element's text and of another's background,
// as RGB.
const colours = (s, textSelector, backgroundSelector) => s.page.evaluate((a, b) => {
  const rgb = (value) => value.match(/\d+/g).slice(0, 3).map(Number);
  return { text: rgb(getComputedStyle(document.querySelector(a)).color),
    background: rgb(getComputedStyle(document.querySelector(b)).backgroundColor) };
}, textSelector, backgroundSelector);

const contrastOf = ({ text, background }) => {
  const linear = (c) => { const v = c / 255; return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4; };
  const luminance = ([r, g, b]) => 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
  const [a, b] = [luminance(text), luminance(background)];
  return (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
};

test("the picture's menu chooses the colours of the picture and of the page", { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    await s.pictureAt('Form2', 1);
    assert.equal(await s.page.evaluate(() => document.documentElement.dataset.colors), undefined);
    const seen = await s.pictureCount();
    await chooseFromMenu(s, 'Form2', 'Barvy: tmavé');
    const digest = await s.pictureAt('Form2', 1, seen);
    assert.equal(digest, await renderDigest('--colors', 'dark'));
    assert.equal(await s.page.evaluate(() => document.documentElement.dataset.colors), 'dark');
    const checked = await s.page.$$eval('[role=menuitemradio][aria-checked=true]', (items) => items.map((i) => i.textContent));
    assert.ok(checked.some((text) => text.startsWith('Barvy: tmavé')), `checked: ${checked}`);
    const main = '[data-form="Form2"]';
    for (const [text, background] of [[`${main} .titlebar`, `${main} .titlebar`],
      [`${main} .titlebar .menu-button`, `${main} .titlebar`],
      [`${main} [data-name="Label1"]`, `${main} .client`], [`${main} [data-name="Button1"]`, `${main} [data-name="Button1"]`]]) {
      const c = await colours(s, text, background);
      assert.ok(contrastOf(c) >= 4.5, `${text}: ${contrastOf(c).toFixed(2)} : 1 (${JSON.stringify(c)})`);
    }
    const client = await colours(s, `${main} .client`, `${main} .client`);
    assert.deepEqual(client.background, [10, 15, 26], 'the window is the dark profile\'s');
    // The second window opens in the same colours.
    await s.openSecond();
    assert.equal(await s.pictureAt('Form3', 1), await renderDigest('--window', 'second', '--colors', 'dark'));
  });
});

// axe finds nothing in either profile: both windows, and the picture's menu
// open, with the page's own controls in the profile's colours.
for (const profile of ['contrast', 'dark']) {
  test(`axe finds nothing with ?colors=${profile}`, { timeout: 60_000 }, async (t) => {
    await withPage(session.browser, t, async (s) => {
      await s.pictureAt('Form2', 1);
      assert.equal(await s.page.evaluate(() => document.documentElement.dataset.colors), profile);
      await s.axe(`the main window, ${profile}`);
      await s.press('F10', { shift: true });
      await s.until(() => !!document.querySelector('.menu:not([hidden])'), null, 'the menu to open');
      await s.axe(`the menu, ${profile}`);
      await s.press('Escape');
      await s.openSecond();
      await s.axe(`the second window, ${profile}`);
    }, { search: `?colors=${profile}` });
  });
}
