// The lesson's additions in the page: the picture's menu (right click,
// Shift+F10), the kinds of sum, and the companion window with the numbers
// and the distance graph.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { companionLines as lines, renderDigest as reference, useChromium, withPage } from './harness.mjs';
import { SUM_KINDS } from './sum_kinds.mjs';

const session = useChromium();

// The page's digest of a canvas, found by its window and name.
function canvasDigest(s, form, name) {
  return s.page.evaluate((f, n) => {
    const c = document.querySelector(`[data-form="${f}"] [data-name="${n}"]`);
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let h = 0x811c9dc5;
    for (let i = 0; i < d.length; i++) h = Math.imul(h ^ d[i], 0x01000193);
    return (h >>> 0).toString(16).padStart(8, '0');
  }, form, name);
}

const openMenu = (s) => s.page.$('.menu:not([hidden])');
const menuItems = (s) => s.page.$$eval('.menu:not([hidden]) [role^=menuitem]', (items) =>
  items.map((i) => ({ text: i.textContent, checked: i.getAttribute('aria-checked') })));

async function setSteps(s, form, n) {
  await s.focusOn(form, 'ScrollBar1');
  await s.keysTo(form, n);
  await s.pictureAt(form, n);
}

async function rightClick(s, form, name) {
  const r = await s.rect(form, name);
  await s.page.mouse.click(r.left + r.width / 2, r.top + r.height / 2, { button: 'right' });
  await s.until(() => !!document.querySelector('.menu:not([hidden])'), null, 'the menu to open');
}

async function chooseItem(s, text) {
  const items = await s.page.$$('.menu:not([hidden]) [role^=menuitem]');
  for (const item of items) {
    if ((await item.evaluate((i) => i.textContent)).startsWith(text)) {
      await item.click();
      return;
    }
  }
  throw new Error(`no menu item ${text}`);
}

// The companion opened from the main window's picture menu, as a user
// opens it, once it is shown.
async function openCompanion(s) {
  await rightClick(s, 'Form2', 'Image1');
  await chooseItem(s, 'Čísla a graf dráhy');
  await s.until(() => { const f = document.querySelector('[data-form="CompanionForm"]');
    return f && getComputedStyle(f).display !== 'none'; }, null, 'the companion to show');
  await s.frames(2);
}

// The companion's lines as the accessibility tree has them.
async function heardLines(s) {
  const tree = await s.page.accessibility.snapshot({ interestingOnly: false });
  const names = [];
  const walk = (node) => {
    if (node.role === 'StaticText' || node.role === 'text') names.push(node.name);
    (node.children || []).forEach(walk);
  };
  walk(tree);
  return names;
}

test('a right click opens the menu; left ends draw as velmora-render draws them', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    await setSteps(s, 'Form2', 6);
    await rightClick(s, 'Form2', 'Image1');
    const items = await menuItems(s);
    // The kinds of sum, the first checked, then the companion's item, not.
    const kinds = SUM_KINDS.length;
    assert.deepEqual(items.map((i) => i.checked).slice(0, kinds + 1),
                     [...SUM_KINDS.map((_, k) => String(k === 0)), 'false']);
    const actions = ['PrezentaceF11', 'Přehrát', 'Zvuk', 'Barvy: výchozí', 'Barvy: vysoký kontrast',
      'Barvy: tmavé', 'Kopírovat obrázekCtrl+C', 'Kopírovat odkaz', 'Uložit obrázek…Ctrl+S', 'Tisk…Ctrl+P',
      'Úloha', 'KlávesyF1'];
    assert.deepEqual(items.slice(kinds + 1, kinds + 1 + actions.length).map((i) => i.text), actions);
    // Then the languages, Czech first and checked.
    assert.deepEqual(items[kinds + 1 + actions.length], { text: 'Čeština', checked: 'true' });
    await chooseItem(s, 'Dolní součet');
    assert.equal(await openMenu(s), null);
    await s.frames(2);
    assert.equal(await canvasDigest(s, 'Form2', 'Image1'), await reference('--steps', '6', '--sum', 'left'));
    await rightClick(s, 'Form2', 'Image1');
    assert.deepEqual((await menuItems(s)).map((i) => i.checked).slice(0, kinds),
                     SUM_KINDS.map((kind) => String(kind.word === 'left')));
    await s.press('Escape');
    assert.equal(await openMenu(s), null);
  });
});

