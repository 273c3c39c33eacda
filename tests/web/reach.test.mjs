// The page for a screen reader and the keyboard: what Chromium's
// accessibility tree says of the windows, the menu, the labels and the live
// region, and how the keyboard reaches every open window.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useChromium, withPage } from './harness.mjs';
import { SUM_KINDS } from './sum_kinds.mjs';

const session = useChromium();

// The accessibility tree as a screen reader gets it, flattened.
async function axNodes(s) {
  const cdp = await s.page.createCDPSession();
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  const value = (node, name) => node.properties?.find((p) => p.name === name)?.value.value;
  return nodes.filter((n) => !n.ignored).map((n) => ({
    role: n.role?.value, name: n.name?.value ?? '', modal: value(n, 'modal'),
    checked: value(n, 'checked'), focusable: value(n, 'focusable') ?? false }));
}

async function openMenu(s) {
  const r = await s.rect('Form2', 'Image1');
  await s.page.mouse.click(r.left + r.width / 2, r.top + r.height / 2, { button: 'right' });
  await s.until(() => !!document.querySelector('.menu:not([hidden])'), null, 'the menu to open');
}

async function openCompanion(s) {
  await openMenu(s);
  const items = await s.page.$$('.menu:not([hidden]) [role^=menuitem]');
  for (const item of items) {
    if ((await item.evaluate((i) => i.textContent)).startsWith('Čísla a graf dráhy')) await item.click();
  }
  await s.until(() => { const f = document.querySelector('[data-form="CompanionForm"]');
    return f && getComputedStyle(f).display !== 'none'; }, null, 'the companion to show');
}

test('windows are named dialogs, the second one modal while it is open', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    const dialogs = (nodes) => nodes.filter((n) => n.role === 'dialog').map((n) => [n.name, n.modal ?? false]);
    assert.deepEqual(dialogs(await axNodes(s)), [['Velmora', false]]);
    await s.openSecond();
    // The main window is inert meanwhile, so only the second one is heard.
    assert.deepEqual(dialogs(await axNodes(s)), [['Velmora', true]]);
    await s.closeSecond();
  });
});

test('the menu is named by its picture and its checked item is a checked radio item', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    await openMenu(s);
    const nodes = await axNodes(s);
    const menu = nodes.find((n) => n.role === 'menu');
    assert.equal(menu?.name, 'Graf rychlosti');
    const radios = nodes.filter((n) => n.role === 'menuitemradio');
    assert.deepEqual(radios.slice(0, SUM_KINDS.length + 3).map((n) => [n.name, n.checked]),
                     [...SUM_KINDS.map((kind, k) => [kind.item, k === 0 ? 'true' : 'false']),
                       ['Barvy: výchozí', 'true'], ['Barvy: vysoký kontrast', 'false'], ['Barvy: tmavé', 'false']]);
    // Then the languages, the one shown checked.
    assert.deepEqual(radios.slice(SUM_KINDS.length + 3).filter((n) => n.checked === 'true').map((n) => n.name),
                     ['Čeština']);
  });
});

test('labels are text, not focusable nodes', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    const nodes = await axNodes(s);
    for (const text of ['1', 'Orvendal 2008']) {
      const found = nodes.filter((n) => n.name === text && n.role !== 'InlineTextBox');
      assert.ok(found.length > 0, `no node reads ${text}`);
      for (const n of found) assert.equal(n.focusable, false, `${text} (${n.role}) is focusable`);
    }
  });
});

test('a polite live region says what the picture shows once a change is done', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    const live = () => s.page.evaluate(() => document.getElementById('velmora-live')?.textContent ?? null);
    assert.equal(await live(), null, 'the first picture is no news');
    await s.focusOn('Form2', 'ScrollBar1');
    for (let k = 0; k < 4; k++) await s.press('ArrowRight');
    const said = await s.until(() => document.getElementById('velmora-live')?.textContent, null, 'the live region');
    assert.equal(said, 'Graf rychlosti: 5 schodů');
    assert.equal(await s.page.$eval('#velmora-live', (e) => e.getAttribute('aria-live')), 'polite');
    // The formula too.
    await s.click('Form2', 'Button1');
    await s.until(() => /vzorec/.test(document.getElementById('velmora-live').textContent), null,
      'the formula to be said');
  });
});

test('F6 moves between the open windows; Tab stays in the window that has the focus', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    await openCompanion(s);
    await s.focusOn('Form2', 'ScrollBar1');
    await s.press('F6');
    assert.deepEqual(await s.focused(), { form: 'CompanionForm', name: 'TimeEdit' });
    const seen = [];
    for (let k = 0; k < 4; k++) {
      await s.press('Tab');
      seen.push((await s.focused()).form);
    }
    assert.deepEqual(seen, ['CompanionForm', 'CompanionForm', 'CompanionForm', 'CompanionForm']);
    await s.press('F6', { shift: true });
    assert.deepEqual(await s.focused(), { form: 'Form2', name: 'ScrollBar1' });
    // Pressing a window brings it to the front.
    const z = () => s.page.evaluate(() => ['Form2', 'CompanionForm'].map((f) =>
      Number(document.querySelector(`[data-form="${f}"]`).style.zIndex)));
    const title = await s.rect('CompanionForm');
    await s.clickAt(title.left + 40, title.top + 10);
    const [main, companion] = await z();
    assert.ok(companion > main, `companion z ${companion}, main z ${main}`);
  });
});
