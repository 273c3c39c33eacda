// Texts in a browser: the page chose the language before the program started
// and holds the translations (page/language.js); each text is asked for there.
#include "backend.h"
#include "translate.h"

#include <cstdlib>
#include <emscripten/emscripten.h>
#include <memory>
#include <string_view>

// The translation in memory the program frees, or null where Czech stays.
// clang-format off
EM_JS(char*, velmora_page_translation, (const char* context, const char* source, int n), {
    const text = VelmoraLanguage.translation(UTF8ToString(context), UTF8ToString(source), n);
    if (text === null) return 0;
    const size = lengthBytesUTF8(text) + 1;
    const address = _malloc(size);
    stringToUTF8(text, address, size);
    return address;
});

// The page's translated languages, each followed by a space, in memory the
// program frees.
EM_JS(char*, velmora_page_languages, (), {
    const text = VelmoraLanguage.translated.map((language) => language + " ").join("");
    const size = lengthBytesUTF8(text) + 1;
    const address = _malloc(size);
    stringToUTF8(text, address, size);
    return address;
});
// clang-format on

namespace velmora {

std::string backend::TranslationOf(const char* context, const char* source, int n) {
    const std::unique_ptr<char, decltype(&std::free)> translation(
        velmora_page_translation(context, source, n), &std::free);
    return WithCount(translation ? translation.get() : source, n);
}

std::vector<std::string> backend::TranslatedLanguages() {
    const std::unique_ptr<char, decltype(&std::free)> text(velmora_page_languages(), &std::free);
    const std::string_view words(text.get());
    std::vector<std::string> languages;
    for (std::size_t begin = 0, space; (space = words.find(' ', begin)) != words.npos;
         begin = space + 1) {
        languages.emplace_back(words.substr(begin, space - begin));
    }
    return languages;
}

} // namespace velmora
