/*
 * Opens a scalable font from memory and renders its characters to 8-bit coverage on demand. Open
 * must succeed before a glyph is asked for, as it sets up the face and the units that turn a
 * height into an em size. A rendered glyph is kept under its em size and code point, and later
 * requests get the stored one. The look-ups are const yet change the cache and the face's current
 * size and glyph slot, so threads sharing a source need a lock.
 */
#include "freetype_glyphs.h"

#include "text.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cstddef>
#include <unordered_map>

namespace velmora {
namespace {

class FreeTypeGlyphs final : public GlyphSource {
public:
    // The face goes first, because FT_Done_FreeType also destroys the faces of its library. The
    // null tests cover an Open that stopped part-way.
    ~FreeTypeGlyphs() override {
        if (face_ != nullptr) {
            FT_Done_Face(face_);
        }
        if (library_ != nullptr) {
            FT_Done_FreeType(library_);
        }
    }

    bool Open(std::span<const unsigned char> data, std::string& error) {
        if (FT_Init_FreeType(&library_) != 0) {
            library_ = nullptr;
            error = "FreeType could not be initialised";
            return false;
        }
        if (FT_New_Memory_Face(library_, data.data(), static_cast<FT_Long>(data.size()), 0,
                               &face_) != 0) {
            face_ = nullptr;
            error = "the font data is not a font FreeType can read";
            return false;
        }
        if (!FT_IS_SCALABLE(face_) || face_->units_per_EM == 0) {
            error = "the font is not scalable";
            return false;
        }
        units_.unitsPerEm = face_->units_per_EM;
        // The Windows ascent and descent are both distances from the baseline, so they add up to
        // the cell. The fallback's descender is signed, normally negative, so it is subtracted:
        // 800 and -200 give 1000.
        const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
        if (os2 != nullptr && os2->usWinAscent + os2->usWinDescent > 0) {
            units_.ascentUnits = os2->usWinAscent;
            units_.cellUnits = os2->usWinAscent + os2->usWinDescent;
        } else {
            units_.ascentUnits = face_->ascender;
            units_.cellUnits = face_->ascender - face_->descender;
        }
        if (units_.cellUnits <= 0) {
            error = "the font has no usable vertical metrics";
            return false;
        }
        return true;
    }

    FaceUnits Units() const override { return units_; }

    const Glyph& GlyphFor(int height, char32_t cp) const override {
        // Keyed by em size: heights that round to the same size share glyphs.
        const long emSize = EmSize64(units_, height);
        const std::uint64_t key = (static_cast<std::uint64_t>(emSize) << 32) | cp;
        auto found = glyphs_.find(key);
        if (found != glyphs_.end()) {
            return found->second;
        }
        // References to elements of an unordered_map survive rehashing, so glyphs handed out
        // earlier stay valid as the cache grows.
        return glyphs_.emplace(key, Render(emSize, cp)).first->second;
    }

private:
    Glyph Render(long emSize, char32_t cp) const {
        Glyph glyph;
        // A glyph that cannot be loaded or rendered is drawn as nothing.
        if (FT_Set_Char_Size(face_, 0, emSize, 72, 72) != 0 ||
            FT_Load_Char(face_, cp, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) {
            return glyph;
        }
        const FT_GlyphSlot slot = face_->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        glyph.left = slot->bitmap_left;
        glyph.top = slot->bitmap_top;
        // The advance is in 1/64 pixels, and adding 32 rounds it to the nearest pixel: 672 (10.5
        // pixels) gives 704 >> 6 = 11.
        glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
        // A bitmap in another pixel format keeps its advance but gets no coverage, so the pen
        // still moves on.
        if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
            return glyph;
        }
        glyph.width = static_cast<int>(bitmap.width);
        glyph.rows = static_cast<int>(bitmap.rows);
        glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.rows);
        for (int row = 0; row < glyph.rows; ++row) {
            // The pitch is signed: negative for bottom-up bitmaps.
            const unsigned char* source =
                bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
            // Copying row by row drops the padding a pitch wider than the row brings.
            std::copy(source, source + glyph.width,
                      glyph.coverage.begin() + static_cast<std::ptrdiff_t>(row) * glyph.width);
        }
        return glyph;
    }

    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    FaceUnits units_;
    mutable std::unordered_map<std::uint64_t, Glyph> glyphs_;
};

} // namespace

std::unique_ptr<GlyphSource> LoadFreeTypeGlyphs(std::span<const unsigned char> data,
                                                std::string& error) {
    auto glyphs = std::make_unique<FreeTypeGlyphs>();
    if (!glyphs->Open(data, error)) {
        return nullptr;
    }
    return glyphs;
}

std::unique_ptr<FontFace> FontFace::Load(std::span<const unsigned char> data, std::string& error) {
    auto glyphs = LoadFreeTypeGlyphs(data, error);
    if (!glyphs) {
        return nullptr;
    }
    return std::make_unique<FontFace>(std::move(glyphs));
}

} // namespace velmora
