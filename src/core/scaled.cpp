#include "scaled.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>
#include <vector>

namespace velmora {

int ScaledLength(int length, double scale) {
    return static_cast<int>(std::lround(length * scale));
}

double FillScale(int width, int height, int areaWidth, int areaHeight) {
    if (width <= 0 || height <= 0) {
        return 1;
    }
    return std::clamp(
        std::min(static_cast<double>(areaWidth) / width, static_cast<double>(areaHeight) / height),
        kMinPictureScale, kMaxPictureScale);
}

bool WholeScale(double scale) {
    return scale >= 1 && std::nearbyint(scale) == scale;
}

Raster Enlarged(const Raster& picture, int scale) {
    Raster result(picture.Width() * scale, picture.Height() * scale, 0);
    for (int y = 0; y < result.Height(); ++y) {
        for (int x = 0; x < result.Width(); ++x) {
            result.At(x, y) = picture.At(x / scale, y / scale);
        }
    }
    return result;
}

int LeastTextHeight(double scale, double ratio) {
    return ratio > 0 && scale / ratio < 1
               ? static_cast<int>(std::lround(kLeastTextCssPixels * ratio))
               : 0;
}

namespace {

// How a text grows where it would be too small: `factor` times its scaled
// height, its top left corner moved to (x, y) at the scale.
struct Growth {
    double factor = 1;
    double x = 0;
    double y = 0;
};

// The growth of each recorded command (1 for all but small text). A run of
// texts, each starting where the one before ends and sharing rows with it,
// grows as one, by what its smallest needs, about its box's middle, then
// moves back into the picture.
std::vector<Growth> TextGrowth(const PictureRecording& recording, double scale, int least,
                               int width, int height) {
    const std::span<const PictureRecording::Recorded> shown = recording.Shown();
    std::vector<Growth> growth(shown.size());
    if (least <= 0) {
        return growth;
    }
    const auto isText = [&](std::size_t k) {
        return shown[k].command.kind == DrawCommand::Kind::Text && shown[k].command.font.Height > 0;
    };
    for (std::size_t first = 0; first < shown.size();) {
        if (!isText(first)) {
            ++first;
            continue;
        }
        std::size_t end = first + 1;
        while (end < shown.size() && isText(end)) {
            const DrawCommand& before = shown[end - 1].command;
            const DrawCommand& next = shown[end].command;
            const bool touches =
                std::abs(next.rect.Left - (before.rect.Left + before.textWidth)) <= 1;
            const bool sharesRows = next.rect.Top < before.rect.Top + before.cellHeight &&
                                    before.rect.Top < next.rect.Top + next.cellHeight;
            if (!touches || !sharesRows) {
                break;
            }
            ++end;
        }
        double smallest = shown[first].command.font.Height * scale;
        double left = shown[first].command.rect.Left;
        double right = left;
        double top = shown[first].command.rect.Top;
        double bottom = top;
        for (std::size_t k = first; k < end; ++k) {
            const DrawCommand& c = shown[k].command;
            smallest = std::min(smallest, c.font.Height * scale);
            left = std::min<double>(left, c.rect.Left);
            right = std::max<double>(right, c.rect.Left + c.textWidth);
            top = std::min<double>(top, c.rect.Top);
            bottom = std::max<double>(bottom, c.rect.Top + c.cellHeight);
        }
        if (std::lround(smallest) < least) {
            const double factor = least / std::max(smallest, 0.5);
            const double middleX = (left + right) / 2 * scale;
            const double middleY = (top + bottom) / 2 * scale;
            const auto into = [](double from, double to, double room) {
                return from < 0 ? -from : to > room ? std::max(room - to, -from) : 0.0;
            };
            const double dx = into(middleX + (left * scale - middleX) * factor,
                                   middleX + (right * scale - middleX) * factor, width);
            const double dy = into(middleY + (top * scale - middleY) * factor,
                                   middleY + (bottom * scale - middleY) * factor, height);
            for (std::size_t k = first; k < end; ++k) {
                const TRect& r = shown[k].command.rect;
                growth[k] = {factor, middleX + (r.Left * scale - middleX) * factor + dx,
                             middleY + (r.Top * scale - middleY) * factor + dy};
            }
        }
        first = end;
    }
    return growth;
}

// Draws recorded shapes onto a canvas `scale` times as large. A pixel box
// [a, b) of the picture becomes [S(a), S(b)), so boxes that touch still touch
// and none is lost or doubled.
class ScaledDrawing {
public:
    ScaledDrawing(TCanvas& canvas, double scale) : canvas_(canvas), scale_(scale) {}

