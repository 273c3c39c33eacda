#include "pictograms.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velmora {
namespace {

constexpr std::uint32_t kTransparent = 0x00000000;
constexpr std::uint32_t kBlack = 0xFF000000;

struct Point {
    double x;
    double y;
};

// Signed distance of p from the line through a and b (positive to the
// right of a->b), and whether p projects inside the segment.
double SideDistance(Point p, Point a, Point b, bool& within) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    const double along = ((p.x - a.x) * dx + (p.y - a.y) * dy) / length;
    within = along >= -2.0 && along <= length;
    return ((p.x - a.x) * dy - (p.y - a.y) * dx) / length;
}

// Colours each pixel by `paint` (0 for outside), then outlines the shape:
// a shape pixel within `thickness` pixels of the outside or the border
// becomes `outline`. `paint` is a template parameter so that the call per
// pixel is inlined, not made through a type-erased function.
template <typename Paint>
Pictogram Draw(int size, const Paint& paint, std::uint32_t outline, bool outlineOnly,
               int thickness = 1) {
    Pictogram picture{size, size,
                      std::vector<std::uint32_t>(static_cast<std::size_t>(size) * size)};
    std::vector<std::uint32_t> inside(picture.argb.size());
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            inside[static_cast<std::size_t>(y * size + x)] = paint({x + 0.5, y + 0.5});
        }
    }
    auto in = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < size && y < size &&
               inside[static_cast<std::size_t>(y * size + x)] != kTransparent;
    };
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            std::uint32_t& pixel = picture.argb[static_cast<std::size_t>(y * size + x)];
            if (!in(x, y)) {
                pixel = kTransparent;
            } else if (!in(x - thickness, y) || !in(x + thickness, y) || !in(x, y - thickness) ||
                       !in(x, y + thickness) || !in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) ||
                       !in(x, y + 1)) {
                pixel = outline;
            } else {
                pixel = outlineOnly ? kTransparent : inside[static_cast<std::size_t>(y * size + x)];
            }
        }
    }
    return picture;
}

} // namespace

Pictogram MainIcon(int size) {
    const double scale = size / 32.0; // the geometry is given on the 32-pixel grid
    const Point apex{16.0 * scale, 3.5 * scale};
    const Point leftFoot{4.0 * scale, 30.0 * scale};
    const Point rightFoot{28.0 * scale, 30.0 * scale};
    const double half = 4.6 * scale; // half the leg's thickness
    const std::array<std::uint32_t, 3> left{0xFF0000FF, 0xFFFF0000, 0xFFFFFF00};
    const std::array<std::uint32_t, 3> right{0xFF000080, 0xFF800000, 0xFF808000};
    auto stripe = [&](double d, const std::array<std::uint32_t, 3>& colours) {
        const int band = std::clamp(static_cast<int>((d + half) / (2 * half / 3)), 0, 2);
        return colours[static_cast<std::size_t>(band)];
    };
    return Draw(
        size,
        [&](Point p) -> std::uint32_t {
            if (p.y > 30.0 * scale) {
                return kTransparent;
            }
            bool inLeft = false;
            bool inRight = false;
            const double dl = SideDistance(p, leftFoot, apex, inLeft);
            const double dr = SideDistance(p, apex, rightFoot, inRight);
            inLeft = inLeft && std::fabs(dl) <= half;
            inRight = inRight && std::fabs(dr) <= half;
            if (inLeft && (!inRight || p.x < apex.x)) {
                return stripe(dl, left);
            }
            if (inRight) {
                return stripe(dr, right);
            }
            return kTransparent;
        },
        kBlack, false, std::max(1, static_cast<int>(scale + 0.5)));
}

Pictogram AbortGlyph(bool enabled) {
    constexpr double half = 1.9;
    return Draw(
        18,
        [&](Point p) -> std::uint32_t {
            const double u = p.x - 9.0;
            const double v = p.y - 9.0;
            const bool inBox = std::fabs(u) <= 7.0 && std::fabs(v) <= 7.0;
            const bool onStroke = std::fabs(u - v) <= half * std::sqrt(2.0) ||
                                  std::fabs(u + v) <= half * std::sqrt(2.0);
            return inBox && onStroke ? 0xFFE00000 : kTransparent;
        },
        enabled ? 0xFF800000 : 0xFF808080, !enabled);
}

} // namespace velmora
