#include "canvas.h"

#include "color_profiles.h"
#include "text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace velmora {
namespace {

// Whether the centre of pixel (px, py) lies inside the ellipse inscribed in
// the box (x1, y1)-(x2, y2). Works in half pixels so that the test is exact.
bool InsideEllipse(int px, int py, int x1, int y1, int x2, int y2) {
    const std::int64_t a = static_cast<std::int64_t>(x2) - x1; // twice the x radius
    const std::int64_t b = static_cast<std::int64_t>(y2) - y1;
    if (a <= 0 || b <= 0) {
        return false;
    }
    const std::int64_t dx = 2 * static_cast<std::int64_t>(px) + 1 - x1 - x2;
    const std::int64_t dy = 2 * static_cast<std::int64_t>(py) + 1 - y1 - y2;
    return dx * dx * b * b + dy * dy * a * a <= a * a * b * b;
}

// Fills `count` pixels; the staircase's steps are mostly a few pixels wide,
// where a plain loop beats the set-up of a vectorised fill.
inline void Fill(Pixel* pixels, int count, Pixel pixel) {
    if (count < 16) {
        for (int k = 0; k < count; ++k) {
            pixels[k] = pixel;
        }
    } else {
        std::fill_n(pixels, count, pixel);
    }
}

// Runs [first, second) of one row's pixels, in order, apart from each other.
using Runs = std::vector<std::pair<int, int>>;

// Precondition: denominator > 0.
std::int64_t CeilDiv(std::int64_t numerator, std::int64_t denominator) {
    return numerator / denominator + (numerator % denominator > 0 ? 1 : 0);
}

// The pixels of row `y` whose centres lie inside the polygon, by the
// even-odd rule. Each edge the row's centre line crosses bounds a run at
// the first column whose centre is not left of the crossing, so a centre on
// an edge counts where the edge starts a run and not where it ends one.
Runs InsideRuns(std::span<const TPoint> points, int y) {
    std::vector<std::int64_t> crossings;
    for (std::size_t k = 0; k < points.size(); ++k) {
        const TPoint& p = points[k];
        const TPoint& q = points[(k + 1) % points.size()];
        if ((p.Y <= y) == (q.Y <= y)) {
            continue; // both ends above or both below the centre line y + 1/2
        }
        // The crossing's column less half a pixel, as a fraction; its ceiling.
        const std::int64_t rise = std::int64_t{q.Y} - p.Y;
        std::int64_t numerator =
            2 * std::int64_t{p.X} * rise +
            (2 * std::int64_t{y} + 1 - 2 * std::int64_t{p.Y}) * (std::int64_t{q.X} - p.X) - rise;
        std::int64_t denominator = 2 * rise;
        if (denominator < 0) {
            numerator = -numerator;
            denominator = -denominator;
        }
        crossings.push_back(CeilDiv(numerator, denominator));
    }
    std::sort(crossings.begin(), crossings.end());
    Runs runs;
    for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
        const int left = static_cast<int>(crossings[k]);
        const int right = static_cast<int>(crossings[k + 1]);
        if (left == right) {
            continue;
        }
        if (!runs.empty() && runs.back().second == left) {
            runs.back().second = right;
        } else {
            runs.emplace_back(left, right);
        }
    }
    return runs;
}

Runs Intersection(const Runs& a, const Runs& b) {
    Runs result;
    for (std::size_t i = 0, j = 0; i < a.size() && j < b.size();) {
        const int left = std::max(a[i].first, b[j].first);
        const int right = std::min(a[i].second, b[j].second);
        if (left < right) {
            result.emplace_back(left, right);
        }
        (a[i].second < b[j].second ? i : j) += 1;
    }
    return result;
}

// The pixels of `runs` but not of `inner`, which lies within them.
Runs Difference(const Runs& runs, const Runs& inner) {
    Runs result;
    std::size_t j = 0;
    for (const auto& [first, second] : runs) {
        int left = first;
        for (; j < inner.size() && inner[j].first < second; ++j) {
            if (left < inner[j].first) {
                result.emplace_back(left, inner[j].first);
            }
            left = inner[j].second;
        }
        if (left < second) {
            result.emplace_back(left, second);
        }
    }
    return result;
}

// The pixels of row `k` of `rows` whose four neighbours are covered too.
// Precondition: 0 < k < rows.size() - 1.
Runs InnerRuns(const std::vector<Runs>& rows, std::size_t k) {
    Runs shrunk;
    for (const auto& [left, right] : rows[k]) {
        if (right - left > 2) {
            shrunk.emplace_back(left + 1, right - 1);
        }
    }
    return Intersection(Intersection(shrunk, rows[k - 1]), rows[k + 1]);
}

} // namespace

TCanvas::TCanvas(Raster& raster, const FontFace& face) : raster_(raster), face_(face) {}

void TCanvas::Changed() {
    if (OnChange) {
        OnChange();
    }
}

