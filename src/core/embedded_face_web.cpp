// The browser's face: no FreeType there, so the glyphs come from a table the
// desktop's FreeType rendered (velmora-glyphs), and the pictures match.
#include "text.h"

#include <stdexcept>

extern const unsigned char velmora_glyph_table[];
extern const std::size_t velmora_glyph_table_size;

namespace velmora {

const FontFace& EmbeddedFace() {
    static const std::unique_ptr<FontFace> face = [] {
        std::string error;
        auto loaded =
            FontFace::FromGlyphTable({velmora_glyph_table, velmora_glyph_table_size}, error);
        if (!loaded) {
            throw std::runtime_error("the embedded glyph table cannot be read: " + error);
        }
        return loaded;
    }();
    return *face;
}

} // namespace velmora
