// Texts in a browser: the page carries no translations, so every text is
// shown in Czech, as written.
#include "translate.h"

namespace velmora {

std::string TranslationOf(const char*, const char* source, int n) {
    std::string text(source);
    if (n < 0) {
        return text;
    }
    const std::string count = std::to_string(n);
    for (std::size_t at = text.find("%n"); at != std::string::npos;
         at = text.find("%n", at + count.size())) {
        text.replace(at, 2, count);
    }
    return text;
}

} // namespace velmora
