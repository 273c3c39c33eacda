// The language the page speaks, chosen as the desktop chooses it, before the
// program starts: its forms' captions are translated as they load. The
// translations are the desktop's (translations/*.ts), put in by
// make_language.py. Texts of the page itself are marked for the
// translations test: a data-text element of the shell, or pageText("...").
"use strict";

const VelmoraLanguage = (() => {
  const TRANSLATIONS = @TRANSLATIONS@;
  const SOURCE = "cs";
  const known = [SOURCE, ...Object.keys(TRANSLATIONS)];

  // ?lang=<language> in the address, else the first of the browser's
  // languages that Velmora has (de-AT is German), else Czech.
  function choose() {
    const asked = new URLSearchParams(location.search).get("lang");
    if (known.includes(asked)) return asked;
    for (const entry of navigator.languages || [navigator.language]) {
      const language = entry.split(/[-_]/)[0].toLowerCase();
      if (known.includes(language)) return language;
    }
    return SOURCE;
  }

  // Which of a language's plural forms a count takes: Qt's rules.
  const PLURAL_FORM = {
    en: (n) => (n === 1 ? 0 : 1),
    de: (n) => (n === 1 ? 0 : 1),
    sk: (n) => (n === 1 ? 0 : n >= 2 && n <= 4 ? 1 : 2),
    pl: (n) => (n === 1 ? 0 : n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 10 || n % 100 >= 20) ? 1 : 2),
  };

  const code = choose();
  const table = TRANSLATIONS[code] || {};

  // The translation of a program's text, with a count's form chosen (its %n
  // is left to the program); null where there is none and Czech stays.
  function translation(context, source, n) {
    const found = table[context]?.[source];
    if (found === undefined) return null;
    return Array.isArray(found) ? found[PLURAL_FORM[code](n)] : found;
  }

  const pageText = (source) => translation("Page", source, -1) ?? source;

  document.documentElement.lang = code;
  for (const element of document.querySelectorAll("[data-text]")) {
    element.textContent = pageText(element.textContent);
  }

  return { code, translation, pageText };
})();