    int S(int v) const { return ScaledLength(v, scale_); }

    void Box(const TRect& r, TColor color) {
        canvas_.Brush.Color = color;
        canvas_.FillRect({S(r.Left), S(r.Top), S(r.Right), S(r.Bottom)});
    }

    // A run of a line stays at least a pixel thick, however small the scale.
    void Run(const TRect& r, TColor color) {
        TRect scaled{S(r.Left), S(r.Top), S(r.Right), S(r.Bottom)};
        scaled.Right = std::max(scaled.Right, scaled.Left + 1);
        scaled.Bottom = std::max(scaled.Bottom, scaled.Top + 1);
        canvas_.Brush.Color = color;
        canvas_.FillRect(scaled);
    }

    // A line's point at this scale, moved so that a stamp of the scaled pen
    // covers the scaled box of the stamp it stands for; a curve's points,
    // known to a fraction of a pixel, are placed by the same rule.
    TPoint Point(int x, int y, const TPen& pen) const {
        return Point(TExactPoint{static_cast<double>(x), static_cast<double>(y)}, pen);
    }

    TPoint Point(const TExactPoint& p, const TPen& pen) const {
        const int width = std::max(pen.Width, 1);
        const int scaled = std::max(S(width), 1);
        const auto at = [&](double v) {
            return static_cast<int>(std::lround((v - width / 2) * scale_)) + scaled / 2;
        };
        return {at(p.X), at(p.Y)};
    }

    void UsePen(const DrawCommand& c) {
        canvas_.Pen = c.pen;
        canvas_.Pen.Width = std::max(S(std::max(c.pen.Width, 1)), 1);
        canvas_.Brush = c.brush;
    }

    // An axis-aligned line is its runs of one colour, each a box; any other
    // is stroked at the scale with a scaled pen.
    void Line(int x0, int y0, int x1, int y1, const DrawCommand& c) {
        if (x0 == x1 || y0 == y1) {
            ForEachLineRun(x0, y0, x1, y1, c.pen, [&](const LineRun& run) {
                Run(run.box, run.ink ? c.pen.Color : c.brush.Color);
            });
            return;
        }
        UsePen(c);
        const TPoint from = Point(x0, y0, c.pen);
        const TPoint to = Point(x1, y1, c.pen);
        canvas_.MoveTo(from.X, from.Y);
        canvas_.LineTo(to.X, to.Y);
    }

    void Rectangle(const DrawCommand& c) {
        int x1 = std::min(c.rect.Left, c.rect.Right);
        int x2 = std::max(c.rect.Left, c.rect.Right);
        int y1 = std::min(c.rect.Top, c.rect.Bottom);
        int y2 = std::max(c.rect.Top, c.rect.Bottom);
        if (x2 - x1 < 1 || y2 - y1 < 1) {
            return;
        }
        Box({x1 + 1, y1 + 1, x2 - 1, y2 - 1}, c.brush.Color);
        const int right = x2 - 1;
        const int bottom = y2 - 1;
        if (right == x1 || bottom == y1) {
            Line(x1, y1, right + (bottom == y1 ? 1 : 0), bottom + (bottom == y1 ? 0 : 1), c);
        } else {
            Line(x1, y1, right, y1, c);
            Line(right, y1, right, bottom, c);
            Line(right, bottom, x1, bottom, c);
            Line(x1, bottom, x1, y1, c);
        }
    }

