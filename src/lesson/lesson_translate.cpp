/*
 * Serves the lesson's texts through one function pointer shared by all callers, giving the source
 * text while it is null, and fills numbered placeholders.
 */
#include "lesson_translate.h"

namespace velmora::lesson {
namespace {

TTranslator installed = nullptr;

} // namespace

void SetTranslator(TTranslator translator) {
    installed = translator;
}

std::string Translate(const char* context, const char* source) {
    return installed != nullptr ? installed(context, source) : source;
}

std::string Translated(const TShownText& text) {
    return installed != nullptr ? installed(text.context, text.source) : text.source;
}

std::string Filled(const std::string& text, std::initializer_list<std::string> values) {
    std::string filled;
    for (std::size_t k = 0; k < text.size(); ++k) {
        // A final % and %0, whose −1 wraps to a huge index, stay as written. One digit counts: %12
        // is %1, then "2".
        const std::size_t index =
            k + 1 < text.size() ? static_cast<unsigned char>(text[k + 1]) - '1' : values.size();
        if (text[k] == '%' && index < values.size()) {
            filled += values.begin()[index];
            ++k;
        } else {
            filled += text[k];
        }
    }
    return filled;
}

} // namespace velmora::lesson
