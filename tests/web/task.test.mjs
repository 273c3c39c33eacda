// The task panel in the page: a teacher's task link, right and wrong
// answers, the results line, the lock, the menu's "Úloha", and a finger on
// a phone-sized screen.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useChromium, withPage } from './harness.mjs';

const session = useChromium();

const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// The panel's label, as seen (line breaks as spaces).
const text = (s, name) => s.probe('text', 'TaskForm', name);
const live = (s) => s.page.evaluate(() => document.getElementById('velmora-live')?.textContent ?? '');
const shown = (s, name) => s.page.evaluate((n) => {
  const el = document.querySelector(`[data-form="TaskForm"] [data-name="${n}"]`);
  return !!el && getComputedStyle(el).display !== 'none' && el.getClientRects().length > 0;
}, name);

async function waitText(s, name, want) {
  await s.until(([n, w]) => window.__velmoraProbe.text('TaskForm', n) === w, [name, want],
    `TaskForm.${name} to read "${want}"`);
}

// Types an answer into the field and presses Enter, as a student does.
async function answer(s, typed) {
  await s.page.click('[data-form="TaskForm"] [data-name="AnswerEdit"]', { clickCount: 3 });
  await s.page.keyboard.press('Backspace');
  await s.page.keyboard.type(typed);
  await s.press('Enter');
}

test('a task link poses its questions; right, three times wrong, and the results', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    await waitText(s, 'ProgressLabel', 'Otázka 1 z 2');
    await s.axe('a question in the task panel');
    assert.equal((await s.snapshot()).forms.Form2.label, '6');
    assert.equal(await s.page.$eval('[data-form="TaskForm"] [data-name="AnswerEdit"]',
      (e) => e.getAttribute('aria-label')), 'Odpověď');
    assert.equal(await s.page.$eval('[data-form="Form2"] [data-name="Button1"]', (e) => e.disabled), true,
      'the formula waits');
    await answer(s, 'sedm');
    await waitText(s, 'VerdictLabel', 'Napiš číslo, zlomek nebo procenta.');
    await answer(s, '7/12');
    await waitText(s, 'VerdictLabel', 'Správně.');
    assert.match(await live(s), /^Správně\. Správná odpověď: 7\/12 ≈ 0,5833 S₆ = /);
    assert.equal(await s.page.$eval('[data-form="Form2"] [data-name="Button1"]', (e) => e.disabled), false);
    await s.click('TaskForm', 'NextButton');
    await waitText(s, 'ProgressLabel', 'Otázka 2 z 2');
    await answer(s, '70');
    await waitText(s, 'VerdictLabel', 'Špatně: tvoje odpověď je menší, než má být. Zkus to znovu.');
    await answer(s, '80');
    await waitText(s, 'VerdictLabel', 'Špatně: tvoje odpověď je větší, než má být. Zkus to znovu.');
    assert.equal(await shown(s, 'NextButton'), false);
    await answer(s, '79');
    await waitText(s, 'VerdictLabel', 'Špatně: tvoje odpověď je větší, než má být.');
    assert.match(await text(s, 'ExplanationLabel'), /^Správná odpověď: 78 /);
    await s.click('TaskForm', 'NextButton');
    await waitText(s, 'ProgressLabel', 'Správně 1 z 2');
    await s.axe('the task panel\'s results');
    assert.match(await text(s, 'ResultsLabel'), /Odpovědi: 70; 80; 79 \(pokusů: 3\) Špatně\. Správná odpověď: 78 Správně 1 z 2$/);
    await s.until(() => document.getElementById('velmora-live')?.textContent === 'Správně 1 z 2', null,
      'the live region to say the results line');
    // Esc closes the panel.
    await s.press('Escape');
    await s.until(() => {
      const el = document.querySelector('[data-form="TaskForm"]');
      return !el || getComputedStyle(el).display === 'none';
    }, null, 'the panel to close');
  }, { search: '?task=area:6:right,sum:12' });
});

test('the menu poses five drawn questions', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    const r = await s.rect('Form2', 'Image1');
    await s.page.mouse.click(r.left + r.width / 2, r.top + r.height / 2, { button: 'right' });
    await s.until(() => !!document.querySelector('.menu:not([hidden])'), null, 'the menu to open');
    const items = await s.page.$$('.menu:not([hidden]) [role^=menuitem]');
    let chosen = false;
    for (const item of items) {
      if ((await item.evaluate((i) => i.textContent)).startsWith('Úloha')) { await item.click(); chosen = true; break; }
    }
    assert.ok(chosen, 'no item Úloha');
    await waitText(s, 'ProgressLabel', 'Otázka 1 z 5');
    assert.equal((await s.focused()).name, 'AnswerEdit');
  });
});

test('a locked task keeps the menu to itself, and an unreadable part is named', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    await waitText(s, 'ProgressLabel', 'Otázka 1 z 1');
    await s.until(() => document.getElementById('velmora-link-notice')?.querySelector('.text')?.textContent ===
      'Z odkazu neplatí: area:0:right', null, 'the notice');
    const r = await s.rect('Form2', 'Image1');
    await s.page.mouse.click(r.left + r.width / 2, r.top + r.height / 2, { button: 'right' });
    await s.until(() => !!document.querySelector('.menu:not([hidden])'), null, 'the menu to open');
    const states = await s.page.$$eval('.menu:not([hidden]) [role^=menuitem]', (items) =>
      items.map((i) => [i.textContent.split('\t')[0], i.getAttribute('aria-disabled') === 'true']));
    for (const [caption, disabled] of states) {
      assert.equal(disabled, !caption.startsWith('Úloha'), `${caption} while the task is locked`);
    }
  }, { search: '?task=sum:5,area:0:right&lock=1' });
});

test('a finger answers on a phone', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    await waitText(s, 'ProgressLabel', 'Otázka 1 z 1');
    await s.axe('the task panel on a phone');
    const field = await s.rect('TaskForm', 'AnswerEdit');
    const button = await s.rect('TaskForm', 'AnswerButton');
    for (const [name, box] of [['AnswerEdit', field], ['AnswerButton', button]]) {
      assert.ok(box.width >= 44 && box.height >= 44, `${name} is ${box.width} × ${box.height}`);
      assert.ok(box.right <= PHONE.width && box.bottom <= PHONE.height, `${name} lies off the screen`);
    }
    // A keypad with "/", "," and "%": the field asks for text, not digits alone.
    assert.equal(await s.page.$eval('[data-form="TaskForm"] [data-name="AnswerEdit"]', (e) => e.inputMode), 'text');
    await s.page.touchscreen.tap(field.left + field.width / 2, field.top + field.height / 2);
    await s.page.keyboard.type('15');
    await s.page.touchscreen.tap(button.left + button.width / 2, button.top + button.height / 2);
    await waitText(s, 'VerdictLabel', 'Správně.');
  }, { viewport: PHONE, search: '?task=sum:5' });
});