    void Draw(const PictureRecording::Recorded& recorded, const FontFace& face, Raster& target,
              const Growth& growth) {
        const DrawCommand& c = recorded.command;
        const TRect& r = c.rect;
        switch (c.kind) {
        case DrawCommand::Kind::FillRect:
            Box(r, c.brush.Color);
            break;
        case DrawCommand::Kind::Line:
            if (c.exact) {
                // A curve's chord, from the points it was given rather than
                // their pixels, so that the chords meet along the curve.
                UsePen(c);
                const TPoint from = Point(c.exact->first, c.pen);
                const TPoint to = Point(c.exact->second, c.pen);
                canvas_.MoveTo(from.X, from.Y);
                canvas_.LineTo(to.X, to.Y);
            } else {
                Line(r.Left, r.Top, r.Right, r.Bottom, c);
            }
            break;
        case DrawCommand::Kind::Rectangle:
            Rectangle(c);
            break;
        case DrawCommand::Kind::Ellipse:
            UsePen(c);
            canvas_.Ellipse(S(r.Left), S(r.Top), S(r.Right), S(r.Bottom));
            break;
        case DrawCommand::Kind::Polygon: {
            std::vector<TPoint> points;
            for (const TPoint& p : recorded.points) {
                points.push_back({S(p.X), S(p.Y)});
            }
            UsePen(c);
            canvas_.Polygon(points);
            break;
        }
        case DrawCommand::Kind::Text: {
            // The text's opaque box, then its glyphs at the scaled height,
            // kept inside the box as the canvas keeps them.
            const TRect box{r.Left, r.Top, r.Left + c.textWidth, r.Top + c.cellHeight};
            Box(box, c.brush.Color);
            if (growth.factor > 1) {
                // Grown, the glyphs keep inside the grown box instead.
                const double factor = growth.factor * scale_;
                const int left = static_cast<int>(std::lround(growth.x));
                const int top = static_cast<int>(std::lround(growth.y));
                face.Draw(target, left, top, static_cast<int>(std::lround(c.font.Height * factor)),
                          recorded.text, ToPixel(c.font.Color),
                          {left, top, left + static_cast<int>(std::lround(c.textWidth * factor)),
                           top + static_cast<int>(std::lround(c.cellHeight * factor))});
                break;
            }
            const int height = ScaledLength(c.font.Height, scale_);
            face.Draw(target, S(r.Left), S(r.Top), height != 0 ? height : 1, recorded.text,
                      ToPixel(c.font.Color),
                      {S(box.Left), S(box.Top), S(box.Right), S(box.Bottom)});
            break;
        }
        }
    }

private:
    TCanvas& canvas_;
    double scale_;
};

} // namespace

Raster ScaledPicture(const PictureRecording& recording, const Raster& picture, double scale,
                     const FontFace& face, int leastTextHeight) {
    scale = std::clamp(scale, kMinPictureScale, kMaxPictureScale);
    const int width = ScaledLength(picture.Width(), scale);
    const int height = ScaledLength(picture.Height(), scale);
    const std::vector<Growth> growth = TextGrowth(recording, scale, leastTextHeight, width, height);
    const bool grows =
        std::any_of(growth.begin(), growth.end(), [](const Growth& g) { return g.factor > 1; });
    if (WholeScale(scale) && !grows) {
        return Enlarged(picture, static_cast<int>(scale));
    }
    Raster result(width, height,
                  picture.Width() > 0 && picture.Height() > 0 ? picture.At(0, 0) : 0);
    TCanvas canvas(result, face);
    ScaledDrawing drawing(canvas, scale);
    const std::span<const PictureRecording::Recorded> shown = recording.Shown();
    for (std::size_t k = 0; k < shown.size(); ++k) {
        drawing.Draw(shown[k], face, result, growth[k]);
    }
    return result;
}

} // namespace velmora
