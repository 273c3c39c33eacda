/*
 * Writes a recorded picture as SVG text. SvgDocument walks the shown commands in order and appends
 * each one's markup to a single string, so later shapes cover earlier ones. Fills, rectangles and
 * level or upright lines become boxes of whole pixels, while slanted lines, ellipses and polygons
 * become stroked shapes. Coordinates stay in the picture's own pixels.
 */
#include "svg.h"

#include "color_profiles.h"
#include "text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace velmora {
namespace {

// The colour goes through the picture's profile first. Red is the lowest byte, so a profiled value
// of 0x0000FF is written as #ff0000; the buffer holds exactly the seven characters and the
// terminator.
std::string Hex(TColor color) {
    const TColor rgb = ProfileColor(PictureProfile(), color);
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb & 0xFF, (rgb >> 8) & 0xFF,
                  (rgb >> 16) & 0xFF);
    return text;
}

// Replaces byte by byte in a single pass, so the ampersand of an entity just written is not
// escaped again. The bytes of a multi-byte UTF-8 character never equal these ASCII marks and pass
// through unchanged.
std::string Escaped(const std::string& text) {
    std::string result;
    for (char c : text) {
        switch (c) {
        case '&':
            result += "&amp;";
            break;
        case '<':
            result += "&lt;";
            break;
        case '>':
            result += "&gt;";
            break;
        case '"':
            result += "&quot;";
            break;
        case '\'':
            result += "&apos;";
            break;
        default:
            result += c;
        }
    }
    return result;
}

void Box(std::string& out, int left, int top, int width, int height, TColor color) {
    // Callers rely on this: the inside of a rectangle two pixels wide or high has no size and must
    // leave no element.
    if (width <= 0 || height <= 0) {
        return;
    }
    out += "<rect x=\"" + std::to_string(left) + "\" y=\"" + std::to_string(top) + "\" width=\"" +
           std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" fill=\"" +
           Hex(color) + "\"/>\n";
}

// A coordinate to a thousandth of a pixel, written from whole numbers so
// that it reads the same in every locale.
std::string Coordinate(double value) {
    // Rounding comes before the sign is taken, so -0.0004 gives 0 without a minus, while -0.5
    // gives -500 thousandths and keeps its sign although its whole part is 0.
    const long long thousandths = std::llround(value * 1000);
    const long long magnitude = std::llabs(thousandths);
    std::string text = (thousandths < 0 ? "-" : "") + std::to_string(magnitude / 1000);
    // Only text with a fraction may lose its trailing zeros, or 10 would become 1. The padding to
    // three digits keeps 0.005 from reading as 0.5, and the stripping stops at a nonzero digit,
    // before the point.
    if (magnitude % 1000 != 0) {
        char fraction[8];
        std::snprintf(fraction, sizeof fraction, ".%03lld", magnitude % 1000);
        text += fraction;
        while (text.back() == '0') {
            text.pop_back();
        }
    }
    return text;
}

// A line as the canvas draws it, one box per run of one colour.
void Line(std::string& out, int x0, int y0, int x1, int y1, const TPen& pen, const TBrush& brush) {
    const int width = std::max(pen.Width, 1);
    if (x0 != x1 && y0 != y1) { // the distance graph's slanted lines: an approximate stroke
        // The added half moves the ends from pixel corners to pixel centres.
        out += "<line x1=\"" + Coordinate(x0 + 0.5) + "\" y1=\"" + Coordinate(y0 + 0.5) +
               "\" x2=\"" + Coordinate(x1 + 0.5) + "\" y2=\"" + Coordinate(y1 + 0.5) +
               "\" stroke=\"" + Hex(pen.Color) + "\" stroke-width=\"" + std::to_string(width) +
               "\"/>\n";
        return;
    }
    // Gaps between dashes are painted in the brush's colour, not left open, so what lies beneath
    // does not show through.
    ForEachLineRun(x0, y0, x1, y1, pen, [&](const LineRun& run) {
        Box(out, run.box.Left, run.box.Top, run.box.Right - run.box.Left,
            run.box.Bottom - run.box.Top, run.ink ? pen.Color : brush.Color);
    });
}

