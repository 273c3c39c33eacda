// How much room a line of text takes in a face: the size a label gives
// itself where the program, not a toolkit, measures its caption.
#pragma once

#include "formatted_text.h"
#include "text.h"

namespace velmora {

struct TextExtent {
    int width = 0;
    int height = 0;
    bool operator==(const TextExtent&) const = default;
};

// `text` in a font of `height` (as in TFont): the advance widths of its
// runs, a subscript's and a fraction's parts at 7/10 of theirs (as the page
// sets them, on the line's own height), and the font's cell height.
TextExtent ExtentOf(const FontFace& face, int height, const TFormattedText& text);

} // namespace velmora
