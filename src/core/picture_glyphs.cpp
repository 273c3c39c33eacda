/*
 * Lists the text heights and the characters the glyph table is made for; neither list depends on
 * any state.
 */
#include "picture_glyphs.h"

namespace velmora {

std::span<const int> PictureFontHeights() {
    // Static, because the returned span only points at the array.
    static constexpr int kHeights[] = {10, 12, 14, 20, 30, 38};
    return kHeights;
}

std::vector<char32_t> PictureCodePoints() {
    std::vector<char32_t> codePoints;
    for (char32_t cp = 0x20; cp <= 0x7E; ++cp) {
        codePoints.push_back(cp);
    }
    codePoints.push_back(0xFFFD);
    return codePoints;
}

} // namespace velmora