// Serves both as a place and as an edge's direction, in fractions of a pixel.
struct Point {
    double x;
    double y;
};

// The polygon with each edge moved `by` pixels towards its inside, the
// corners where the moved edges meet; empty if its points are all on one
// line, when it covers no pixel.
std::vector<Point> Inset(const std::vector<TPoint>& points, double by) {
    std::vector<TPoint> p; // without repeats, which have no edge between them
    for (const TPoint& point : points) {
        if (p.empty() || point != p.back()) {
            p.push_back(point);
        }
    }
    // The polygon closes by itself, so a last point equal to the first would also make an edge of
    // no length, by which `inward` would divide.
    while (p.size() > 1 && p.front() == p.back()) {
        p.pop_back();
    }
    const std::size_t count = p.size();
    // Indices wrap round, so the closing edge needs no special case; the edge before corner k is
    // asked for as k + count - 1 to stay unsigned.
    auto edge = [&](std::size_t k) {
        const TPoint& a = p[k % count];
        const TPoint& b = p[(k + 1) % count];
        return Point{static_cast<double>(b.X - a.X), static_cast<double>(b.Y - a.Y)};
    };
    auto cross = [](Point u, Point v) { return u.x * v.y - u.y * v.x; };
    double area = 0; // twice the signed area: positive when clockwise on the screen
    // Flat means that no two neighbouring edges turn. The area could not tell this, since the
    // halves of a crossed outline can cancel to 0. With no points the loop is skipped and the
    // outline counts as flat.
    bool flat = true;
    for (std::size_t k = 0; k < count; ++k) {
        const TPoint& a = p[k];
        const TPoint& b = p[(k + 1) % count];
        area += static_cast<double>(a.X) * b.Y - static_cast<double>(b.X) * a.Y;
        flat = flat && cross(edge(k), edge(k + 1)) == 0;
    }
    if (flat) {
        return {};
    }
    const double side = area < 0 ? -1 : 1;
    // Turns the edge a quarter and gives it the length `by`. With y growing downwards, a clockwise
    // outline's top edge (10, 0) yields (0, 0.5), which points down into the shape; `side`
    // reverses this for the other direction.
    auto inward = [&](Point e) {
        const double length = std::hypot(e.x, e.y);
        return Point{-e.y / length * side * by, e.x / length * side * by};
    };
    std::vector<Point> result;
    for (std::size_t k = 0; k < count; ++k) {
        const Point before = edge(k + count - 1);
        const Point after = edge(k);
        const Point n0 = inward(before);
        const Point n1 = inward(after);
        const double turn = cross(before, after);
        // Along the moved edge before the corner to where it meets the next.
        const double t = turn == 0 ? 0 : cross({n1.x - n0.x, n1.y - n0.y}, after) / turn;
        result.push_back({p[k].X + n0.x + t * before.x, p[k].Y + n0.y + t * before.y});
    }
    return result;
}

// A polygon as the canvas draws it: the outline stroked through its outline
// pixels' centres, half a pixel inside each edge (for wider pens, about
// there), so that one with a rectangle's corners covers that rectangle.
void PolygonShape(std::string& out, const std::vector<TPoint>& points, const TPen& pen,
                  const TBrush& brush) {
    const std::vector<Point> inset = Inset(points, 0.5);
    if (inset.empty()) {
        return;
    }
    out += "<polygon class=\"polygon\" points=\"";
    // The loop must take references: the last point is recognised by its address, to leave out the
    // space after it.
    for (const Point& point : inset) {
        out +=
            Coordinate(point.x) + "," + Coordinate(point.y) + (&point == &inset.back() ? "" : " ");
    }
    out += "\" fill=\"" + Hex(brush.Color) + "\" fill-rule=\"evenodd\" stroke=\"" + Hex(pen.Color) +
           "\" stroke-width=\"" + std::to_string(std::max(pen.Width, 1)) + "\"/>\n";
}

} // namespace

