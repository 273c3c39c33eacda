// The page's texts in the language it speaks, chosen as the desktop chooses
// it and ready before the program starts: its forms' captions are translated
// as they load. The program's language menu changes it (useLanguage) until
// the page is left. The translations are the desktop's (translations/*.ts), put
// in by make_language.py, which makes this a module of the page's script.
// Texts of the page itself are marked for the translations test: a data-text
// element of the shell, or pageText("...").

const TRANSLATIONS = @TRANSLATIONS@; // each language's as JSON text
const LANGUAGES = @LANGUAGES@; // the program's own first

// CLDR's plural categories in the order in which Qt, and so a .ts file,
// gives a language's forms: Czech and Slovak one, few, other; Polish one,
// few, many; English and German one, other.
const CATEGORIES = ["zero", "one", "two", "few", "many", "other"];

// Which of the language's plural forms a count takes, as Qt's rule for it
// chooses (the browser tests compare the two for every count from 0 to
// 200): its category's place among those the counts up to 999 take. A
// language the browser knows no rule for has one form, as in Qt.
function pluralRule(language) {
  if (Intl.PluralRules.supportedLocalesOf([language]).length === 0) return () => 0;
  const rules = new Intl.PluralRules(language);
  const taken = new Set(Array.from({ length: 1000 }, (_, n) => rules.select(n)));
  const forms = CATEGORIES.filter((category) => taken.has(category));
  return (n) => {
    const form = forms.indexOf(rules.select(n));
    // Categories of larger counts only (French "many": a million) are
    // Qt's last form.
    return form >= 0 ? form : forms.length - 1;
  };
}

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

// Each language's translations are a JSON text, parsed when the page first
// speaks it or names a text in it.
const parsed = new Map();
function tableOf(language) {
  if (!parsed.has(language)) parsed.set(language, JSON.parse(TRANSLATIONS[language] ?? "{}"));
  return parsed.get(language);
}
// Made at the first count's text, not at the start: the rule's categories
// are worked out from a thousand counts.
const lazyRule = (language) => (n) => (pluralForm = pluralRule(language))(n);

export let languageCode = chosenLanguage();
let table = tableOf(languageCode);
let pluralForm = lazyRule(languageCode);
// The shell's own texts as written, for a change of language.
const shellTexts = new Map();

// The languages of the translations, sorted, each followed by a space.
export const translatedLanguages = () => Object.keys(TRANSLATIONS).map((language) => `${language} `).join("");

// The translation of a program's text, with a count's form chosen (its %n
// is left to the program); null where there is none and Czech stays.
export function translation(context, source, n) {
  const found = table[context]?.[source];
  if (found === undefined) return null;
  if (!Array.isArray(found)) return found;
  // Qt gives some languages one form where the browser knows more
  // (Hungarian: one and other): that one form is every count's.
  return found.length === 1 ? found[0] : found[pluralForm(n)];
}

export const pageText = (source) => translation("Page", source, -1) ?? source;

// A program's text in `language`, whichever the page speaks; null where there
// is none.
export const translationIn = (language, context, source) =>
  tableOf(language)[context]?.[source] ?? null;

export const shownLanguage = () => languageCode;

// The document says its language, and the shell's own texts are in it.
function showShellTexts() {
  document.documentElement.lang = languageCode;
  for (const [element, source] of shellTexts) {
    element.textContent = pageText(source);
  }
}

export function startLanguage() {
  for (const element of document.querySelectorAll("[data-text]")) {
    shellTexts.set(element, element.textContent);
  }
  showShellTexts();
}

// The page speaks `language`, one of LANGUAGES, from now on.
export function useLanguage(language) {
  languageCode = language;
  table = tableOf(language);
  pluralForm = lazyRule(language);
  showShellTexts();
}
