/*
 * Measures UTF-8 text and blends it onto a raster, one code point at a time. TextWidth and Draw
 * run the same decoding loop and add up the same glyph advances, so a measured width is the
 * distance Draw's pen travels. Metrics turns a font height into the cell and baseline that place
 * the glyphs vertically.
 */
#include "text.h"

#include "glyph_source.h"
#include "glyph_table.h"

#include <cmath>
#include <cstdint>

namespace velmora {
namespace {

// Decodes one code point from `text` at `pos`, advancing it; malformed
// bytes decode as U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) {
        return lead;
    }
    int extra = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        return 0xFFFD;
    }
    for (int k = 0; k < extra; ++k) {
        // A byte that does not continue the sequence is left unread and starts the next code
        // point: C3 41 gives U+FFFD, then "A".
        if (pos >= text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80) {
            return 0xFFFD;
        }
        cp = (cp << 6) | (static_cast<unsigned char>(text[pos++]) & 0x3F);
    }
    return cp;
}

// Weighted mean of two channel values; adding 127 before the division rounds to nearest. Coverage
// 0 gives exactly `from`, 255 exactly `to`.
std::uint8_t Blend(std::uint32_t from, std::uint32_t to, std::uint32_t coverage) {
    return static_cast<std::uint8_t>((from * (255 - coverage) + to * coverage + 127) / 255);
}

// Mixes the three low bytes separately and sets the top byte to FF, whatever the inputs hold
// there.
Pixel BlendPixel(Pixel under, Pixel over, std::uint8_t coverage) {
    Pixel result = 0xFF000000u;
    for (int shift = 0; shift <= 16; shift += 8) {
        result |= Pixel{Blend((under >> shift) & 0xFF, (over >> shift) & 0xFF, coverage)} << shift;
    }
    return result;
}

} // namespace

FontFace::FontFace(std::unique_ptr<GlyphSource> glyphs) : glyphs_(std::move(glyphs)) {}
// Defined here because the header only forward-declares GlyphSource, and unique_ptr needs the
// complete type to delete it.
FontFace::~FontFace() = default;

std::unique_ptr<FontFace> FontFace::FromGlyphTable(std::span<const unsigned char> data,
                                                   std::string& error) {
    auto glyphs = ReadGlyphTable(data, error);
    if (!glyphs) {
        return nullptr;
    }
    return std::make_unique<FontFace>(std::move(glyphs));
}

FontMetrics FontFace::Metrics(int height) const {
    const FaceUnits units = glyphs_->Units();
    const double cellUnits = units.cellUnits;
    FontMetrics metrics;
    // With 2048 units per em and a 2560-unit cell, height -16 gives a cell of 16 * 2560 / 2048 =
    // 20 pixels; height 20 gives the same cell directly.
    metrics.cellHeight =
        height >= 0 ? height
                    : static_cast<int>(std::lround(-height * cellUnits / units.unitsPerEm));
    // In double: a tall cell's height times its ascent in font units can
    // pass the int range; below it the product is the same, exactly.
    metrics.ascent = static_cast<int>(
        std::lround(static_cast<double>(metrics.cellHeight) * units.ascentUnits / cellUnits));
    return metrics;
}

double FontFace::EmPixels(int height) const {
    return EmSize64(glyphs_->Units(), height) / 64.0;
}

int FontFace::TextWidth(int height, std::string_view utf8) const {
    int width = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        width += glyphs_->GlyphFor(height, NextCodePoint(utf8, pos)).advance;
    }
    return width;
}

void FontFace::Draw(Raster& raster, int x, int y, int height, std::string_view utf8, Pixel color,
                    const int (&clip)[4]) const {
    const int baseline = y + Metrics(height).ascent;
    int penX = x;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const Glyph& glyph = glyphs_->GlyphFor(height, NextCodePoint(utf8, pos));
        for (int row = 0; row < glyph.rows; ++row) {
            // `top` counts upward from the baseline to the bitmap's first row, while raster rows
            // grow downward, hence the subtraction.
            const int py = baseline - glyph.top + row;
            for (int col = 0; col < glyph.width; ++col) {
                const int px = penX + glyph.left + col;
                const std::uint8_t coverage =
                    glyph.coverage[static_cast<std::size_t>(row) * glyph.width + col];
                const bool inside = px >= clip[0] && py >= clip[1] && px < clip[2] && py < clip[3];
                // Tested for each pixel, so text may begin or end outside the clip or the raster.
                if (coverage != 0 && inside && raster.Contains(px, py)) {
                    Pixel& pixel = raster.At(px, py);
                    pixel = BlendPixel(pixel, color, coverage);
                }
            }
        }
        penX += glyph.advance;
    }
}

} // namespace velmora
