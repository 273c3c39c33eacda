// A text the program shows, kept where no translation is at hand: its Czech
// source and the context it is translated in (translations/README.md).
#pragma once

namespace velmora {

struct TShownText {
    const char* context = nullptr;
    const char* source = nullptr; // null: no text
};

// Marks a text for translation where it is written, as Translate's own
// calls are: the translations test reads both literals from the source.
constexpr TShownText Translatable(const char* context, const char* source) {
    return {context, source};
}

} // namespace velmora
