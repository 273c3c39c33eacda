// The drawing surface of an image: a raster with a persistent drawing state
// (pen, brush, font, current position) and six drawing operations.
//
// Pixel rules, shared by every operation:
//   - a rectangle (left, top, right, bottom) covers columns left..right-1 and
//     rows top..bottom-1: right and bottom edges are excluded;
//   - a line covers the points from its start up to, not including, its end;
//   - a dashed line paints its gaps in the brush colour;
//   - everything is clipped to the raster.
#pragma once

#include "colors.h"
#include "raster.h"

#include <functional>
#include <string_view>

namespace velmora {

class FontFace;

struct TPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TPoint&) const = default;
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

// One drawing operation with the state it was drawn with, for those who
// record the picture as shapes (a vector file, say).
struct DrawCommand {
    enum class Kind { FillRect, Line, Rectangle, Ellipse, Text };
    Kind kind = Kind::FillRect;
    TRect rect; // Line: from (Left, Top) to (Right, Bottom)
    TPen pen;
    TBrush brush;
    TFont font;
    std::string_view text; // Text only; valid during the call
    int textWidth = 0;     // Text only
    int ascent = 0;        // Text only
    int cellHeight = 0;    // Text only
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
    void Rectangle(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    void TextOut(int x, int y, std::string_view text);

    // Width of `text` in the current font, as TextOut would advance.
    int TextWidth(std::string_view text) const;

    const Raster& Target() const { return raster_; }

private:
    void Changed();
    void Record(DrawCommand::Kind kind, const TRect& rect, std::string_view text = {});
    void FillSpan(int left, int right, int y, Pixel pixel);
    void Stamp(int x, int y, Pixel pixel);
    void StrokeLine(int x0, int y0, int x1, int y1);

    Raster& raster_;
    const FontFace& face_;
    TPoint penPos_;
};

} // namespace velmora
