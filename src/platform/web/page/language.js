// The page's texts in the language it speaks (the shell chooses it, as the
// desktop does), ready before the program starts: its forms' captions are
// translated as they load. The translations are the desktop's
// (translations/*.ts), put in by make_language.py. Texts of the page itself
// are marked for the translations test: a data-text element of the shell,
// or pageText("...").
"use strict";

const VelmoraLanguage = (() => {
  const TRANSLATIONS = @TRANSLATIONS@;

  // Which of a language's plural forms a count takes: Qt's rules.
  const PLURAL_FORM = {
    en: (n) => (n === 1 ? 0 : 1),
    de: (n) => (n === 1 ? 0 : 1),
    sk: (n) => (n === 1 ? 0 : n >= 2 && n <= 4 ? 1 : 2),
    pl: (n) => (n === 1 ? 0 : n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 10 || n % 100 >= 20) ? 1 : 2),
  };

  const code = velmoraLanguage; // chosen by the shell
  const table = TRANSLATIONS[code] || {};

  // The translation of a program's text, with a count's form chosen (its %n
  // is left to the program); null where there is none and Czech stays.
  function translation(context, source, n) {
    const found = table[context]?.[source];
    if (found === undefined) return null;
    return Array.isArray(found) ? found[PLURAL_FORM[code](n)] : found;
  }

  const pageText = (source) => translation("Page", source, -1) ?? source;

  for (const element of document.querySelectorAll("[data-text]")) {
    element.textContent = pageText(element.textContent);
  }

  return { code, translation, pageText };
})();
