/*
 * Looks texts up through the backend and adds what needs no toolkit: picking a Czech plural form,
 * filling in counts and announcing a change of language. ShowLanguage switches the backend first
 * and announces afterwards, so that listeners already get the new language. Caption listeners are
 * told before the others.
 */
#include "translate.h"

#include "backend.h"

#include <utility>

namespace velmora {

std::string Translate(const char* context, const char* source) {
    // Minus one marks a text without a count.
    return backend::TranslationOf(context, source, -1);
}

std::string Translated(const TShownText& text) {
    return backend::TranslationOf(text.context, text.source, -1);
}

std::string Translate(const char* context, const char* source, int n) {
    const std::string text = backend::TranslationOf(context, source, n);
    // A translation holds one form; a text that still holds several is the
    // Czech source: 1 schod, 2 to 4 schody, 0 and 5 on schodů.
    const int form = n == 1 ? 0 : (n >= 2 && n <= 4 ? 1 : 2);
    // With "schod|schody|schodů" and n = 3, form is 1: one bar is passed and "schody" returned. A
    // text without bars is returned whole.
    std::size_t begin = 0;
    for (int k = 0; k < form; ++k) {
        const std::size_t bar = text.find('|', begin);
        if (bar == std::string::npos) {
            break;
        }
        begin = bar + 1;
    }
    // In the last form find gives npos; substr cuts the huge length to what remains.
    return text.substr(begin, text.find('|', begin) - begin);
}

std::vector<std::string> AvailableLanguages() {
    std::vector<std::string> languages{"cs"};
    for (std::string& language : backend::TranslatedLanguages()) {
        languages.push_back(std::move(language));
    }
    return languages;
}

std::string ShownLanguage() {
    return backend::TranslationLanguage();
}

bool ShowLanguage(const std::string& language) {
    if (language == ShownLanguage()) {
        return true;
    }
    if (!backend::UseTranslation(language)) {
        return false;
    }
    CaptionLanguageChanged().Announce();
    LanguageChanged().Announce();
    return true;
}

TAnnouncement<>& LanguageChanged() {
    static TAnnouncement<> changed;
    return changed;
}

TAnnouncement<>& CaptionLanguageChanged() {
    static TAnnouncement<> changed;
    return changed;
}

std::string TranslatedIn(const std::string& language, const TShownText& text) {
    return backend::TranslationIn(language, text.context, text.source);
}

std::string WithCount(std::string text, int n) {
    if (n < 0) {
        return text;
    }
    const std::string count = std::to_string(n);
    // The search resumes behind the inserted digits.
    for (std::size_t at = text.find("%n"); at != std::string::npos;
         at = text.find("%n", at + count.size())) {
        text.replace(at, 2, count);
    }
    return text;
}

} // namespace velmora
