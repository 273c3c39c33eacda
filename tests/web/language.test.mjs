// The page in each language, chosen from the browser's languages as the
// desktop chooses from its own, or by ?lang= in the address: the captions,
// the picture's menu, the companion's numbers, the ended page and
// <html lang>; and every button's caption fits inside its button.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { companionLines, useChromium, withPage } from './harness.mjs';

const session = useChromium();

// What the page shows in each language. `browser` is a list of browser
// languages that picks the language; `other` one that ?lang= overrides.
const LANGUAGES = [
  { lang: 'cs', browser: 'cs-CZ,en', other: 'en-US',
    end: 'Konec', nonZero: 'Nenulová počáteční rychlost', zero: 'Nulová počáteční rychlost',
    formula: 'Zobrazit vzorec', menu: 'Horní součet (pravé konce)', companion: 'Čísla a graf dráhy',
    distance: 's = 1/2 · v_max·t = 12,5\u00a0m', close: 'Zavřít', ended: 'Velmora skončila.', restart: 'Spustit znovu' },
  { lang: 'en', browser: 'en-GB,cs', other: 'de-DE',
    end: 'Quit', nonZero: 'Non-zero initial velocity', zero: 'Zero initial velocity',
    formula: 'Show formula', menu: 'Upper sum (right ends)', companion: 'Numbers and distance graph',
    distance: 's = 1/2 · v_max·t = 12.5\u00a0m', close: 'Close', ended: 'Velmora has ended.', restart: 'Start again' },
  { lang: 'de', browser: 'de-AT,en', other: 'en-US',
    end: 'Ende', nonZero: 'Mit Anfangsgeschwindigkeit', zero: 'Ohne Anfangsgeschwindigkeit',
    formula: 'Formel zeigen', menu: 'Obersumme (rechte Enden)', companion: 'Zahlen und Weg-Zeit-Diagramm',
    distance: 's = 1/2 · v_max·t = 12,5\u00a0m', close: 'Schließen', ended: 'Velmora wurde beendet.', restart: 'Neu starten' },
  { lang: 'pl', browser: 'pl', other: 'sk-SK',
    end: 'Koniec', nonZero: 'Z prędkością początkową', zero: 'Bez prędkości początkowej',
    formula: 'Pokaż wzór', menu: 'Suma górna (prawe końce)', companion: 'Liczby i wykres drogi',
    distance: 's = 1/2 · v_max·t = 12,5\u00a0m', close: 'Zamknij', ended: 'Velmora zakończyła działanie.', restart: 'Uruchom ponownie' },
  { lang: 'sk', browser: 'sk-SK,pl', other: 'pl-PL',
    end: 'Koniec', nonZero: 'Nenulová počiatočná rýchlosť', zero: 'Nulová počiatočná rýchlosť',
    formula: 'Zobraziť vzorec', menu: 'Horný súčet (pravé konce)', companion: 'Čísla a graf dráhy',
    distance: 's = 1/2 · v_max·t = 12,5\u00a0m', close: 'Zavrieť', ended: 'Velmora skončila.', restart: 'Spustiť znova' },
];
const IN = Object.fromEntries(LANGUAGES.map((row) => [row.lang, row]));

const menuItems = (s) => s.page.$$eval('.menu:not([hidden]) [role^=menuitem]', (items) =>
  items.map((i) => i.textContent));

async function openMenu(s) {
  const r = await s.rect('Form2', 'Image1');
  await s.page.mouse.click(r.left + r.width / 2, r.top + r.height / 2, { button: 'right' });
  await s.until(() => !!document.querySelector('.menu:not([hidden])'), null, 'the menu to open');
}

// The buttons of the shown windows whose caption reaches beyond their border.
const overflowingButtons = (s) => s.page.evaluate(() => {
  const found = [];
  for (const button of document.querySelectorAll('.window .button')) {
    if (button.getClientRects().length === 0) continue;
    const box = button.getBoundingClientRect();
    const text = button.querySelector('.text').getBoundingClientRect();
    const border = parseFloat(getComputedStyle(button).borderLeftWidth);
    if (button.scrollWidth > button.clientWidth || text.left < box.left + border ||
        text.right > box.right - border) {
      found.push(`${button.closest('[data-form]').dataset.form}.${button.dataset.name} ` +
        `"${button.textContent}": ${text.width}px of text in ${button.clientWidth}px`);
    }
  }
  return found;
});

