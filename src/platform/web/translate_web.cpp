// Texts in a browser: the page chose the language before the program started
// and holds the translations (page/language.js); each text is asked for there.
#include "backend.h"
#include "bridge.h"
#include "translate.h"

#include <cstdlib>
#include <memory>

namespace velmora {

std::string backend::TranslationOf(const char* context, const char* source, int n) {
    const std::unique_ptr<char, decltype(&std::free)> translation(
        page::Translation(context, source, n), &std::free);
    return WithCount(translation ? translation.get() : source, n);
}

} // namespace velmora
