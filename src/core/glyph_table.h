// Glyph tables: glyphs rendered beforehand at fixed heights, for builds that
// have no FreeType. A table drawn from gives the pixels its source gave.
//
// The format, every number little-endian:
//   "VGLY", u32 version (1),
//   i32 units per em, i32 cell units, i32 ascent units (as FaceUnits),
//   u32 number of heights, then for each height:
//     i32 height, u32 number of glyphs, then for each glyph:
//       u32 code point, i16 left, i16 top, u16 width, u16 rows, i16 advance,
//       width * rows coverage bytes, top row first.
#pragma once

#include "glyph_source.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace velmora {

// Reads a table from `bytes`, which need not outlive the source. On data
// that is not a whole, well-formed table returns null and sets `error` to a
// one-line reason.
std::unique_ptr<GlyphSource> ReadGlyphTable(std::span<const unsigned char> bytes,
                                            std::string& error);

// The table of `source`'s glyphs of `codePoints` at each of `heights`. On
// failure (a value the format cannot hold, a height or code point listed
// twice) returns nothing and sets `error` to a one-line reason.
std::vector<unsigned char> MakeGlyphTable(const GlyphSource& source, std::span<const int> heights,
                                          std::span<const char32_t> codePoints, std::string& error);

} // namespace velmora
