// The program's texts in the user's language. They are written in Czech, the
// source language, and looked up by their context (the form's class name, or
// the module's) and the Czech text itself; see translations/README.md.
#pragma once

#include "announcement.h"

#include <shown_text.h>
#include <string>
#include <vector>

namespace velmora {

// `source` in the user's language: its translation, or `source` itself where
// there is none.
std::string Translate(const char* context, const char* source);

// A text marked where it is written (shown_text.h), in the user's language.
// Precondition: it is a text.
std::string Translated(const TShownText& text);

// A text with a count `n` >= 0, which replaces each %n in it. `source` holds
// the Czech forms for 1, for 2 to 4 and for any other count, in that order
// and separated by '|' ("%n schod|%n schody|%n schodů"); a translation has its
// own language's forms.
std::string Translate(const char* context, const char* source, int n);

// `text` with each %n replaced by n; as it is for n < 0.
std::string WithCount(std::string text, int n);

// The languages the texts can be shown in, as their ISO 639 codes: Czech
// first, then those of the translations the program has (translations/),
// sorted.
std::vector<std::string> AvailableLanguages();

// The language the texts are shown in now, one of AvailableLanguages.
std::string ShownLanguage();

// Shows the texts in `language`, one of AvailableLanguages, from now on: the
// forms' captions and the menus' change at once, and LanguageChanged tells
// the rest, which read their texts anew. The choice lasts until the program
// ends. False, and nothing changes, for any other language.
bool ShowLanguage(const std::string& language);

// Told after each change of the shown language, once the forms and menus
// have theirs.
TAnnouncement<>& LanguageChanged();
// The forms' and menus' own announcement of it, told first.
TAnnouncement<>& CaptionLanguageChanged();

// `text` in `language`, whichever is shown: a language's own name, say.
std::string TranslatedIn(const std::string& language, const TShownText& text);

} // namespace velmora