test('Shift+F10 opens the menu from the keyboard; arrows and Enter choose', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    await setSteps(s, 'Form2', 9);
    await s.press('F10', { shift: true });
    await s.until(() => !!document.querySelector('.menu:not([hidden])'), null, 'the menu to open');
    await s.press('ArrowDown');
    await s.press('ArrowDown');
    await s.press('Enter');
    await s.frames(2);
    assert.equal(await openMenu(s), null);
    assert.equal(await canvasDigest(s, 'Form2', 'Image1'), await reference('--steps', '9', '--sum', 'midpoint'));
    // The focus is back where it was.
    assert.deepEqual(await s.focused(), { form: 'Form2', name: 'ScrollBar1' });
  });
});

// The main window's keys that the program takes for its menu, as the
// desktop does: the modifiers exactly, Shift and Alt among them, and what is
// none of them left to the browser. Whether the page took a key is whether
// it kept the browser from it.
const menuKeyRows = [
  ['Shift+F10 opens the menu', ['Shift'], 'F10', true, '.menu:not([hidden])'],
  ['the Menu key opens the menu', [], 'ContextMenu', true, '.menu:not([hidden])'],
  ['Ctrl+S offers to save the picture', ['Control'], 's', true, 'dialog.save[open]'],
  ['Ctrl+Shift+S is not Ctrl+S', ['Control', 'Shift'], 'S', false, null],
  ['Alt+S is no shortcut', ['Alt'], 's', false, null],
  ['Ctrl+Shift+F10 is no way to the menu', ['Control', 'Shift'], 'F10', false, null],
];

for (const [row, modifiers, key, taken, opens] of menuKeyRows) {
  test(`menu keys: ${row}`, { timeout: 60_000 }, async (t) => {
    await withPage(session.browser, t, async (s) => {
      await setSteps(s, 'Form2', 3);
      // Heard after the page's own listeners, on the way out of the document.
      await s.page.evaluate((k) => {
        window.__taken = [];
        addEventListener('keydown', (event) => {
          if (event.key === k) window.__taken.push(event.defaultPrevented);
        });
      }, key);
      for (const modifier of modifiers) await s.page.keyboard.down(modifier);
      await s.page.keyboard.press(key);
      for (const modifier of modifiers.reverse()) await s.page.keyboard.up(modifier);
      assert.deepEqual(await s.until(() => window.__taken.length > 0 && window.__taken, null, 'the key'),
                       [taken]);
      if (opens) await s.until((selector) => !!document.querySelector(selector), opens, opens);
      else assert.equal(await s.page.$('.menu:not([hidden]), dialog.save[open]'), null);
    });
  });
}

// The menu's keys move among its items round its ends; it opens on the
// checked item, the first.
const FIRST = 'Horní součet (pravé konce)';
const LAST = 'Tiếng Việt'; // the languages come last, by their codes
const menuMoveRows = [
  ['Up on the first item goes to the last', ['ArrowUp'], LAST],
  ['Down on the first item goes to the second', ['ArrowDown'], 'Dolní součet (levé konce)'],
  ['Down on the last item goes to the first', ['End', 'ArrowDown'], FIRST],
  ['Up on the last item goes to the one before', ['End', 'ArrowUp'], 'Українська'],
  ['End goes to the last item', ['End'], LAST],
  ['Home goes to the first item', ['ArrowDown', 'ArrowDown', 'Home'], FIRST],
];
for (const [row, keys, item] of menuMoveRows) {
  test(`the menu's keys: ${row}`, { timeout: 60_000 }, async (t) => {
    await withPage(session.browser, t, async (s) => {
      await rightClick(s, 'Form2', 'Image1');
      for (const key of keys) await s.press(key);
      assert.equal(await s.page.evaluate(() => document.activeElement.closest('.menu') &&
        document.activeElement.textContent), item);
    });
  });
}

// A screen reader hears each line in words; the formatting seen is not read.
for (const [language, search, item, words] of [
  ['Czech', '', 'Čísla a graf dráhy',
    's rovná se jedna polovina krát v max krát t rovná se 0,5 krát v max krát t'],
  ['English', '?lang=en', 'Numbers and distance graph',
    's equals one half times v max times t equals 0.5 times v max times t'],
]) {
  test(`the companion's lines are heard in words, in ${language}`, { timeout: 60_000 }, async (t) => {
    await withPage(session.browser, t, async (s) => {
      await setSteps(s, 'Form2', 12);
      await rightClick(s, 'Form2', 'Image1');
      await chooseItem(s, item);
      await s.until(() => !!document.querySelector('[data-form="CompanionForm"] .spoken'), null,
        'the companion to show its lines');
      await s.frames(2);
      const heard = await heardLines(s);
      assert.ok(heard.includes(words), heard.join('\n'));
      assert.ok(!heard.some((name) => name.includes('v_max') || name.includes('vmax')), heard.join('\n'));
    }, { search });
  });
}

