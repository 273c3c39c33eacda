// Texts in a browser: the page chose the language before the program started
// and holds the translations (page/language.js); each text is asked for there.
#include "backend.h"
#include "translate.h"

#include <cstdlib>
#include <emscripten/emscripten.h>
#include <memory>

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
// clang-format on

namespace velmora {

std::string backend::TranslationOf(const char* context, const char* source, int n) {
    const std::unique_ptr<char, decltype(&std::free)> translation(
        velmora_page_translation(context, source, n), &std::free);
    return WithCount(translation ? translation.get() : source, n);
}

} // namespace velmora
