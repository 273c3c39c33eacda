// The page in each language of translations/, chosen from the browser's
// languages as the desktop chooses from its own, or by ?lang= in the address:
// the captions, the picture's menu, the companion's numbers, the ended page
// and <html lang>; every button's caption fits inside its button; and a
// count takes the plural form Qt gives it on the desktop.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { companionLines, repoRoot, useChromium, withPage } from './harness.mjs';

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
  { lang: 'it', browser: 'it-IT,en', other: 'en-US',
    end: 'Esci', nonZero: 'Velocità iniziale non nulla', zero: 'Velocità iniziale nulla',
    formula: 'Mostra formula', menu: 'Somma superiore (estremi destri)', companion: 'Numeri e grafico spazio-tempo',
    distance: 's = 1/2 · v_max·t = 12,5\u00a0m', close: 'Chiudi', ended: 'Velmora si è chiusa.', restart: 'Riavvia' },
  { lang: 'pt', browser: 'pt-BR,en', other: 'en-US',
    end: 'Sair', nonZero: 'Velocidade inicial não nula', zero: 'Velocidade inicial nula',
    formula: 'Mostrar fórmula', menu: 'Soma superior (extremos direitos)', companion: 'Números e gráfico da distância',
    distance: 's = 1/2 · v_max·t = 12,5\u00a0m', close: 'Fechar', ended: 'O Velmora foi encerrado.', restart: 'Reiniciar' },
  { lang: 'ro', browser: 'ro-RO,en', other: 'en-US',
    end: 'Ieșire', nonZero: 'Viteză inițială nenulă', zero: 'Viteză inițială nulă',
    formula: 'Arată formula', menu: 'Suma superioară (capetele din dreapta)', companion: 'Numere și graficul distanței',
    distance: 's = 1/2 · v_max·t = 12,5\u00a0m', close: 'Închide', ended: 'Velmora s-a închis.', restart: 'Pornește din nou' },
  { lang: 'sl', browser: 'sl-SI,hr', other: 'hr-HR',
    end: 'Končaj', nonZero: 'Z začetno hitrostjo', zero: 'Brez začetne hitrosti',
    formula: 'Pokaži enačbo', menu: 'Zgornja vsota (desna krajišča)', companion: 'Števila in graf poti',
    distance: 's = 1/2 · v_max·t = 12,5\u00a0m', close: 'Zapri', ended: 'Velmora se je končala.', restart: 'Zaženi znova' },
  { lang: 'hr', browser: 'hr-HR,sl', other: 'sl-SI',
    end: 'Izlaz', nonZero: 'S početnom brzinom', zero: 'Bez početne brzine',
    formula: 'Prikaži formulu', menu: 'Gornja suma (desni krajevi)', companion: 'Brojevi i graf puta',
    distance: 's = 1/2 · v_max·t = 12,5\u00a0m', close: 'Zatvori', ended: 'Velmora je završila.', restart: 'Pokreni ponovno' },
  { lang: 'fr', browser: 'fr-CA,en', other: 'en-US',
    end: 'Quitter', nonZero: 'Vitesse initiale non nulle', zero: 'Vitesse initiale nulle',
    formula: 'Voir la formule', menu: 'Somme supérieure (bords droits)', companion: 'Nombres et graphique de la distance',
    distance: 's = 1/2 · v_max·t = 12,5\u00a0m', close: 'Fermer', ended: 'Velmora s’est arrêtée.', restart: 'Relancer' },
  { lang: 'uk', browser: 'uk-UA,en', other: 'en-US',
    end: 'Вихід', nonZero: 'З початковою швидкістю', zero: 'Без початкової швидкості',
    formula: 'Показ формули', menu: 'Верхня сума (праві кінці)', companion: 'Числа і графік шляху',
    distance: 's = 1/2 · v_max·t = 12,5\u00a0m', close: 'Закрити', ended: 'Velmora завершила роботу.', restart: 'Запустити знову' },
];
const IN = Object.fromEntries(LANGUAGES.map((row) => [row.lang, row]));

// The translations the page is built with, by language: each .ts file's
// finished translations of texts without a count, {context: {source: text}}.
const XML_ENTITIES = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" };
const fromXml = (text) => text.replace(/&(amp|lt|gt|quot|apos);/g, (_, name) => XML_ENTITIES[name]);
function readTranslations(file) {
  const ts = fs.readFileSync(file, 'utf8');
  const texts = {};
  for (const [, context] of ts.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
    const name = fromXml(context.match(/<name>([^<]*)<\/name>/)[1]);
    for (const [, source, translation] of context.matchAll(
      /<message>\s*(?:<location[^>]*>\s*)*<source>([^<]*)<\/source>\s*<translation>([^<]+)<\/translation>/g)) {
      (texts[name] ??= {})[fromXml(source)] = fromXml(translation);
    }
  }
  return { lang: ts.match(/<TS\b[^>]*\blanguage="([^"]+)"/)[1], texts };
}
const folder = path.join(repoRoot, 'translations');
const TRANSLATED = Object.fromEntries(fs.readdirSync(folder).filter((f) => /^velmora_.*\.ts$/.test(f)).sort()
  .map((f) => readTranslations(path.join(folder, f))).map(({ lang, texts }) => [lang, texts]));