// In views of these sizes the companion opens whole in view: with no room
// beside or below the centred main window, it stands at the view's right
// edge over the main window's right side, and stays above it.
for (const [width, height] of [[1366, 768], [1280, 720]]) {
  test(`the companion is whole in a ${width}×${height} view`, { timeout: 60_000 }, async (t) => {
    await withPage(session.browser, t, async (s) => {
      await openCompanion(s);
      const companion = await s.rect('CompanionForm');
      const main = await s.rect('Form2');
      assert.ok(companion.left >= 0 && companion.top >= 0, JSON.stringify(companion));
      assert.ok(companion.right <= width && companion.bottom <= height, JSON.stringify(companion));
      // It leaves the main window's controls and count in sight.
      for (const name of ['ScrollBar1', 'Label1', 'Button1', 'BitBtn1', 'BitBtn2']) {
        const control = await s.rect('Form2', name);
        const apart = control.right <= companion.left || control.left >= companion.right ||
          control.bottom <= companion.top || control.top >= companion.bottom;
        assert.ok(apart, `it covers ${name}: ${JSON.stringify([control, companion])}`);
      }
      // Above the main window, also once the main window is pressed.
      await s.page.mouse.click(main.left + 40, main.top + 12);
      const middle = { x: companion.left + companion.width / 2, y: companion.top + companion.height / 2 };
      assert.equal((await s.probe('hit', middle.x, middle.y)).form, 'CompanionForm');
    }, { viewport: { width, height, deviceScaleFactor: 1 } });
  });
}

test('the companion shows the numbers and the distance graph, right of where the steps start', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    await setSteps(s, 'Form2', 12);
    await openCompanion(s);
    const main = await s.rect('Form2');
    const companion = await s.rect('CompanionForm');
    assert.ok(companion.left >= main.left, 'it stands right of where the steps start');
    assert.match(await lines(s), /S₁₂ = 13\/24/);
    assert.equal(await canvasDigest(s, 'CompanionForm', 'DistanceGraph'),
      await reference('--graph', 'distance', '--steps', '12'));

    // A field that is not a number is marked; the numbers stay, in v·t.
    const time = await s.page.$('[data-form="CompanionForm"] [data-name="TimeEdit"]');
    await time.type('deset');
    assert.equal(await time.evaluate((e) => e.getAttribute('aria-invalid')), 'true');
    assert.match(await lines(s), /S₁₂ = 13\/24/);
    assert.doesNotMatch(await lines(s), /\u00a0m\b/);
    await time.click({ clickCount: 3 });
    await s.page.keyboard.type('10');
    const speed = await s.page.$('[data-form="CompanionForm"] [data-name="FinalVelocityEdit"]');
    await speed.type('2,5');
    assert.equal(await time.evaluate((e) => e.getAttribute('aria-invalid')), 'false');
    assert.match(await lines(s), /S₁₂ = 13\/24 · v_max·t ≈ 13,54\u00a0m/);

    // It follows the second window while that is modal.
    await s.openSecond();
    await setSteps(s, 'Form3', 4);
    await s.frames(2);
    assert.equal(await canvasDigest(s, 'CompanionForm', 'DistanceGraph'),
      await reference('--window', 'second', '--graph', 'distance', '--steps', '4'));
    await s.closeSecond();
  });
});

// The companion's small notation reads at its 13-pixel text: no text it
// shows, subscripts and a fraction's parts included, is under 10 pixels.
test('the companion draws no text under 10 pixels', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    await setSteps(s, 'Form2', 12);
    await openCompanion(s);
    assert.match(await lines(s), /12·13\/2/);
    const small = await s.page.$eval('[data-form="CompanionForm"]', (form) => {
      const walker = document.createTreeWalker(form, NodeFilter.SHOW_TEXT);
      const sizes = [];
      for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        if (!node.textContent.trim() || node.parentElement.closest('.spoken')) continue;
        sizes.push([node.textContent, parseFloat(getComputedStyle(node.parentElement).fontSize)]);
      }
      return { count: sizes.length, small: sizes.filter(([, size]) => size < 10) };
    });
    assert.ok(small.count > 10, JSON.stringify(small));
    assert.deepEqual(small.small, []);
  }, { viewport: { width: 1400, height: 1000, deviceScaleFactor: 1 } });
});
