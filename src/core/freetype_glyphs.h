// Glyphs rasterised by FreeType from a TrueType font: the desktop's source,
// and what glyph tables are made from.
#pragma once

#include "glyph_source.h"

#include <memory>
#include <span>
#include <string>

namespace velmora {

// Reads the font in `data`, which must outlive the source. On failure
// returns null and sets `error` to a one-line reason.
std::unique_ptr<GlyphSource> LoadFreeTypeGlyphs(std::span<const unsigned char> data,
                                                std::string& error);

} // namespace velmora
