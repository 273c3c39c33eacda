// The glyph table reader: the input as a table, and a face that reads drawn
// from as the pictures draw, at each of their heights.
#include "fuzz_fields.h"

#include <picture_glyphs.h>
#include <text.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using velmora::fuzz::Require;
    std::string error;
    const auto face = velmora::FontFace::FromGlyphTable({data, size}, error);
    if (!face) {
        Require(!error.empty() && error.find('\n') == std::string::npos);
        return 0;
    }
    const std::string text = "v = a\xC2\xB7t, s = 12,5 m \xFF";
    velmora::Raster raster(48, 48, 0xFFFFFFFFu);
    const int clip[4] = {0, 0, 48, 48};
    for (const int height : velmora::PictureFontHeights()) {
        for (const int asked : {height, -height}) {
            face->Metrics(asked);
            face->EmPixels(asked);
            face->TextWidth(asked, text);
            face->Draw(raster, 3, 5, asked, text, 0xFF000000u, clip);
        }
    }
    return 0;
}
