// The desktop's face: the embedded TrueType font, drawn with FreeType. Qt
// registers the same font files, so controls and pictures share one design.
#include "text.h"

#include <stdexcept>

extern const unsigned char velmora_font_regular[];
extern const std::size_t velmora_font_regular_size;
extern const unsigned char velmora_font_bold[];
extern const std::size_t velmora_font_bold_size;

namespace velmora {

const FontFace& EmbeddedFace() {
    static const std::unique_ptr<FontFace> face = [] {
        std::string error;
        auto loaded = FontFace::Load(EmbeddedFontRegular(), error);
        if (!loaded) {
            throw std::runtime_error("the embedded font cannot be loaded: " + error);
        }
        return loaded;
    }();
    return *face;
}

std::span<const unsigned char> EmbeddedFontRegular() {
    return {velmora_font_regular, velmora_font_regular_size};
}

std::span<const unsigned char> EmbeddedFontBold() {
    return {velmora_font_bold, velmora_font_bold_size};
}

} // namespace velmora
