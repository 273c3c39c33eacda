// The drawing surface of an image: a raster with a persistent drawing state
// (pen, brush, font, current position) and seven drawing operations.
//
// Pixel rules, shared by every operation:
//   - a rectangle (left, top, right, bottom) covers columns left..right-1 and
//     rows top..bottom-1: right and bottom edges are excluded;
//   - a polygon covers the pixels whose centres lie inside it, so one with a
//     rectangle's four corners covers that rectangle's pixels;
//   - a line covers the points from its start up to, not including, its end;
//   - a dashed line paints its gaps in the brush colour;
//   - everything is clipped to the raster.
#pragma once

#include "colors.h"
#include "raster.h"
#include "text.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace velmora {

struct TPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TPoint&) const = default;
};

// A point known to a fraction of a pixel, as a curve's points are.
struct TExactPoint {
    double X = 0;
    double Y = 0;
    bool operator==(const TExactPoint&) const = default;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const TRect&) const = default;
};

enum TPenStyle { psSolid, psDash };
enum TPenMode { pmCopy };

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = psSolid;
    TPenMode Mode = pmCopy;
};

struct TBrush {
    TColor Color = clWhite;
};

struct TFont {
    TColor Color = clWindowText;
    // Positive: the whole character cell in pixels; negative: the character
    // height without internal leading.
    int Height = -11;
};

// Dash pattern of psDash: on and off run lengths in pixels along the line.
inline constexpr int kDashOn = 18;
inline constexpr int kDashOff = 6;

// A box of one colour that an axis-aligned line paints: the pen's colour
// (`ink`) or, in a gap of a dash pattern, the brush's.
struct LineRun {
    TRect box;
    bool ink = true;
};

// Visits the runs of the axis-aligned line of `pen` from (x0, y0) towards
// (x1, y1): its points up to, not including, the end, each a square of the
// pen's width with its top left Width / 2 up and left of the point, and the
// dash pattern counted from (x0, y0) whatever the direction.
// Precondition: x0 == x1 || y0 == y1.
template <typename Visit>
void ForEachLineRun(int x0, int y0, int x1, int y1, const TPen& pen, Visit visit) {
    const int length = std::abs(x1 - x0) + std::abs(y1 - y0);
    const int sx = x1 > x0 ? 1 : (x1 < x0 ? -1 : 0);
    const int sy = y1 > y0 ? 1 : (y1 < y0 ? -1 : 0);
    const int width = std::max(pen.Width, 1);
    const int offset = width / 2;
    const bool solid = pen.Style == psSolid;
    for (int start = 0; start < length;) {
        const int phase = start % (kDashOn + kDashOff);
        const bool on = solid || phase < kDashOn;
        const int runEnd = solid ? length
                           : on  ? start + kDashOn - phase
                                 : start + kDashOn + kDashOff - phase;
        const int end = std::min(runEnd, length);
        const int ax = x0 + sx * start;
        const int ay = y0 + sy * start;
        const int bx = x0 + sx * (end - 1);
        const int by = y0 + sy * (end - 1);
        visit(LineRun{{std::min(ax, bx) - offset, std::min(ay, by) - offset,
                       std::max(ax, bx) - offset + width, std::max(ay, by) - offset + width},
                      on});
        start = end;
    }
}

// One drawing operation with the state it was drawn with, for those who
// record the picture as shapes (a vector file, say).
struct DrawCommand {
    enum class Kind { FillRect, Line, Rectangle, Ellipse, Polygon, Text };
    Kind kind = Kind::FillRect;
    TRect rect; // Line: from (Left, Top) to (Right, Bottom)
    TPen pen;
    TBrush brush;
    TFont font;
    std::string_view text;          // Text only; valid during the call
    int textWidth = 0;              // Text only
    int ascent = 0;                 // Text only
    int cellHeight = 0;             // Text only
    std::span<const TPoint> points; // Polygon only; valid during the call
    // Line only, when drawn by CurveTo: its ends as given, of which `rect`
    // holds the pixels.
    std::optional<std::pair<TExactPoint, TExactPoint>> exact;
};

class TCanvas {
public:
    // The canvas draws into `raster`, which must outlive it, and writes text
    // with `face`, which must outlive it too.
    TCanvas(Raster& raster, const FontFace& face);

    TPen Pen;
    TBrush Brush;
    TFont Font;

    // Called after every operation that changes pixels.
    std::function<void()> OnChange;
    // Called with every drawing operation, before it draws.
    std::function<void(const DrawCommand&)> OnDraw;

    TPoint PenPos() const { return penPos_; }

    void FillRect(const TRect& rect);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    // A chord of a curve to a point known to a fraction of a pixel: drawn as
    // LineTo to the pixel that holds it, and recorded with the point itself,
    // so that the picture drawn again at another size follows the curve.
    void CurveTo(double x, double y);
    void Rectangle(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    // The polygon through `points`, closed. A point names the top left corner
    // of its pixel, as a rectangle's corners do. It covers the pixels whose
    // centres lie inside it by the even-odd rule, a centre on an edge only
    // where the edge starts a run of the row; those next to a pixel it does
    // not cover are its outline, stamped with the pen as a line's points are
    // but always solid, and the rest take the brush.
    void Polygon(std::span<const TPoint> points);
    void TextOut(int x, int y, std::string_view text);

    // Width of `text` in the current font, as TextOut would advance.
    int TextWidth(std::string_view text) const;

    const Raster& Target() const { return raster_; }

private:
    void Changed();
    // Hands the operation to OnDraw, if set. Text passes its measurements.
    void Record(DrawCommand::Kind kind, const TRect& rect, std::string_view text = {},
                int textWidth = 0, FontMetrics metrics = {}, std::span<const TPoint> points = {},
                std::optional<std::pair<TExactPoint, TExactPoint>> exact = std::nullopt);
    void FillSpan(int left, int right, int y, Pixel pixel);
    void Stamp(int x, int y, Pixel pixel);
    void StrokeLine(int x0, int y0, int x1, int y1);

    Raster& raster_;
    const FontFace& face_;
    TPoint penPos_;
    TExactPoint exactPenPos_; // where CurveTo's chord starts; penPos_ holds its pixel
};

} // namespace velmora
