/*
 * Keeps one translator for the whole program; Translate consults it on each call, so texts already
 * returned do not change.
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

} // namespace velmora::lesson
