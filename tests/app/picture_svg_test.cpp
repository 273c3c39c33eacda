// The SVG document of every picture state, as the picture's menu copies,
// saves and prints it, agrees with the raster the canvas drew: its boxes
// and its polygons, painted here pixel by pixel in the document's
// order, give the raster's pixels everywhere but in the text cells and
// near the slanted lines and ellipses, which a vector file only
// approximates.
#include "drawn_picture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace velmora::testing {
namespace {

// The attributes of one element of the document, by name.
std::map<std::string, std::string> Attributes(const std::string& line) {
    // Each round starts at the space before a name. In <rect x="8" y="19"/> the space is at 5, the
    // equals sign at 7 and the closing quote at 10, which gives x the value 8.
    std::map<std::string, std::string> attributes;
    for (std::size_t at = line.find(' '); at != std::string::npos;) {
        const std::size_t equals = line.find("=\"", at);
        if (equals == std::string::npos) {
            // A space with no attribute after it, such as one inside a text's content, ends the
            // search.
            break;
        }
        const std::size_t end = line.find('"', equals + 2);
        attributes[line.substr(at + 1, equals - at - 1)] =
            line.substr(equals + 2, end - equals - 2);
        // Searching on from the closing quote steps over spaces inside a value, so a polygon's
        // list of points stays whole.
        at = line.find(' ', end);
    }
    return attributes;
}

double Number(const std::map<std::string, std::string>& attributes, const std::string& name) {
    // A missing attribute or one that is no number throws and so fails the test, rather than
    // passing as zero.
    return std::stod(attributes.at(name));
}

Pixel Colour(const std::string& hex) {
    // The leading mark is dropped and the alpha byte set to opaque: #FF8000 becomes 0xFFFF8000.
    // The raster's pixels get the same alpha before they are compared.
    return 0xFF000000u | static_cast<Pixel>(std::stoul(hex.substr(1), nullptr, 16));
}

struct Point {
    double x;
    double y;
};

double DistanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    // The clamp keeps the nearest point on the segment: for p (5, 3) and a segment from (0, 0) to
    // (4, 0), t is 20/16, cut to 1, and the distance is that to b, about 3.16. A segment of no
    // length counts as the point a, which avoids a division by zero.
    const double t =
        length2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0);
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// The document painted pixel by pixel; pixels no shape settles exactly are
// unsure and not compared.
class Painted {
public:
    // Size() reads width_ and height_, so these two must stay declared ahead of the vectors. Every
    // pixel starts unsure and with no element, so one that nothing paints is not compared.
    Painted(int width, int height)
        : width_(width), height_(height), pixels_(Size(), 0), sure_(Size(), false),
          text_(Size(), false), element_(Size(), -1) {}

    void Paint(int x, int y, Pixel pixel, bool sure, int element) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) {
            return;
        }
        // The last shape wins, as in the document: a sure box over an unsure line makes its pixels
        // comparable again, and an unsure line over a box takes them out.
        const std::size_t k = Index(x, y);
        pixels_[k] = pixel;
        sure_[k] = sure;
        element_[k] = element;
    }

    // A rectangle of whole pixels.
    void Box(const std::map<std::string, std::string>& a, bool text, int element) {
        const int left = static_cast<int>(Number(a, "x"));
        const int top = static_cast<int>(Number(a, "y"));
        const int right = left + static_cast<int>(Number(a, "width"));
        const int bottom = top + static_cast<int>(Number(a, "height"));
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                Paint(x, y, Colour(a.at("fill")), true, element);
                // Paint clips for itself, but this index is used directly and needs its own bounds
                // check. The mark is never cleared, so a text's cell stays out of the comparison
                // even if a later shape covers it.
                if (text && x >= 0 && y >= 0 && x < width_ && y < height_) {
                    text_[Index(x, y)] = true;
                }
            }
        }
    }

    // Pixels whose centres lie within `reach` of the segment a-b.
    void Unsure(Point a, Point b, double reach, int element) {
        const int left = static_cast<int>(std::floor(std::min(a.x, b.x) - reach));
        const int right = static_cast<int>(std::ceil(std::max(a.x, b.x) + reach));
        const int top = static_cast<int>(std::floor(std::min(a.y, b.y) - reach));
        const int bottom = static_cast<int>(std::ceil(std::max(a.y, b.y) + reach));
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                if (DistanceToSegment({x + 0.5, y + 0.5}, a, b) <= reach) {
                    // The colour given here is a filler, since Sure() keeps unsure pixels from
                    // being compared.
                    Paint(x, y, 0, false, element);
                }
            }
        }
    }

    // A polygon stroked along its points with `stroke` of `width` and filled
    // inside them: a pixel's centre within width / 2 of the outline takes
    // the stroke, one further inside (even-odd) the fill. Near a slanted
    // edge the pixel is unsure.
    void Polygon(const std::vector<Point>& points, Pixel fill, Pixel stroke, double width,
                 int element) {
        double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
        for (const Point& p : points) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
        // The box is widened by the stroke's width and a pixel more, enough to reach the whole
        // stroke and the unsure band along slanted edges.
        for (int y = static_cast<int>(top - width) - 1; y <= static_cast<int>(bottom + width) + 1;
             ++y) {
            for (int x = static_cast<int>(left - width) - 1;
                 x <= static_cast<int>(right + width) + 1; ++x) {
                const Point c{x + 0.5, y + 0.5};
                bool inside = false;
                double nearest = 1e9;
                bool nearSlant = false;
                for (std::size_t k = 0; k < points.size(); ++k) {
                    const Point a = points[k];
                    const Point b = points[(k + 1) % points.size()];
                    // An edge counts when the row's centre lies between its ends and the crossing
                    // is to the right; an odd number of crossings means inside. Using <= for both
                    // ends counts a shared corner once and leaves out level edges, so the divisor
                    // is never zero.
                    if ((a.y <= c.y) != (b.y <= c.y) &&
                        c.x < a.x + (c.y - a.y) * (b.x - a.x) / (b.y - a.y)) {
                        inside = !inside;
                    }
                    const double d = DistanceToSegment(c, a, b);
                    nearest = std::min(nearest, d);
                    // Only an edge that changes in both x and y is slanted. With a stroke of 1, it
                    // makes pixels within 1.5 of it unsure.
                    nearSlant = nearSlant || (a.x != b.x && a.y != b.y && d < width / 2 + 1);
                }
                // The slant is tested first because it overrides the other two cases, and the
                // stroke before the fill because it covers the inner side of the outline as well.
                // For an upright edge at x = 40.5 of width 1, column 40 is stroke and column 41,
                // at distance 1, takes the fill if inside. Pixels outside are left as they were.
                if (nearSlant) {
                    Paint(x, y, 0, false, element);
                } else if (nearest <= width / 2) {
                    Paint(x, y, stroke, true, element);
                } else if (inside) {
                    Paint(x, y, fill, true, element);
                }
            }
        }
    }

    bool Sure(int x, int y) const { return sure_[Index(x, y)] && !text_[Index(x, y)]; }
    Pixel At(int x, int y) const { return pixels_[Index(x, y)]; }
    int Element(int x, int y) const { return element_[Index(x, y)]; }

