// Texts in a browser: the page chose the language before the program started
// and holds the translations (page/language.js); each text is asked for there.
#include "backend.h"
#include "bridge.h"
#include "translate.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace velmora {

std::string backend::TranslationOf(const char* context, const char* source, int n) {
    // The caller owns the C string the page returns, so the unique_ptr releases it with free once
    // the result is built.
    const std::unique_ptr<char, decltype(&std::free)> translation(
        page::Translation(context, source, n), &std::free);
    // A null translation falls back to the source text; WithCount gets n either way.
    return WithCount(translation ? translation.get() : source, n);
}

std::vector<std::string> backend::TranslatedLanguages() {
    const std::unique_ptr<char, decltype(&std::free)> text(page::TranslatedLanguages(), &std::free);
    const std::string_view words(text.get());
    std::vector<std::string> languages;
    // A word counts only when a space follows it: "en de " gives en and de, but "en de" gives en
    // alone.
    for (std::size_t begin = 0, space; (space = words.find(' ', begin)) != words.npos;
         begin = space + 1) {
        languages.emplace_back(words.substr(begin, space - begin));
    }
    return languages;
}

bool backend::UseTranslation(const std::string& language) {
    // The source texts are Czech, so cs is accepted without being in the list. Another language
    // that is not listed returns false before the page is told to switch.
    if (language != "cs") {
        const std::vector<std::string> languages = TranslatedLanguages();
        if (std::find(languages.begin(), languages.end(), language) == languages.end()) {
            return false;
        }
    }
    page::UseLanguage(language.c_str());
    return true;
}

std::string backend::TranslationLanguage() {
    const std::unique_ptr<char, decltype(&std::free)> language(page::ShownLanguage(), &std::free);
    return language.get();
}

std::string backend::TranslationIn(const std::string& language, const char* context,
                                   const char* source) {
    const std::unique_ptr<char, decltype(&std::free)> translation(
        page::TranslationIn(language.c_str(), context, source), &std::free);
    // Copied into the returned string before the buffer is freed. Unlike TranslationOf, there is
    // no count here, so WithCount is not applied.
    return translation ? translation.get() : source;
}

} // namespace velmora
