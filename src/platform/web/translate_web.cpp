// Texts in a browser: the page carries no translations, so every text is
// shown in Czech, as written.
#include "backend.h"
#include "translate.h"

namespace velmora {

std::string backend::TranslationOf(const char*, const char* source, int n) {
    return WithCount(source, n);
}

} // namespace velmora