private:
    // The width is widened before the multiplication, so the product is not computed in int.
    std::size_t Size() const { return static_cast<std::size_t>(width_) * height_; }
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_;
    int height_;
    std::vector<Pixel> pixels_;
    std::vector<bool> sure_;
    std::vector<bool> text_; // inside a text's box, whose glyphs are the face's
    // Index of the document line that last painted the pixel, or -1 for none; a mismatch is
    // reported with that line.
    std::vector<int> element_;
};

std::vector<Point> Points(const std::string& list) {
    std::vector<Point> points;
    std::istringstream in(list);
    // Pairs are split at white space and then at the comma: "40,430 930,30" gives (40, 430) and
    // (930, 30).
    for (std::string pair; in >> pair;) {
        const std::size_t comma = pair.find(',');
        points.push_back({std::stod(pair.substr(0, comma)), std::stod(pair.substr(comma + 1))});
    }
    return points;
}

class PictureSvg : public ::testing::TestWithParam<PictureState> {};

TEST_P(PictureSvg, AgreesWithTheRaster) {
    const DrawnPicture drawn = Draw(GetParam());
    const int width = drawn.picture.Width();
    const int height = drawn.picture.Height();
    // The lines are kept, not just read once, because a failure quotes the one at fault. The
    // parsing takes each element to stand on a line of its own.
    std::vector<std::string> lines;
    std::istringstream document(drawn.svg);
    for (std::string line; std::getline(document, line);) {
        lines.push_back(line);
    }
    Painted painted(width, height);
    bool inText = false;
    for (int k = 0; k < static_cast<int>(lines.size()); ++k) {
        const std::string& line = lines[static_cast<std::size_t>(k)];
        const auto a = Attributes(line);
        if (line.rfind("<g class=", 0) == 0) {
            // The flag holds until the next group opens, so every box in between counts as a
            // text's cell or as a plain one.
            inText = a.at("class") == "text";
        } else if (line.rfind("<rect ", 0) == 0) {
            painted.Box(a, inText, k);
        } else if (line.rfind("<line ", 0) == 0) {
            // Half the stroke plus 1.5 pixels on each side is left unsure, even along level and
            // upright lines.
            painted.Unsure({Number(a, "x1"), Number(a, "y1")}, {Number(a, "x2"), Number(a, "y2")},
                           Number(a, "stroke-width") / 2 + 1.5, k);
        } else if (line.rfind("<ellipse ", 0) == 0) {
            const double reach = Number(a, "stroke-width") + 1;
            const Point centre{Number(a, "cx"), Number(a, "cy")};
            const double rx = Number(a, "rx") + reach;
            const double ry = Number(a, "ry") + reach;
            // Level strips one pixel apart, each reaching half a pixel up and down, cover the
            // ellipse's whole bounding box without gaps, so its inside is unsure too.
            for (double dy = -ry; dy <= ry; dy += 1) {
                painted.Unsure({centre.x - rx, centre.y + dy}, {centre.x + rx, centre.y + dy}, 0.5,
                               k);
            }
        } else if (line.rfind("<polygon ", 0) == 0) {
            painted.Polygon(Points(a.at("points")), Colour(a.at("fill")), Colour(a.at("stroke")),
                            Number(a, "stroke-width"), k);
        }
    }
    int compared = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!painted.Sure(x, y)) {
                continue;
            }
            ++compared;
            const Pixel raster = drawn.picture.At(x, y) | 0xFF000000u;
            if (painted.At(x, y) != raster) {
                // A sure pixel was painted by some element, so the line looked up here exists. The
                // first mismatch ends the test.
                FAIL() << "pixel (" << x << ", " << y << ") is " << PixelHex(raster)
                       << " in the raster but " << PixelHex(painted.At(x, y)) << " in the SVG from "
                       << lines[static_cast<std::size_t>(painted.Element(x, y))];
            }
        }
    }
    // Nearly all the picture is compared: texts and slanted lines are few.
    EXPECT_GT(compared, width * height * 8 / 10);
}

// The state's name becomes part of the test's name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Every, PictureSvg, ::testing::ValuesIn(EveryPictureState()),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace velmora::testing