void TCanvas::Record(DrawCommand::Kind kind, const TRect& rect, std::string_view text,
                     int textWidth, FontMetrics metrics, std::span<const TPoint> points,
                     std::optional<std::pair<TExactPoint, TExactPoint>> exact) {
    if (OnDraw) {
        OnDraw(DrawCommand{kind, rect, Pen, Brush, Font, text, textWidth, metrics.ascent,
                           metrics.cellHeight, points, exact});
    }
}

void TCanvas::FillSpan(int left, int right, int y, Pixel pixel) {
    if (y < 0 || y >= raster_.Height()) {
        return;
    }
    left = std::max(left, 0);
    right = std::min(right, raster_.Width());
    if (left < right) {
        Fill(raster_.Row(y) + left, right - left, pixel);
    }
}

// Paints one point of a line with the pen's width: a square whose top left
// lies Width / 2 pixels up and left of the point, so odd widths are centred.
void TCanvas::Stamp(int x, int y, Pixel pixel) {
    const int width = std::max(Pen.Width, 1);
    const int offset = width / 2;
    for (int row = 0; row < width; ++row) {
        FillSpan(x - offset, x - offset + width, y - offset + row, pixel);
    }
}

// A line from (x0, y0) towards (x1, y1), leaving out the end point. A dash
// pattern starts at (x0, y0) whatever the direction.
void TCanvas::StrokeLine(int x0, int y0, int x1, int y1) {
    const Pixel ink = PicturePixel(Pen.Color);
    const Pixel gap = PicturePixel(Brush.Color);
    if (x0 == x1 || y0 == y1) { // as nearly every line is: runs of one colour
        ForEachLineRun(x0, y0, x1, y1, Pen, [&](const LineRun& run) {
            for (int y = run.box.Top; y < run.box.Bottom; ++y) {
                FillSpan(run.box.Left, run.box.Right, y, run.ink ? ink : gap);
            }
        });
        return;
    }
    // Bresenham's algorithm for the rest.
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    int error = dx + dy;
    int x = x0;
    int y = y0;
    for (int step = 0; x != x1 || y != y1; ++step) {
        const bool on = Pen.Style == psSolid || step % (kDashOn + kDashOff) < kDashOn;
        Stamp(x, y, on ? ink : gap);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

void TCanvas::FillRect(const TRect& rect) {
    Record(DrawCommand::Kind::FillRect, rect);
    const Pixel pixel = PicturePixel(Brush.Color);
    for (int y = rect.Top; y < rect.Bottom; ++y) {
        FillSpan(rect.Left, rect.Right, y, pixel);
    }
    Changed();
}

void TCanvas::MoveTo(int x, int y) {
    penPos_ = {x, y};
    exactPenPos_ = {static_cast<double>(x), static_cast<double>(y)};
}

void TCanvas::LineTo(int x, int y) {
    Record(DrawCommand::Kind::Line, {penPos_.X, penPos_.Y, x, y});
    StrokeLine(penPos_.X, penPos_.Y, x, y);
    MoveTo(x, y);
    Changed();
}

void TCanvas::CurveTo(double x, double y) {
    const TPoint pixel{static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
    Record(DrawCommand::Kind::Line, {penPos_.X, penPos_.Y, pixel.X, pixel.Y}, {}, 0, {}, {},
           std::pair{exactPenPos_, TExactPoint{x, y}});
    StrokeLine(penPos_.X, penPos_.Y, pixel.X, pixel.Y);
    penPos_ = pixel;
    exactPenPos_ = {x, y};
    Changed();
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    Record(DrawCommand::Kind::Rectangle, {x1, y1, x2, y2});
    if (x2 < x1) {
        std::swap(x1, x2);
    }
    if (y2 < y1) {
        std::swap(y1, y2);
    }
    if (x2 - x1 >= 1 && y2 - y1 >= 1) {
        const Pixel fill = PicturePixel(Brush.Color);
        if (Pen.Style == psSolid && Pen.Width <= 1) {
            // The common case in one pass: each row is outline, or outline
            // columns around the fill; the same pixels as the general path.
            const Pixel ink = PicturePixel(Pen.Color);
            const int width = raster_.Width();
            const int left = std::max(x1, 0);
            const int right = std::min(x2, width);
            const int innerLeft = std::max(x1 + 1, 0);
            const int innerRight = std::min(x2 - 1, width);
            const bool leftEdge = x1 >= 0 && x1 < width;
            const bool rightEdge = x2 - 1 >= 0 && x2 - 1 < width;
            const int top = std::max(y1, 0);
            const int bottom = std::min(y2, raster_.Height());
            if (left < right) {
                if (y1 >= top && y1 < bottom) {
                    Fill(raster_.Row(y1) + left, right - left, ink);
                }
                if (y2 - 1 > y1 && y2 - 1 >= top && y2 - 1 < bottom) {
                    Fill(raster_.Row(y2 - 1) + left, right - left, ink);
                }
                // The rows between are all alike: outline, fill, outline.
                const int middleTop = std::max(y1 + 1, top);
                const int middleBottom = std::min(y2 - 1, bottom);
                const int innerCount = std::max(innerRight - innerLeft, 0);
                Pixel* row = middleTop < middleBottom ? raster_.Row(middleTop) : nullptr;
                for (int y = middleTop; y < middleBottom; ++y, row += width) {
                    if (leftEdge) {
                        row[x1] = ink;
                    }
                    Fill(row + innerLeft, innerCount, fill);
                    if (rightEdge) {
                        row[x2 - 1] = ink;
                    }
                }
            }
        } else {
            for (int y = y1 + 1; y < y2 - 1; ++y) {
                FillSpan(x1 + 1, x2 - 1, y, fill);
            }
            // The outline runs round the box's last column and row; each side
            // leaves out its end point, which the next side starts from.
            const int right = x2 - 1;
            const int bottom = y2 - 1;
            if (right == x1 || bottom == y1) {
                StrokeLine(x1, y1, right + (bottom == y1 ? 1 : 0), bottom + (bottom == y1 ? 0 : 1));
            } else {
                StrokeLine(x1, y1, right, y1);
                StrokeLine(right, y1, right, bottom);
                StrokeLine(right, bottom, x1, bottom);
                StrokeLine(x1, bottom, x1, y1);
            }
        }
    }
    Changed();
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    Record(DrawCommand::Kind::Ellipse, {x1, y1, x2, y2});
    if (x2 < x1) {
        std::swap(x1, x2);
    }
    if (y2 < y1) {
        std::swap(y1, y2);
    }
    // The ellipse is the set of pixels whose centres lie inside the one
    // inscribed in the box; those of them next to the outside are its
    // outline, which the pen strokes as it strokes a line's points.
    auto inside = [&](int x, int y) {
        return x >= x1 && x < x2 && y >= y1 && y < y2 && InsideEllipse(x, y, x1, y1, x2, y2);
    };
    const Pixel ink = PicturePixel(Pen.Color);
    const Pixel fill = PicturePixel(Brush.Color);
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) {
            const bool edge =
                !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            if (inside(x, y) && !edge && raster_.Contains(x, y)) {
                raster_.At(x, y) = fill;
            }
        }
    }
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) {
            const bool edge =
                !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            if (inside(x, y) && edge) {
                Stamp(x, y, ink);
            }
        }
    }
    Changed();
}