std::string SvgDocument(const PictureRecording& recording, double scale) {
    const int width = recording.Width();
    const int height = recording.Height();
    // The scale changes only the outer width and height; the viewBox keeps the recorded size, so
    // no coordinate below is multiplied by it.
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      std::to_string(std::lround(width * scale)) + "\" height=\"" +
                      std::to_string(std::lround(height * scale)) + "\" viewBox=\"0 0 " +
                      std::to_string(width) + " " + std::to_string(height) +
                      "\" shape-rendering=\"crispEdges\">\n";
    for (const PictureRecording::Recorded& recorded : recording.Shown()) {
        const DrawCommand& c = recorded.command;
        const TRect& r = c.rect;
        switch (c.kind) {
        case DrawCommand::Kind::FillRect:
            out += "<g class=\"fill\">\n";
            Box(out, r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top, c.brush.Color);
            out += "</g>\n";
            break;
        case DrawCommand::Kind::Line:
            out += "<g class=\"line\">\n";
            // Here the rect holds a start and an end point, not a box, so its sides are passed on
            // unsorted.
            Line(out, r.Left, r.Top, r.Right, r.Bottom, c.pen, c.brush);
            out += "</g>\n";
            break;
        case DrawCommand::Kind::Rectangle: {
            // The corners may come in either order. The far sides are exclusive, so 10 and 20
            // cover the pixels 10 to 19, and the inside is the 8 columns from 11.
            const int left = std::min(r.Left, r.Right);
            const int right = std::max(r.Left, r.Right) - 1;
            const int top = std::min(r.Top, r.Bottom);
            const int bottom = std::max(r.Top, r.Bottom) - 1;
            if (right < left || bottom < top) {
                break; // a box of no width or height, which the canvas leaves out
            }
            out += "<g class=\"rectangle\">\n";
            Box(out, left + 1, top + 1, right - left - 1, bottom - top - 1, c.brush.Color);
            if (right == left || bottom == top) {
                // One pixel wide or high, the box is all outline and is filled with the pen's
                // colour in one piece.
                Box(out, left, top, right - left + 1, bottom - top + 1, c.pen.Color);
            } else {
                // The sides run clockwise, each from the corner where the previous one ended.
                Line(out, left, top, right, top, c.pen, c.brush);
                Line(out, right, top, right, bottom, c.pen, c.brush);
                Line(out, right, bottom, left, bottom, c.pen, c.brush);
                Line(out, left, bottom, left, top, c.pen, c.brush);
            }
            out += "</g>\n";
            break;
        }
        case DrawCommand::Kind::Ellipse:
            // Halving as a double keeps odd sizes exact: sides at 10 and 15 give a centre of 12.5
            // and a radius of 2.5.
            out += "<ellipse class=\"ellipse\" cx=\"" + Coordinate((r.Left + r.Right) / 2.0) +
                   "\" cy=\"" + Coordinate((r.Top + r.Bottom) / 2.0) + "\" rx=\"" +
                   Coordinate(std::abs(r.Right - r.Left) / 2.0) + "\" ry=\"" +
                   Coordinate(std::abs(r.Bottom - r.Top) / 2.0) + "\" fill=\"" +
                   Hex(c.brush.Color) + "\" stroke=\"" + Hex(c.pen.Color) + "\" stroke-width=\"" +
                   std::to_string(std::max(c.pen.Width, 1)) + "\"/>\n";
            break;
        case DrawCommand::Kind::Polygon:
            PolygonShape(out, recorded.points, c.pen, c.brush);
            break;
        case DrawCommand::Kind::Text:
            out += "<g class=\"text\">\n";
            // The background takes the recorded text width and cell height, so it keeps its size
            // even if the viewer picks another font from the list.
            Box(out, r.Left, r.Top, c.textWidth, c.cellHeight, c.brush.Color);
            // SVG places text by its baseline, hence the ascent added to the top. Runs of spaces
            // would collapse without xml:space.
            out += "<text x=\"" + std::to_string(r.Left) + "\" y=\"" +
                   std::to_string(r.Top + c.ascent) +
                   "\" font-family=\"Liberation Sans, Arial, Helvetica, sans-serif\" "
                   "font-size=\"" +
                   std::to_string(EmbeddedFace().EmPixels(c.font.Height)) + "\" fill=\"" +
                   Hex(c.font.Color) + "\" xml:space=\"preserve\">" + Escaped(recorded.text) +
                   "</text>\n</g>\n";
            break;
        }
    }
    out += "</svg>\n";
    return out;
}

} // namespace velmora