// What the page shows in a language of the build that has no row above: its
// captions as its .ts file has them (Czech where it has none).
function rowFromTranslations(lang) {
  const texts = TRANSLATED[lang];
  const caption = (context, source) => texts[context]?.[source] ?? source;
  return { lang, end: caption('TForm2', 'Konec'), nonZero: caption('TForm2', 'Nenulová počáteční rychlost'),
    formula: caption('TForm2', 'Zobrazit vzorec'), zero: caption('TForm3', 'Nulová počáteční rychlost') };
}

test('the rows above are languages of the build', () => {
  assert.ok('en' in TRANSLATED, `no English among ${Object.keys(TRANSLATED)}`);
  for (const row of LANGUAGES) assert.ok(row.lang === 'cs' || row.lang in TRANSLATED, row.lang);
});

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

// The captions of a language known only from its .ts file, in both windows.
async function checkCaptions(s, row) {
  assert.equal(await s.page.evaluate(() => document.documentElement.lang), row.lang);
  assert.deepEqual(
    [await s.probe('text', 'Form2', 'BitBtn1'), await s.probe('text', 'Form2', 'BitBtn2'),
      await s.probe('text', 'Form2', 'Button1')],
    [row.end, row.nonZero, row.formula]);
  assert.deepEqual(await overflowingButtons(s), [], 'main window');
  await s.openSecond();
  assert.equal(await s.probe('text', 'Form3', 'BitBtn2'), row.zero);
  assert.deepEqual(await overflowingButtons(s), [], 'second window');
}

for (const lang of ['cs', ...Object.keys(TRANSLATED)]) {
  const row = IN[lang];
  if (row) {
    test(`${lang}: from the browser's languages (${row.browser}) and by ?lang=${lang}`,
      { timeout: 60_000 }, async (t) => {
        await withPage(session.browser, t, (s) => checkLanguage(s, row, { numbers: false }),
          { languages: row.browser });
        await withPage(session.browser, t, (s) => checkLanguage(s, row, { numbers: true }),
          { languages: row.other, search: `?lang=${lang}` });
      });
  } else {
    test(`${lang}: its captions, from the browser's languages and by ?lang=${lang}`,
      { timeout: 60_000 }, async (t) => {
        const captions = rowFromTranslations(lang);
        await withPage(session.browser, t, (s) => checkCaptions(s, captions), { languages: `${lang},en` });
        await withPage(session.browser, t, (s) => checkCaptions(s, captions),
          { languages: 'en-US', search: `?lang=${lang}` });
      });
  }
}

// What the page shows of a window: its language, its buttons' captions and
// its close button's label.
const mainWindow = (s) => s.page.evaluate(() => {
  const form = document.querySelector('[data-form="Form2"]');
  return {
    lang: document.documentElement.lang,
    buttons: ['BitBtn1', 'BitBtn2', 'Button1'].map((name) =>
      form.querySelector(`[data-name="${name}"]`).textContent),
    close: form.querySelector('.close').getAttribute('aria-label'),
  };
});
const menuHeading = (s) => s.page.$eval('.menu:not([hidden]) [role=separator][aria-label]',
  (heading) => heading.textContent);
const checkedItems = (s) => s.page.$$eval('.menu:not([hidden]) [aria-checked=true]', (items) =>
  items.map((i) => i.textContent));
async function chooseItem(s, caption) {
  const items = await menuItems(s);
  assert.ok(items.includes(caption), `no "${caption}" in ${items}`);
  const elements = await s.page.$$('.menu:not([hidden]) [role^=menuitem]');
  await elements[items.indexOf(caption)].click();
}

