// How the page's user finds what it holds: the picture's menu by a button
// in each window's title bar, a finger's size on a phone; the list of the
// keys and the help by F1 or the menu, a dialog that Esc closes; and axe's
// WCAG A and AA rules on every state on the way, with none broken.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';
import { useChromium, withPage } from './harness.mjs';

const session = useChromium();
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const DESKTOP = { width: 1280, height: 800 };
// Where a run leaves the screenshots it takes, for a person to look at.
const SHOTS = process.env.VELMORA_SHOTS;
const shot = async (s, name) => {
  if (SHOTS) {
    fs.mkdirSync(SHOTS, { recursive: true });
    await s.page.screenshot({ path: `${SHOTS}/${name}.png` });
  }
};

const menuButton = (s, form) => s.page.$eval(`[data-form="${form}"] .titlebar .menu-button`, (b) => {
  const r = b.getBoundingClientRect();
  return { left: r.left, top: r.top, width: r.width, height: r.height,
           name: b.getAttribute('aria-label'), text: b.textContent };
});
const openMenu = (s) => s.page.evaluate(() => {
  const menu = document.querySelector('.menu:not([hidden])');
  return menu && { name: menu.getAttribute('aria-label'),
                   items: [...menu.querySelectorAll('[role^=menuitem]')].map((i) => i.firstChild.textContent) };
});

// The key list's window while it is shown, as a screen reader and an eye
// meet it.
const keysDialog = (s) => s.page.evaluate(() => {
  const element = document.querySelector('[data-form="KeysDialog"]');
  if (!element || element.style.display === 'none') return null;
  const name = document.getElementById(element.getAttribute('aria-labelledby'))?.textContent;
  const text = (label) => element.querySelector(`[data-name="${label}"]`).textContent;
  return { role: element.getAttribute('role'), modal: element.getAttribute('aria-modal'), name,
           keys: text('KeysList'), help: text('HelpText') };
});

test('on a phone a finger at the menu button opens the picture\'s menu', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    await s.axe('the phone layout');
    const button = await menuButton(s, 'Form2');
    assert.equal(button.name, 'Nabídka');
    assert.equal(button.text, '☰');
    assert.ok(button.width >= 44 && button.height >= 44, `the button is ${button.width} x ${button.height}`);
    await shot(s, 'phone-menu-button');
    await s.page.touchscreen.tap(button.left + button.width / 2, button.top + button.height / 2);
    await s.until(() => !!document.querySelector('.menu:not([hidden])'), null, 'the menu after a tap on ☰');
    const menu = await openMenu(s);
    assert.equal(menu.name, 'Graf rychlosti');
    assert.ok(menu.items.includes('Klávesy'), `items: ${menu.items}`);
    await shot(s, 'phone-menu-open');
    await s.axe('the menu open on a phone');
    // The numbers take the portrait screen's free half, under the picture.
    await s.page.evaluate(() => [...document.querySelectorAll('.menu:not([hidden]) [role^=menuitem]')]
      .find((i) => i.firstChild.textContent === 'Čísla a graf dráhy').click());
    await s.until(() => {
      const element = document.querySelector('[data-form="CompanionForm"]');
      return !!element && element.style.display !== 'none';
    }, null, 'the numbers on a phone');
    const [main, sheet] = await s.page.evaluate(() => ['Form2', 'CompanionForm'].map((f) => {
      const r = document.querySelector(`[data-form="${f}"]`).getBoundingClientRect();
      return { top: r.top, bottom: r.bottom };
    }));
    assert.ok(sheet.top >= main.bottom - 1, `the numbers at ${sheet.top} cover the window ending at ${main.bottom}`);
    await shot(s, 'phone-numbers');
    await s.axe('the numbers on a phone');
  }, { viewport: PHONE });
});

test('F1 lists the keys of the windows, the menu and the presentation, and Esc closes the list', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    await s.axe('the main window');
    await s.press('F1');
    await s.until(() => {
      const element = document.querySelector('[data-form="KeysDialog"]');
      return !!element && element.style.display !== 'none';
    }, null, 'the key list after F1');
    const dialog = await keysDialog(s);
    assert.equal(dialog.role, 'dialog');
    assert.equal(dialog.modal, 'true');
    assert.equal(dialog.name, 'Velmora – klávesy a nápověda');
    for (const line of ['Menu, Shift+F10: otevře nabídku (také pravé tlačítko myši)', 'F11: Prezentace',
                        'Ctrl+S: Uložit obrázek…', 'F1: Klávesy', '→, +, PgDown: o schod víc',
                        'Esc, F11: ukončí prezentaci', '→, ↓, PgDown: o schod víc']) {
      assert.ok(dialog.keys.includes(line), `"${line}" is not in\n${dialog.keys}`);
    }
    assert.ok(dialog.help.includes('Horní součet: každý schod'), dialog.help);
    await shot(s, 'page-key-list');
    await s.axe('the key list');
    await s.press('Escape');
    await s.until(() => document.querySelector('[data-form="KeysDialog"]').style.display === 'none', null,
      'the key list to close on Esc');
    assert.equal(await s.page.evaluate(() => document.querySelector('[data-form="Form2"]').inert), false,
      'the main window stays blocked');
  }, { viewport: DESKTOP });
});

test('axe finds nothing in the menu, the second window, the numbers and the presentation view', { timeout: 90_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    const button = await menuButton(s, 'Form2');
    await s.page.mouse.click(button.left + button.width / 2, button.top + button.height / 2);
    await s.until(() => !!document.querySelector('.menu:not([hidden])'), null, 'the menu after a click on ☰');
    await s.axe('the main window\'s menu');
    await s.page.evaluate(() => [...document.querySelectorAll('.menu:not([hidden]) [role^=menuitem]')]
      .find((i) => i.firstChild.textContent === 'Čísla a graf dráhy').click());
    await s.until(() => {
      const element = document.querySelector('[data-form="CompanionForm"]');
      return !!element && element.style.display !== 'none';
    }, null, 'the numbers');
    await s.axe('the numbers');
    await s.openSecond();
    await s.axe('the second window');
    await s.page.keyboard.down('Control');
    await s.page.keyboard.press('s');
    await s.page.keyboard.up('Control');
    await s.until(() => !!document.querySelector('dialog[open]'), null, 'the save dialog');
    await s.axe('the save dialog');
    await s.press('Escape');
    await s.until(() => !document.querySelector('dialog[open]'), null, 'the save dialog to close');
    await s.press('F11');
    await s.until(() => !!document.getElementById('velmora-presentation'), null, 'the presentation view');
    await s.axe('the presentation view');
  }, { viewport: DESKTOP });
});
