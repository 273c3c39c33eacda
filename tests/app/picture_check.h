// Checks of a window's picture against the geometry a user should see:
// listed step rectangles, axes and guides, pixel by pixel.
#pragma once

#include <QString>
#include <algorithm>
#include <canvas.h>
#include <raster.h>
#include <text.h>
#include <vector>

namespace velmora::testing {

inline QString Where(int x, int y) {
    return QStringLiteral("(%1, %2)").arg(x).arg(y);
}

// The box TextOut paints for `text` at (x, y) with font `height`.
inline TRect TextBox(int x, int y, int height, const char* text) {
    return {x, y, x + EmbeddedFace().TextWidth(height, text), y + height};
}

// The boxes of the main window's axis letters, which may reach into the
// graph: "max" is wider than the 22 pixels between its left edge and the
// velocity axis.
inline std::vector<TRect> MainWindowLetters() {
    return {TextBox(18, 32, 14, "max"), TextBox(8, 19, 30, "v")};
}

inline bool InAny(const std::vector<TRect>& boxes, int x, int y) {
    return std::any_of(boxes.begin(), boxes.end(), [x, y](const TRect& r) {
        return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
    });
}

// The first pixel of `rect` (outline black, inside `fill`) that is wrong,
// or an empty string.
inline QString CheckRectangle(const Raster& picture, const TRect& r, TColor fill) {
    for (int y = r.Top; y < r.Bottom; ++y) {
        for (int x = r.Left; x < r.Right; ++x) {
            const bool outline = x == r.Left || x == r.Right - 1 || y == r.Top || y == r.Bottom - 1;
            const Pixel want = ToPixel(outline ? clBlack : fill);
            if (picture.At(x, y) != want) {
                return QStringLiteral("rectangle (%1, %2, %3, %4) wrong at %5")
                    .arg(r.Left)
                    .arg(r.Top)
                    .arg(r.Right)
                    .arg(r.Bottom)
                    .arg(Where(x, y));
            }
        }
    }
    return {};
}

// Every pixel of the step area strictly between the velocity axis and the
// guide column, below the final-velocity guide and above row `base`: black
// on a step's outline, sky blue inside a step, cream where no step is.
// Pixels in `skip` (the text boxes of the axis letters) are not checked.
inline QString CheckStepArea(const Raster& picture, const std::vector<TRect>& steps, int base,
                             const std::vector<TRect>& skip = {}) {
    for (int y = 31; y < base; ++y) {
        for (int x = 41; x < 930; ++x) {
            if (InAny(skip, x, y)) {
                continue;
            }
            TColor want = clCream;
            for (const TRect& r : steps) {
                if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom) {
                    const bool outline =
                        x == r.Left || x == r.Right - 1 || y == r.Top || y == r.Bottom - 1;
                    want = outline ? clBlack : (want == clBlack ? clBlack : clSkyBlue);
                }
            }
            if (picture.At(x, y) != ToPixel(want)) {
                return QStringLiteral("step area wrong at %1").arg(Where(x, y));
            }
        }
    }
    return {};
}

// The axes and the guide column: the velocity axis on column 40 (rows 25 to
// 429), the time axis on row 430 (columns 40 to 934, but for the guide's
// pixel), the dashed guide on column 930 (rows 25 to 434) with its pattern
// starting at row 25, and the dashed guide on row 30 from column 35 up to
// the last step. Rows from `solidFrom` down to `solidTo` of column 930 are
// covered by a solid outline instead (the second window's base rectangle).
// Pixels in `skip` are not checked.
inline QString CheckAxesAndGuides(const Raster& picture, int lastStepLeft, int solidFrom = -1,
                                  int solidTo = -1, const std::vector<TRect>& skip = {}) {
    auto dash = [](int step) { return step % (kDashOn + kDashOff) < kDashOn ? clNavy : clCream; };
    for (int y = 25; y < 430; ++y) {
        if (y == 30 || InAny(skip, 40, y)) {
            continue; // row 30 belongs to the guide drawn over the axis
        }
        if (picture.At(40, y) != ToPixel(clBlack)) {
            return QStringLiteral("velocity axis wrong at %1").arg(Where(40, y));
        }
    }
    for (int x = 41; x < 935; ++x) {
        if (x != 930 && picture.At(x, 430) != ToPixel(clBlack)) {
            return QStringLiteral("time axis wrong at %1").arg(Where(x, 430));
        }
    }
    for (int y = 25; y < 435; ++y) {
        const TColor want = y >= solidFrom && y <= solidTo ? clBlack : dash(y - 25);
        if (picture.At(930, y) != ToPixel(want)) {
            return QStringLiteral("end guide wrong at %1").arg(Where(930, y));
        }
    }
    for (int x = 35; x < 935; ++x) {
        if (x == 930 || InAny(skip, x, 30)) {
            continue;
        }
        const TColor want = x >= lastStepLeft && x < 930 ? clBlack : dash(x - 35);
        if (picture.At(x, 30) != ToPixel(want)) {
            return QStringLiteral("final-velocity guide wrong at %1").arg(Where(x, 30));
        }
    }
    return {};
}

// Whether every pixel of the box lies between `background` and red, channel
// by channel: a text cell drawn in red on that background, with some ink.
inline QString CheckTextBox(const Raster& picture, const TRect& box, TColor background) {
    const Pixel paper = ToPixel(background);
    const Pixel ink = ToPixel(clRed);
    int inked = 0;
    for (int y = box.Top; y < box.Bottom; ++y) {
        for (int x = box.Left; x < box.Right; ++x) {
            const Pixel p = picture.At(x, y);
            inked += p != paper ? 1 : 0;
            for (int shift = 0; shift <= 16; shift += 8) {
                const auto channel = [shift](Pixel v) { return (v >> shift) & 0xFF; };
                const auto low = std::min(channel(paper), channel(ink));
                const auto high = std::max(channel(paper), channel(ink));
                if (channel(p) < low || channel(p) > high) {
                    return QStringLiteral("text box (%1, %2) wrong at %3")
                        .arg(box.Left)
                        .arg(box.Top)
                        .arg(Where(x, y));
                }
            }
        }
    }
    return inked > 0 ? QString()
                     : QStringLiteral("text box (%1, %2) holds no ink").arg(box.Left).arg(box.Top);
}

} // namespace velmora::testing
