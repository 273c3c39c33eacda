// Text on a raster: one face, its glyphs from a GlyphSource (FreeType on the
// desktop, a glyph table in the browser), blended in the text's colour.
#pragma once

#include "colors.h"
#include "raster.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace velmora {

class GlyphSource;

struct FontMetrics {
    int cellHeight = 0; // ascent + descent
    int ascent = 0;     // from the top of the cell to the baseline
};

class FontFace {
public:
    // Loads a TrueType face from `data`, which must outlive it, to be drawn
    // with FreeType (desktop builds only). On failure returns null and sets
    // `error` to a one-line reason.
    static std::unique_ptr<FontFace> Load(std::span<const unsigned char> data, std::string& error);
    // A face drawn from the glyph table in `data` (see glyph_table.h). On
    // failure returns null and sets `error` to a one-line reason.
    static std::unique_ptr<FontFace> FromGlyphTable(std::span<const unsigned char> data,
                                                    std::string& error);

    explicit FontFace(std::unique_ptr<GlyphSource> glyphs);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // `height` as in TFont: positive is the whole cell, negative the
    // character height without internal leading.
    FontMetrics Metrics(int height) const;
    // The em size in pixels that a font of `height` is drawn at.
    double EmPixels(int height) const;
    int TextWidth(int height, std::string_view utf8) const;

    // Blends the glyphs of `utf8` in `color` over what `raster` holds, with
    // the top left of the first character cell at (x, y), inside `clip`
    // only (left, top, right, bottom; right and bottom excluded).
    void Draw(Raster& raster, int x, int y, int height, std::string_view utf8, Pixel color,
              const int (&clip)[4]) const;

private:
    std::unique_ptr<GlyphSource> glyphs_;
};

// The face compiled into the program, loaded on first use. Throws
// std::runtime_error if it cannot be loaded.
const FontFace& EmbeddedFace();

// The embedded font files, for toolkits that draw their own text (desktop
// builds only).
std::span<const unsigned char> EmbeddedFontRegular();
std::span<const unsigned char> EmbeddedFontBold();

} // namespace velmora
