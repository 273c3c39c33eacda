// The glyphs the browser build's table holds: every height the program's
// pictures draw text at, and the characters their words may use.
#pragma once

#include <span>
#include <vector>

namespace velmora {

// Every height a picture draws text at; text_heights_test draws every
// picture and fails for a height missing here.
std::span<const int> PictureFontHeights();
// Printable ASCII, which the pictures' physics letters and numbers use, and
// the U+FFFD that malformed text decodes to. Each further character costs
// every visitor of the page its glyphs at six heights.
std::vector<char32_t> PictureCodePoints();

} // namespace velmora
