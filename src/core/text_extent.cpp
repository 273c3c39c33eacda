#include "text_extent.h"

namespace velmora {

TextExtent ExtentOf(const FontFace& face, int height, const TFormattedText& text) {
    int normal = 0;
    int small = 0;
    for (const TTextRun& run : text) {
        switch (run.Kind) {
        case TRunKind::Normal:
            normal += face.TextWidth(height, run.Text);
            break;
        case TRunKind::Subscript:
            small += face.TextWidth(height, run.Text);
            break;
        case TRunKind::Fraction:
            small += face.TextWidth(height, run.Text) + face.TextWidth(height, run.Below);
            normal += face.TextWidth(height, "\u2044");
            break;
        }
    }
    // Rounded up once for the line, in integers: 0.7 * 10 in doubles is a
    // hair above 7.
    return {normal + (small * 7 + 9) / 10, face.Metrics(height).cellHeight};
}

} // namespace velmora
