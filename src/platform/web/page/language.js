// The page's texts in the language it speaks, chosen as the desktop chooses
// it and ready before the program starts: its forms' captions are translated
// as they load. The translations are the desktop's (translations/*.ts), put
// in by make_language.py, which makes this a module of the page's script.
// Texts of the page itself are marked for the translations test: a data-text
// element of the shell, or pageText("...").

const TRANSLATIONS = @TRANSLATIONS@;
const LANGUAGES = @LANGUAGES@; // the program's own first

// Which of a language's plural forms a count takes: Qt's rules.
const PLURAL_FORM = {
  en: (n) => (n === 1 ? 0 : 1),
  de: (n) => (n === 1 ? 0 : 1),
  sk: (n) => (n === 1 ? 0 : n >= 2 && n <= 4 ? 1 : 2),
  pl: (n) => (n === 1 ? 0 : n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 10 || n % 100 >= 20) ? 1 : 2),
};

// ?lang=<language> in the address (or #lang=<language>, read where the
// query cannot be), else the first of the browser's languages that Velmora
// has (de-AT is German), else the program's own.
function chosenLanguage() {
  const asked = new URLSearchParams(location.search).get("lang") ||
    new URLSearchParams(location.hash.replace(/^#\??/, "")).get("lang");
  if (LANGUAGES.includes(asked)) return asked;
  for (const entry of navigator.languages || [navigator.language]) {
    const language = entry.split(/[-_]/)[0].toLowerCase();
    if (LANGUAGES.includes(language)) return language;
  }
  return LANGUAGES[0];
}

export const languageCode = chosenLanguage();
const table = TRANSLATIONS[languageCode] || {};

// The translation of a program's text, with a count's form chosen (its %n
// is left to the program); null where there is none and Czech stays.
export function translation(context, source, n) {
  const found = table[context]?.[source];
  if (found === undefined) return null;
  return Array.isArray(found) ? found[PLURAL_FORM[languageCode](n)] : found;
}

export const pageText = (source) => translation("Page", source, -1) ?? source;

// The document says its language, and the shell's own texts are in it.
export function startLanguage() {
  document.documentElement.lang = languageCode;
  for (const element of document.querySelectorAll("[data-text]")) {
    element.textContent = pageText(element.textContent);
  }
}
