// The SVG writer: each recorded operation as the shapes it writes, for the
// polygons, the lines and ellipses, and what the canvas leaves out; and its
// numbers, which read the same in a locale that writes a decimal comma.
#include "canvas.h"
#include "svg.h"
#include "text.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace velmora {
namespace {

// Draws a few shapes on a canvas and compares the SVG text that results, line for line, with text
// written out by hand. The canvas hands each drawing command to a recording through its OnDraw
// hook, SvgDocument turns the recording into a document, and Shapes strips the frame so that a
// case lists just its own elements. A separate test writes one document twice, before and during a
// Czech number format, and expects identical text. The object that switches the format changes
// process-wide state, the locale and an environment variable, and restores both when it goes out
// of scope.
struct SvgCase {
    const char* name;
    std::function<void(TCanvas&)> draw;
    std::vector<std::string> shapes; // the document's lines inside <svg>
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so a failure
// shows the case's name instead of the struct's raw bytes.
void PrintTo(const SvgCase& c, std::ostream* os) {
    *os << c.name;
}

// Needs a document of at least three lines, because two are cut from the front and one from the
// back. A document of exactly three gives an empty list, which is what the cases that write
// nothing expect.
std::vector<std::string> Shapes(const std::string& document) {
    std::vector<std::string> lines;
    std::istringstream in(document);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    // Less the XML declaration, the <svg> line and </svg>.
    return {lines.begin() + 2, lines.end() - 1};
}

class SvgShapes : public ::testing::TestWithParam<SvgCase> {};

TEST_P(SvgShapes, AreTheListedOnes) {
    Raster raster(48, 16, ToPixel(clWhite));
    TCanvas canvas(raster, EmbeddedFace());
    PictureRecording recorder(48, 16);
    // The hook is set before anything is drawn, since commands issued earlier would not reach the
    // recorder. It holds the recorder by reference, so the recorder has to stay alive while the
    // canvas draws.
    canvas.OnDraw = [&](const DrawCommand& c) { recorder.Add(c); };
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = clSkyBlue;
    // Runs after the pen and brush are set, so a case can override them, as the slanted edge does
    // with its pen width.
    GetParam().draw(canvas);
    EXPECT_EQ(Shapes(SvgDocument(recorder, 1)), GetParam().shapes);
}

// The middle of each expected polygon: it starts with the quote that closes the points attribute
// and ends with the space before stroke-width, which the cases add themselves because it varies.
// The two colours are the brush and pen set in the test body.
const std::string kSliceFill = R"(" fill="#a6caf0" fill-rule="evenodd" stroke="#000000" )";

std::vector<SvgCase> Cases() {
    return {
        {"polygon_with_a_rectangles_corners_strokes_that_rectangles_outline",
         [](TCanvas& c) {
             // Each edge moves half a pixel inwards: x from 2 and 8 to 2.5 and 7.5, y from 2 and 6
             // to 2.5 and 5.5.
             const TPoint corners[] = {{2, 2}, {8, 2}, {8, 6}, {2, 6}};
             c.Polygon(corners);
         },
         {R"(<polygon class="polygon" points="2.5,2.5 7.5,2.5 7.5,5.5 2.5,5.5)" + kSliceFill +
          R"(stroke-width="1"/>)"}},
        {"polygon_the_other_way_round_is_moved_inwards_too",
         [](TCanvas& c) {
             // The same corners in the opposite direction. Inwards must follow from the winding,
             // or this polygon would grow to 1.5 and 8.5 instead of shrinking.
             const TPoint corners[] = {{2, 6}, {8, 6}, {8, 2}, {2, 2}};
             c.Polygon(corners);
         },
         {R"(<polygon class="polygon" points="2.5,5.5 7.5,5.5 7.5,2.5 2.5,2.5)" + kSliceFill +
          R"(stroke-width="1"/>)"}},
        {"slanted_edge_moves_half_a_pixel_square_to_itself",
         [](TCanvas& c) {
             // The edge from (2,6) to (12,2) falls 0.4 per pixel and is 10.77 long, so half a
             // pixel square to it is 0.5 * 10.77 / 10 = 0.539 straight down. At x = 2.5 that gives
             // 5.8 + 0.539 = 6.339, and at x = 11.5 it gives 2.2 + 0.539 = 2.739. The shift stays
             // half a pixel although the pen is 2 wide.
             c.Pen.Width = 2;
             const TPoint corners[] = {{2, 12}, {2, 6}, {12, 2}, {12, 12}};
             c.Polygon(corners);
         },
         {R"(<polygon class="polygon" points="2.5,11.5 2.5,6.339 11.5,2.739 11.5,11.5)" +
          kSliceFill + R"(stroke-width="2"/>)"}},
        {"coordinates_above_and_left_of_the_canvas_keep_their_sign",
         [](TCanvas& c) {
             // Here -1 + 0.5 is -0.5, whose whole part is zero, so a writer that took the sign
             // from the whole part would lose it.
             const TPoint corners[] = {{-1, -1}, {5, -1}, {5, 4}, {-1, 4}};
             c.Polygon(corners);
         },
         {R"(<polygon class="polygon" points="-0.5,-0.5 4.5,-0.5 4.5,3.5 -0.5,3.5)" + kSliceFill +
          R"(stroke-width="1"/>)"}},
        {"repeated_points_make_no_corner",
         [](TCanvas& c) {
             // Both the doubled first point and the closing one are dropped, leaving a triangle;
             // an edge of no length has no direction to move along. The sharp corner at (2,12)
             // travels furthest: the slanted edge, moved inwards, meets y = 11.5 at x = 4.596.
             const TPoint corners[] = {{2, 12}, {2, 12}, {12, 8}, {12, 12}, {2, 12}};
             c.Polygon(corners);
         },
         {R"(<polygon class="polygon" points="4.596,11.5 11.5,8.739 11.5,11.5)" + kSliceFill +
          R"(stroke-width="1"/>)"}},
        {"polygon_on_one_line_writes_nothing",
         [](TCanvas& c) {
             // Without area there is no inside to move towards. The second list lies on a line of
             // slope 1/2 with its last point between the others, and the empty list covers a
             // polygon of no points.
             const TPoint flat[] = {{2, 12}, {2, 12}, {12, 12}, {12, 12}};
             const TPoint line[] = {{1, 1}, {9, 5}, {5, 3}};
             c.Polygon(flat);
             c.Polygon(line);
             c.Polygon({});
         },
         {}},
        {"rectangle_of_no_height_writes_nothing",
         [](TCanvas& c) {
             // Right and bottom are exclusive, so equal top and bottom, or equal left and right,
             // cover no pixels. One more row, as in the next case, gives a box in the pen's
             // colour.
             c.Rectangle(2, 12, 12, 12);
             c.Rectangle(5, 3, 5, 9);
         },
         {}},
        {"rectangle_of_one_row_is_one_box",
         [](TCanvas& c) { c.Rectangle(2, 12, 12, 13); },
         {R"(<g class="rectangle">)",
          R"(<rect x="2" y="12" width="10" height="1" fill="#000000"/>)", "</g>"}},
        {"slanted_line_runs_through_its_end_pixels_centres",
         [](TCanvas& c) {
             c.MoveTo(2, 3);
             c.LineTo(12, 8);
         },
         {R"(<g class="line">)",
          R"(<line x1="2.5" y1="3.5" x2="12.5" y2="8.5" stroke="#000000" stroke-width="1"/>)",
          "</g>"}},
        {"ellipse_keeps_the_halves_of_its_box",
         [](TCanvas& c) { c.Ellipse(4, 3, 7, 8); },
         {R"(<ellipse class="ellipse" cx="5.5" cy="5.5" rx="1.5" ry="2.5" fill="#a6caf0" )"
          R"(stroke="#000000" stroke-width="1"/>)"}},
    };
}

// The names become parts of test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Svg, SvgShapes, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The C library's numbers in Czech, built into a temporary folder of its own
// (localedef, from Debian's locales) and in force while it lives: the
// desktop program runs in the user's locale, where printf writes 0,5.
class CzechNumbers {
public:
    // Leaves active_ false if any step fails, so a caller must ask Active() before relying on the
    // comma.
    CzechNumbers() {
        std::string folder = (std::filesystem::temp_directory_path() / "velmora-locale-XXXXXX");
        // mkdtemp overwrites the X's in place, hence the writable buffer. On failure folder_ stays
        // empty, which tells the destructor that nothing was changed.
        if (mkdtemp(folder.data()) == nullptr) {
            return;
        }
        folder_ = folder;
        const std::string command = "localedef -c -i cs_CZ -f UTF-8 '" +
                                    (folder_ / "cs_CZ.UTF-8").string() + "' >/dev/null 2>&1";
        std::system(command.c_str()); // warnings make it exit non-zero; the result is checked below
        const char* path = std::getenv("LOCPATH");
        // Copied before setenv, which may invalidate the pointer from getenv. An unset variable is
        // kept apart from an empty one so that each can be restored as it was.
        oldPath_ = path ? std::optional<std::string>(path) : std::nullopt;
        setenv("LOCPATH", folder_.c_str(), 1);
        // Also a copy, because the next setlocale call may overwrite the string returned. LOCPATH
        // must already be set by then, as the C library searches it for the new locale.
        oldNumbers_ = std::setlocale(LC_NUMERIC, nullptr);
        active_ = std::setlocale(LC_NUMERIC, "cs_CZ.UTF-8") != nullptr;
    }
    ~CzechNumbers() {
        if (folder_.empty()) {
            return;
        }
        std::setlocale(LC_NUMERIC, oldNumbers_.c_str());
        if (oldPath_) {
            setenv("LOCPATH", oldPath_->c_str(), 1);
        } else {
            unsetenv("LOCPATH");
        }
        std::error_code ignored;
        // The error_code overload reports a failed removal without throwing, which would end the
        // program if it escaped a destructor.
        std::filesystem::remove_all(folder_, ignored);
    }
    bool Active() const { return active_; }

private:
    std::filesystem::path folder_;
    std::optional<std::string> oldPath_;
    std::string oldNumbers_;
    bool active_ = false;
};

std::string Printed(double value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// Builds everything afresh on each call, so the number format is the one thing that differs
// between two calls.
std::string DocumentOfLineAndEllipse() {
    Raster raster(48, 16, ToPixel(clWhite));
    TCanvas canvas(raster, EmbeddedFace());
    PictureRecording recorder(48, 16);
    canvas.OnDraw = [&](const DrawCommand& c) { recorder.Add(c); };
    canvas.MoveTo(2, 3);
    canvas.LineTo(12, 8);
    canvas.Ellipse(4, 3, 7, 8);
    return SvgDocument(recorder, 1.5);
}

TEST(SvgNumbers, ReadTheSameWhereTheDecimalPointIsAComma) {
    // Written before the switch, so it holds the text to compare against.
    const std::string inC = DocumentOfLineAndEllipse();
    CzechNumbers czech;
    ASSERT_TRUE(czech.Active())
        << "no cs_CZ.UTF-8 locale could be built: scripts/install-deps test";
    // Proves that printf now writes a comma; otherwise the comparison below could pass without
    // testing anything.
    ASSERT_EQ(Printed(0.5), "0,5") << "the C library does not write Czech numbers";
    EXPECT_EQ(DocumentOfLineAndEllipse(), inC);
}

} // namespace
} // namespace velmora