test('the language menu changes the windows, the menus and the companion at once', { timeout: 60_000 }, async (t) => {
  await withPage(session.browser, t, async (s) => {
    assert.deepEqual(await mainWindow(s), { lang: 'cs', close: 'Zavřít',
      buttons: ['Konec', 'Nenulová počáteční rychlost', 'Zobrazit vzorec'] });
    await openMenu(s);
    assert.equal(await menuHeading(s), 'Jazyk');
    const items = await menuItems(s);
    for (const name of ['Čeština', 'Deutsch', 'English', 'Español', 'Français', 'Magyar', 'Polski',
      'Slovenčina', 'Українська', 'Tiếng Việt']) {
      assert.ok(items.includes(name), `no ${name} in ${items}`);
    }
    assert.deepEqual(await checkedItems(s), ['Horní součet (pravé konce)', 'Barvy: výchozí', 'Čeština']);
    await chooseItem(s, 'Čísla a graf dráhy');
    await s.until(() => { const f = document.querySelector('[data-form="CompanionForm"]');
      return f && getComputedStyle(f).display !== 'none'; }, null, 'the companion to show');
    await s.page.type('[data-form="CompanionForm"] [data-name="TimeEdit"]', '10');
    await s.page.type('[data-form="CompanionForm"] [data-name="FinalVelocityEdit"]', '2.5');
    assert.ok((await companionLines(s)).includes('s = 1/2 · v_max·t = 12,5\u00a0m'));

    await openMenu(s);
    await chooseItem(s, 'English');
    assert.deepEqual(await mainWindow(s), { lang: 'en', close: 'Close',
      buttons: ['Quit', 'Non-zero initial velocity', 'Show formula'] });
    const lines = await companionLines(s);
    assert.ok(lines.includes('s = 1/2 · v_max·t = 12.5\u00a0m'), `in English:\n${lines}`);
    assert.equal(await s.page.$eval('[data-form="CompanionForm"] .caption', (c) => c.textContent),
      'Velmora – numbers and distance graph');
    await openMenu(s);
    assert.equal(await menuHeading(s), 'Language');
    assert.equal((await menuItems(s))[0], 'Upper sum (right ends)');
    assert.deepEqual(await checkedItems(s), ['Upper sum (right ends)', 'Numbers and distance graph',
      'Colours: default', 'English']);
    await s.press('Escape');
    await s.openSecond();
    assert.equal(await s.probe('text', 'Form3', 'BitBtn2'), 'Zero initial velocity');
  }, { languages: 'cs-CZ' });
});

// [browser languages, address, the language shown]
const CHOICES = [
  ['ja-JP,sk,en', '', 'sk'], // the first one Velmora has
  ['ja-JP,fi', '', 'cs'],    // none: Czech
  ['de-DE', '?lang=x-none', 'de'], // an unknown ?lang= is ignored (a private-use tag, never a language's)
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
  ['pt', 1, '1 degrau'], ['pt', 2, '2 degraus'],
  ['ro', 19, '19 trepte'], ['ro', 20, '20 de trepte'], ['ro', 101, '101 trepte'], ['ro', 120, '120 de trepte'],
  ['sl', 101, '101 stopnica'], ['sl', 102, '102 stopnici'], ['sl', 104, '104 stopnice'], ['sl', 105, '105 stopnic'],
  ['hr', 11, '11 stepenica'], ['hr', 21, '21 stepenica'], ['hr', 22, '22 stepenice'], ['hr', 25, '25 stepenica'],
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

// Which plural form Qt gives each count from 0 to 200 in each language of
// the build, as the desktop tree's qt_plural_forms wrote it.
const pluralFormsFile = path.resolve(
  process.env.VELMORA_PLURAL_FORMS || path.join(repoRoot, 'build/tests/plural_forms.json'));

// A counted text's forms in a language, as its .ts file gives them.
function numerusForms(lang, context, source) {
  const ts = fs.readFileSync(path.join(folder, `velmora_${lang}.ts`), 'utf8');
  for (const [, body] of ts.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
    if (fromXml(body.match(/<name>([^<]*)<\/name>/)[1]) !== context) continue;
    for (const [, found, forms] of body.matchAll(
      /<message numerus="yes">\s*(?:<location[^>]*>\s*)*<source>([^<]*)<\/source>\s*<translation>([\s\S]*?)<\/translation>/g)) {
      if (fromXml(found) === source) {
        return [...forms.matchAll(/<numerusform>([^<]*)<\/numerusform>/g)].map(([, form]) => fromXml(form));
      }
    }
  }
  return null;
}

test('every count takes the plural form Qt gives it on the desktop', { timeout: 60_000 }, async (t) => {
  assert.ok(fs.existsSync(pluralFormsFile), `no ${pluralFormsFile}: build the desktop tree's tests`);
  const qt = JSON.parse(fs.readFileSync(pluralFormsFile, 'utf8'));
  assert.deepEqual(Object.keys(qt).sort(), Object.keys(TRANSLATED));
  const [context, source] = ['Graph', '%n schod|%n schody|%n schodů'];
  for (const [lang, forms] of Object.entries(qt)) {
    const written = numerusForms(lang, context, source);
    assert.ok(written, `${lang}: no counted "${source}" in its .ts file`);
    await withPage(session.browser, t, async (s) => {
      const page = await s.page.evaluate((context, source, last) =>
        Array.from({ length: last + 1 }, (_, n) => VelmoraPage.translation(context, source, n)),
        context, source, forms.length - 1);
      const wrong = forms.flatMap((form, n) =>
        (page[n] === written[form] ? [] : [`${n}: "${page[n]}", Qt "${written[form]}"`]));
      assert.deepEqual(wrong, [], `${lang}: the page's form for a count, and Qt's`);
    }, { search: `?lang=${lang}` });
  }
});
