#include "text.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <cmath>
#include <stdexcept>
#include <unordered_map>
#include <vector>

extern const unsigned char velmora_font_regular[];
extern const std::size_t velmora_font_regular_size;
extern const unsigned char velmora_font_bold[];
extern const std::size_t velmora_font_bold_size;

namespace velmora {
namespace {

// Glyph metrics, in pixels, for a glyph drawn at pen position `origin`:
//
//        left
//       |---->+------+ ^
//       |     |bitmap| | top
//  origin o---+------+-v----- baseline
//       |---------------->| advance
struct Glyph {
    int left = 0;
    int top = 0;
    int width = 0;
    int rows = 0;
    int advance = 0;
    std::vector<std::uint8_t> coverage; // rows * width, top row first
};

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
        if (pos >= text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80) {
            return 0xFFFD;
        }
        cp = (cp << 6) | (static_cast<unsigned char>(text[pos++]) & 0x3F);
    }
    return cp;
}

std::uint8_t Blend(std::uint32_t from, std::uint32_t to, std::uint32_t coverage) {
    return static_cast<std::uint8_t>((from * (255 - coverage) + to * coverage + 127) / 255);
}

Pixel BlendPixel(Pixel under, Pixel over, std::uint8_t coverage) {
    Pixel result = 0xFF000000u;
    for (int shift = 0; shift <= 16; shift += 8) {
        result |= Pixel{Blend((under >> shift) & 0xFF, (over >> shift) & 0xFF, coverage)} << shift;
    }
    return result;
}

} // namespace

struct FontFace::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    int cellUnits = 0;   // winAscent + winDescent, in font units
    int ascentUnits = 0; // winAscent
    mutable std::unordered_map<std::uint64_t, Glyph> glyphs;

    ~Impl() {
        if (face != nullptr) {
            FT_Done_Face(face);
        }
        if (library != nullptr) {
            FT_Done_FreeType(library);
        }
    }

    // The em size, in 26.6 pixels, that gives a font of `height`.
    long EmSize(int height) const {
        const double units = face->units_per_EM;
        if (height < 0) {
            return static_cast<long>(-height) * 64;
        }
        return std::lround(height * 64.0 * units / cellUnits);
    }

    const Glyph& GlyphFor(long emSize, char32_t cp) const {
        const std::uint64_t key = (static_cast<std::uint64_t>(emSize) << 32) | cp;
        auto found = glyphs.find(key);
        if (found != glyphs.end()) {
            return found->second;
        }
        Glyph glyph;
        // A glyph that cannot be loaded or rendered is drawn as nothing.
        if (FT_Set_Char_Size(face, 0, emSize, 72, 72) == 0 &&
            FT_Load_Char(face, cp, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0) {
            const FT_GlyphSlot slot = face->glyph;
            const FT_Bitmap& bitmap = slot->bitmap;
            glyph.left = slot->bitmap_left;
            glyph.top = slot->bitmap_top;
            glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
            if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
                glyph.width = static_cast<int>(bitmap.width);
                glyph.rows = static_cast<int>(bitmap.rows);
                glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.rows);
                for (int row = 0; row < glyph.rows; ++row) {
                    // The pitch is signed: negative for bottom-up bitmaps.
                    const unsigned char* source =
                        bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
                    std::copy(source, source + glyph.width,
                              glyph.coverage.begin() +
                                  static_cast<std::ptrdiff_t>(row) * glyph.width);
                }
            }
        }
        return glyphs.emplace(key, std::move(glyph)).first->second;
    }
};

FontFace::FontFace(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
FontFace::~FontFace() = default;

std::unique_ptr<FontFace> FontFace::Load(std::span<const unsigned char> data, std::string& error) {
    auto impl = std::make_unique<Impl>();
    if (FT_Init_FreeType(&impl->library) != 0) {
        error = "FreeType could not be initialised";
        return nullptr;
    }
    if (FT_New_Memory_Face(impl->library, data.data(), static_cast<FT_Long>(data.size()), 0,
                           &impl->face) != 0) {
        impl->face = nullptr;
        error = "the font data is not a font FreeType can read";
        return nullptr;
    }
    if (!FT_IS_SCALABLE(impl->face) || impl->face->units_per_EM == 0) {
        error = "the font is not scalable";
        return nullptr;
    }
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(impl->face, FT_SFNT_OS2));
    if (os2 != nullptr && os2->usWinAscent + os2->usWinDescent > 0) {
        impl->ascentUnits = os2->usWinAscent;
        impl->cellUnits = os2->usWinAscent + os2->usWinDescent;
    } else {
        impl->ascentUnits = impl->face->ascender;
        impl->cellUnits = impl->face->ascender - impl->face->descender;
    }
    if (impl->cellUnits <= 0) {
        error = "the font has no usable vertical metrics";
        return nullptr;
    }
    return std::unique_ptr<FontFace>(new FontFace(std::move(impl)));
}

FontMetrics FontFace::Metrics(int height) const {
    const double cellUnits = impl_->cellUnits;
    FontMetrics metrics;
    metrics.cellHeight =
        height >= 0
            ? height
            : static_cast<int>(std::lround(-height * cellUnits / impl_->face->units_per_EM));
    metrics.ascent =
        static_cast<int>(std::lround(metrics.cellHeight * impl_->ascentUnits / cellUnits));
    return metrics;
}

double FontFace::EmPixels(int height) const {
    return impl_->EmSize(height) / 64.0;
}

int FontFace::TextWidth(int height, std::string_view utf8) const {
    const long emSize = impl_->EmSize(height);
    int width = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        width += impl_->GlyphFor(emSize, NextCodePoint(utf8, pos)).advance;
    }
    return width;
}

void FontFace::Draw(Raster& raster, int x, int y, int height, std::string_view utf8, Pixel color,
                    const int (&clip)[4]) const {
    const long emSize = impl_->EmSize(height);
    const int baseline = y + Metrics(height).ascent;
    int penX = x;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const Glyph& glyph = impl_->GlyphFor(emSize, NextCodePoint(utf8, pos));
        for (int row = 0; row < glyph.rows; ++row) {
            const int py = baseline - glyph.top + row;
            for (int col = 0; col < glyph.width; ++col) {
                const int px = penX + glyph.left + col;
                const std::uint8_t coverage =
                    glyph.coverage[static_cast<std::size_t>(row) * glyph.width + col];
                const bool inside = px >= clip[0] && py >= clip[1] && px < clip[2] && py < clip[3];
                if (coverage != 0 && inside && raster.Contains(px, py)) {
                    Pixel& pixel = raster.At(px, py);
                    pixel = BlendPixel(pixel, color, coverage);
                }
            }
        }
        penX += glyph.advance;
    }
}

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