void TCanvas::Polygon(std::span<const TPoint> points) {
    Record(DrawCommand::Kind::Polygon, {}, {}, 0, {}, points);
    if (points.empty()) {
        Changed();
        return;
    }
    const auto [low, high] = std::minmax_element(
        points.begin(), points.end(), [](const TPoint& a, const TPoint& b) { return a.Y < b.Y; });
    // The rows a pen stamp can reach the raster from, and one more each side
    // so that every one of them has both neighbours.
    const int reach = std::max(Pen.Width, 1);
    const int top = std::max(low->Y, -reach) - 1;
    const int bottom = std::min(high->Y, raster_.Height() + reach) + 1;
    std::vector<Runs> rows;
    for (int y = top; y < bottom; ++y) {
        rows.push_back(InsideRuns(points, y));
    }
    std::vector<Runs> inner(rows.size());
    for (std::size_t k = 1; k + 1 < rows.size(); ++k) {
        inner[k] = InnerRuns(rows, k);
    }
    const Pixel fill = PicturePixel(Brush.Color);
    for (std::size_t k = 1; k + 1 < rows.size(); ++k) {
        for (const auto& [left, right] : inner[k]) {
            FillSpan(left, right, top + static_cast<int>(k), fill);
        }
    }
    const Pixel ink = PicturePixel(Pen.Color);
    for (std::size_t k = 1; k + 1 < rows.size(); ++k) {
        const int y = top + static_cast<int>(k);
        for (const auto& [left, right] : Difference(rows[k], inner[k])) {
            if (reach == 1) {
                FillSpan(left, right, y, ink);
                continue;
            }
            const int end = std::min(right, raster_.Width() + reach);
            for (int x = std::max(left, -reach); x < end; ++x) {
                Stamp(x, y, ink);
            }
        }
    }
    Changed();
}

void TCanvas::TextOut(int x, int y, std::string_view text) {
    const int width = face_.TextWidth(Font.Height, text);
    const FontMetrics metrics = face_.Metrics(Font.Height);
    Record(DrawCommand::Kind::Text, {x, y, x, y}, text, width, metrics);
    const Pixel box = PicturePixel(Brush.Color);
    for (int row = y; row < y + metrics.cellHeight; ++row) {
        FillSpan(x, x + width, row, box);
    }
    // Glyphs stay inside their opaque box, so every glyph pixel blends with
    // the box colour and drawing the same text again changes nothing.
    face_.Draw(raster_, x, y, Font.Height, text, PicturePixel(Font.Color),
               {x, y, x + width, y + metrics.cellHeight});
    MoveTo(x + width, y);
    Changed();
}

int TCanvas::TextWidth(std::string_view text) const {
    return face_.TextWidth(Font.Height, text);
}

} // namespace velmora
