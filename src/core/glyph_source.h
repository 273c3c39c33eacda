// Where a face's glyphs come from: FreeType from a font file, or a table of
// glyphs rendered beforehand. The face's own code (decoding, measuring,
// blending) is the same for both, so both draw the same pixels.
#pragma once

#include <cstdint>
#include <vector>

namespace velmora {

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

    bool operator==(const Glyph&) const = default;
};

// The face's vertical design, in font units: all that the cell metrics and
// the em size of a height are computed from.
struct FaceUnits {
    int unitsPerEm = 0;
    int cellUnits = 0;   // ascent + descent
    int ascentUnits = 0; // from the top of the cell to the baseline

    bool operator==(const FaceUnits&) const = default;
};

// The em size, in 1/64 pixels, at which a font of `height` is drawn.
long EmSize64(const FaceUnits& units, int height);

class GlyphSource {
public:
    virtual ~GlyphSource() = default;

    virtual FaceUnits Units() const = 0;
    // The glyph of `cp` in a font of `height`, valid as long as the source.
    // A glyph the source does not have is empty with advance 0.
    virtual const Glyph& GlyphFor(int height, char32_t cp) const = 0;
    // Whether the source has glyphs at `height`: any height, unless it holds
    // only some.
    virtual bool HasHeight(int /*height*/) const { return true; }
};

} // namespace velmora