// The windows' captions, the picture's menu and the ended page, as `row`
// expects them; the companion's numbers too with `numbers`.
async function checkLanguage(s, row, { numbers }) {
  const shown = await s.page.evaluate(() => ({
    lang: document.documentElement.lang,
    close: document.querySelector('[data-form="Form2"] .close').getAttribute('aria-label'),
  }));
  assert.deepEqual(shown, { lang: row.lang, close: row.close });
  assert.deepEqual(
    [await s.probe('text', 'Form2', 'BitBtn1'), await s.probe('text', 'Form2', 'BitBtn2'),
      await s.probe('text', 'Form2', 'Button1')],
    [row.end, row.nonZero, row.formula]);
  assert.deepEqual(await overflowingButtons(s), [], 'main window');

  await openMenu(s);
  const items = await menuItems(s);
  assert.equal(items[0], row.menu);
  if (numbers) {
    // 2.5 m/s typed with a point is read in every language; the result
    // shows the language's decimal separator.
    const companion = await s.page.$$('.menu:not([hidden]) [role^=menuitem]');
    await companion[items.indexOf(row.companion)].click();
    await s.until(() => { const f = document.querySelector('[data-form="CompanionForm"]');
      return f && getComputedStyle(f).display !== 'none'; }, null, 'the companion to show');
    await s.page.type('[data-form="CompanionForm"] [data-name="TimeEdit"]', '10');
    await s.page.type('[data-form="CompanionForm"] [data-name="FinalVelocityEdit"]', '2.5');
    const lines = await companionLines(s);
    assert.ok(lines.includes(row.distance), `no "${row.distance}" in:\n${lines}`);
  } else {
    await s.press('Escape');
  }

  await s.openSecond();
  assert.equal(await s.probe('text', 'Form3', 'BitBtn2'), row.zero);
  assert.deepEqual(await overflowingButtons(s), [], 'second window');
  await s.closeSecond();

  await s.click('Form2', 'BitBtn1');
  await s.until(() => window.__velmoraProbe.snapshot().state === 'ended', null, 'data-state "ended"');
  assert.deepEqual(await s.page.evaluate(() => [
    document.querySelector('[data-velmora="ended"] p').textContent,
    document.querySelector('[data-velmora="restart"]').textContent]), [row.ended, row.restart]);
}

for (const row of LANGUAGES) {
  test(`${row.lang}: from the browser's languages (${row.browser}) and by ?lang=${row.lang}`,
    { timeout: 60_000 }, async (t) => {
      await withPage(session.browser, t, (s) => checkLanguage(s, row, { numbers: false }),
        { languages: row.browser });
      await withPage(session.browser, t, (s) => checkLanguage(s, row, { numbers: true }),
        { languages: row.other, search: `?lang=${row.lang}` });
    });
}

// [browser languages, address, the language shown]
const CHOICES = [
  ['fr-FR,sk,en', '', 'sk'], // the first one Velmora has
  ['fr-FR,ja', '', 'cs'],    // none: Czech
  ['de-DE', '?lang=xx', 'de'], // an unknown ?lang= is ignored
  ['pl-PL', '?lang=cs', 'cs'],
];

test('the language is the first of the browser\'s that Velmora has, or ?lang=', { timeout: 60_000 }, async (t) => {
  for (const [languages, search, lang] of CHOICES) {
    await withPage(session.browser, t, async (s) => {
      const what = `${languages} ${search}`;
      assert.equal(await s.page.evaluate(() => document.documentElement.lang), lang, what);
      assert.equal(await s.probe('text', 'Form2', 'BitBtn1'), IN[lang].end, what);
    }, { languages, search });
  }
});

// [language, steps, the picture's description's end, as a screen reader hears it]
const COUNTS = [
  ['pl', 1, '1 schodek'], ['pl', 3, '3 schodki'], ['pl', 5, '5 schodków'],
  ['pl', 12, '12 schodków'], ['pl', 22, '22 schodki'],
  ['sk', 4, '4 schody'], ['sk', 22, '22 schodov'],
  ['en', 1, '1 step'], ['en', 2, '2 steps'],
  ['de', 21, '21 Stufen'],
];

test('a count takes the language\'s plural form', { timeout: 60_000 }, async (t) => {
  for (const lang of new Set(COUNTS.map(([language]) => language))) {
    await withPage(session.browser, t, async (s) => {
      await s.focusOn('Form2', 'ScrollBar1');
      for (const [, n, count] of COUNTS.filter(([language]) => language === lang)) {
        await s.keysTo('Form2', n);
        await s.pictureAt('Form2', n);
        const description = await s.page.evaluate(() =>
          document.querySelector('[data-form="Form2"] [data-name="Image1"]').getAttribute('aria-description'));
        assert.ok(description.endsWith(': ' + count), `${lang} ${n}: "${description}"`);
      }
    }, { search: `?lang=${lang}` });
  }
});
