// The lesson's texts in the user's language. The lesson links no platform,
// so the program lends it its translation at start; until then, and in the
// lesson's own tests, each text is its Czech source. The texts are looked
// up as the platform's are (translations/README.md). None of them has a
// count, so there is no plural form to choose here.
#pragma once

#include <initializer_list>
#include <shown_text.h>
#include <string>

namespace velmora::lesson {

using TTranslator = std::string (*)(const char* context, const char* source);

// `translator` gives the lesson's texts from now on; null for the sources.
void SetTranslator(TTranslator translator);

// `source` in the user's language, or `source` itself.
std::string Translate(const char* context, const char* source);

// A text marked where it is written (Translatable), in the user's language.
std::string Translated(const TShownText& text);

// `text` with its %1, %2, … replaced by `values`, so that a translation may
// put the numbers where its language wants them; a value's own "%" stays.
std::string Filled(const std::string& text, std::initializer_list<std::string> values);

} // namespace velmora::lesson
