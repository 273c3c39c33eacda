#include "scaled.h"

#include "color_profiles.h"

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

// The growth of each recorded command (1 for all but small text). Texts
// whose boxes overlap or touch in shared rows (a letter and its index, the
// parts of a formula) grow as one, by what the smallest needs, about their
// box's middle, then move back into the picture.
std::vector<Growth> TextGrowth(const PictureRecording& recording, double scale, int least,
                               int width, int height) {
    const std::span<const PictureRecording::Recorded> shown = recording.Shown();
    std::vector<Growth> growth(shown.size());
    if (least <= 0) {
        return growth;
    }
    std::vector<std::size_t> texts;
    for (std::size_t k = 0; k < shown.size(); ++k) {
        if (shown[k].command.kind == DrawCommand::Kind::Text && shown[k].command.font.Height > 0) {
            texts.push_back(k);
        }
    }
    // Each text's group, by the first text of it: joined while any join.
    std::vector<std::size_t> group(texts.size());
    for (std::size_t a = 0; a < texts.size(); ++a) {
        group[a] = a;
    }
    const auto near = [&](std::size_t a, std::size_t b) {
        constexpr int kGap = 2; // pixels between texts that still belong together
        const DrawCommand& p = shown[texts[a]].command;
        const DrawCommand& q = shown[texts[b]].command;
        return p.rect.Left <= q.rect.Left + q.textWidth + kGap &&
               q.rect.Left <= p.rect.Left + p.textWidth + kGap &&
               p.rect.Top < q.rect.Top + q.cellHeight && q.rect.Top < p.rect.Top + p.cellHeight;
    };
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t a = 0; a < texts.size(); ++a) {
            for (std::size_t b = a + 1; b < texts.size(); ++b) {
                if (group[a] != group[b] && near(a, b)) {
                    const std::size_t from = std::max(group[a], group[b]);
                    const std::size_t to = std::min(group[a], group[b]);
                    std::replace(group.begin(), group.end(), from, to);
                    joined = true;
                }
            }
        }
    }
    for (std::size_t g = 0; g < texts.size(); ++g) {
        double smallest = 0;
        double left = 0;
        double right = 0;
        double top = 0;
        double bottom = 0;
        bool any = false;
        for (std::size_t a = 0; a < texts.size(); ++a) {
            if (group[a] != g) {
                continue;
            }
            const DrawCommand& c = shown[texts[a]].command;
            const double size = c.font.Height * scale;
            smallest = any ? std::min(smallest, size) : size;
            left = any ? std::min<double>(left, c.rect.Left) : c.rect.Left;
            right = std::max<double>(any ? right : 0, c.rect.Left + c.textWidth);
            top = any ? std::min<double>(top, c.rect.Top) : c.rect.Top;
            bottom = std::max<double>(any ? bottom : 0, c.rect.Top + c.cellHeight);
            any = true;
        }
        if (!any || std::lround(smallest) >= least) {
            continue;
        }
        const double factor = least / std::max(smallest, 0.5);
        const double middleX = (left + right) / 2 * scale;
        const double middleY = (top + bottom) / 2 * scale;
        const auto grown = [&](double v, double middle) {
            return middle + (v * scale - middle) * factor;
        };
        const auto into = [](double from, double to, double room) {
            return from < 0 ? -from : to > room ? std::max(room - to, -from) : 0.0;
        };
        const double dx = into(grown(left, middleX), grown(right, middleX), width);
        const double dy = into(grown(top, middleY), grown(bottom, middleY), height);
        for (std::size_t a = 0; a < texts.size(); ++a) {
            if (group[a] == g) {
                const TRect& r = shown[texts[a]].command.rect;
                growth[texts[a]] = {factor, grown(r.Left, middleX) + dx,
                                    grown(r.Top, middleY) + dy};
            }
        }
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
                GrownText(recorded, face, target, growth);
                break;
            }
            const int height = ScaledLength(c.font.Height, scale_);
            face.Draw(target, S(r.Left), S(r.Top), height != 0 ? height : 1, recorded.text,
                      PicturePixel(c.font.Color),
                      {S(box.Left), S(box.Top), S(box.Right), S(box.Bottom)});
            break;
        }
        }
    }

    // A grown text's glyphs, over whatever was drawn after it: a text that
    // grew over the picture's lines stays legible. It keeps inside its grown
    // box.
    void GrownText(const PictureRecording::Recorded& recorded, const FontFace& face, Raster& target,
                   const Growth& growth) const {
        const DrawCommand& c = recorded.command;
        const double factor = growth.factor * scale_;
        const int left = static_cast<int>(std::lround(growth.x));
        const int top = static_cast<int>(std::lround(growth.y));
        face.Draw(target, left, top, static_cast<int>(std::lround(c.font.Height * factor)),
                  recorded.text, PicturePixel(c.font.Color),
                  {left, top, left + static_cast<int>(std::lround(c.textWidth * factor)),
                   top + static_cast<int>(std::lround(c.cellHeight * factor))});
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
    for (std::size_t k = 0; k < shown.size(); ++k) {
        if (growth[k].factor > 1) {
            drawing.GrownText(shown[k], face, result, growth[k]);
        }
    }
    return result;
}

} // namespace velmora
