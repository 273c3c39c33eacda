// The canvas's pixel rules: for each operation, the pixels it must cover, and
// every other pixel left as it was.
#include "canvas.h"
#include "text.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velmora {
namespace {

// The raster is small enough for its expected pixels to be written out by hand, and the cases
// below are tied to this size: the dashed lines span its 48 columns exactly, and the clipping
// cases cross its edges at column 48 and row 16. Changing either number means working out those
// expectations again.
constexpr int kWidth = 48;
constexpr int kHeight = 16;
constexpr Pixel kBackground = ToPixel(clWhite);

// A region of expected colour; later regions paint over earlier ones.
struct Paint {
    // Half-open, as Expected fills it: {1, 1, 6, 2} stands for columns 1 to 5 of row 1, and a
    // rectangle whose Right equals its Left paints nothing.
    TRect rect;
    TColor color;
};

// One drawing and the picture it must leave. The name becomes part of the test's name, so it has
// to be unique and made of letters, digits and underscores, as GoogleTest demands.
struct PixelRuleCase {
    const char* name;
    // Runs on a new canvas for each case, so a pen or brush setting that the function leaves alone
    // has the canvas's default value, not one from the case before.
    std::function<void(TCanvas&)> draw;
    std::vector<Paint> expected;
};

// GoogleTest finds this overload through the type's namespace and prints the case's name on a
// failure; without it the message would fall back on a dump of the struct's bytes.
void PrintTo(const PixelRuleCase& c, std::ostream* os) {
    *os << c.name;
}

// Paints the regions in list order over the background, without clipping. A region must therefore
// lie within the raster: a fill that runs to column 60 is listed as ending at 48.
Raster Expected(const std::vector<Paint>& paints) {
    Raster raster(kWidth, kHeight, kBackground);
    for (const Paint& p : paints) {
        for (int y = p.rect.Top; y < p.rect.Bottom; ++y) {
            for (int x = p.rect.Left; x < p.rect.Right; ++x) {
                raster.At(x, y) = ToPixel(p.color);
            }
        }
    }
    return raster;
}

// Draws a map with one character per pixel and one text line per row. The loops take their limits
// from the first raster alone, so both must have the same size.
std::string Describe(const Raster& got, const Raster& want) {
    std::string text;
    for (int y = 0; y < got.Height(); ++y) {
        for (int x = 0; x < got.Width(); ++x) {
            text += got.At(x, y) == want.At(x, y) ? '.' : 'X';
        }
        text += '\n';
    }
    return text;
}

class PixelRules : public ::testing::TestWithParam<PixelRuleCase> {};

// Compares whole rasters, so a pixel painted outside the expected regions fails the case just as a
// missing one does.
TEST_P(PixelRules, CoverExactlyTheExpectedPixels) {
    Raster raster(kWidth, kHeight, kBackground);
    TCanvas canvas(raster, EmbeddedFace());
    GetParam().draw(canvas);
    const Raster want = Expected(GetParam().expected);
    EXPECT_TRUE(raster == want) << "differing pixels marked X:\n" << Describe(raster, want);
}

// Sets all three pen properties at once, so a case that calls it does not depend on the pen's
// defaults. The brush is left to the caller.
void Solid(TCanvas& c, TColor color, int width = 1) {
    c.Pen.Color = color;
    c.Pen.Width = width;
    c.Pen.Style = psSolid;
}

// Outlined shapes are listed as a full block in the pen's colour with the inside painted over it,
// which leaves the outline as the part still showing: {2, 2, 8, 6} in black and then {3, 3, 7, 5}
// in blue leave a ring one pixel wide.
std::vector<PixelRuleCase> Cases() {
    return {
        {"fill_rect_excludes_right_and_bottom_edges",
         [](TCanvas& c) {
             c.Brush.Color = clRed;
             c.FillRect({2, 3, 6, 5});
         },
         {{{2, 3, 6, 5}, clRed}}},
        {"fill_rect_is_clipped_to_the_raster",
         [](TCanvas& c) {
             c.Brush.Color = clRed;
             c.FillRect({-5, -5, 3, 2});
             c.FillRect({45, 14, 60, 30});
         },
         {{{0, 0, 3, 2}, clRed}, {{45, 14, 48, 16}, clRed}}},
        {"empty_fill_rect_draws_nothing",
         [](TCanvas& c) {
             c.Brush.Color = clRed;
             c.FillRect({6, 3, 6, 9});
             // Right lies left of Left here. FillRect takes that as empty and does not swap the
             // edges, whereas Rectangle accepts its corners in any order, as a later case shows.
             c.FillRect({8, 3, 4, 9});
         },
         {}},
        {"line_leaves_out_its_end_point",
         [](TCanvas& c) {
             Solid(c, clBlack);
             c.MoveTo(1, 1);
             c.LineTo(6, 1);
         },
         {{{1, 1, 6, 2}, clBlack}}},
        {"line_upwards_starts_at_its_start",
         [](TCanvas& c) {
             Solid(c, clBlack);
             // Going up, the start row 8 is painted and the end row 2 is not, so rows 3 to 8 are
             // covered. Swapping the ends to draw downwards would cover rows 2 to 7 instead.
             c.MoveTo(3, 8);
             c.LineTo(3, 2);
         },
         {{{3, 3, 4, 9}, clBlack}}},
        {"connected_lines_share_the_corner_once",
         [](TCanvas& c) {
             Solid(c, clBlack);
             c.MoveTo(1, 1);
             // This line stops at row 4, and the next one paints the corner (1, 5) as its own
             // start. Leaving out end points is what lets connected lines meet without painting a
             // pixel twice.
             c.LineTo(1, 5);
             c.LineTo(6, 5);
         },
         {{{1, 1, 2, 5}, clBlack}, {{1, 5, 6, 6}, clBlack}}},
        {"diagonal_line_steps_one_pixel_per_column",
         [](TCanvas& c) {
             Solid(c, clBlack);
             c.MoveTo(0, 0);
             c.LineTo(4, 4);
         },
         {{{0, 0, 1, 1}, clBlack},
          {{1, 1, 2, 2}, clBlack},
          {{2, 2, 3, 3}, clBlack},
          {{3, 3, 4, 4}, clBlack}}},
        {"wide_line_is_centred_on_its_points",
         [](TCanvas& c) {
             // An even width cannot be centred exactly, so the extra pixel goes up and to the
             // left: the line's pixels, columns 2 to 5 of row 4, widen to columns 1 to 5 of rows 3
             // and 4.
             Solid(c, clRed, 2);
             c.MoveTo(2, 4);
             c.LineTo(6, 4);
         },
         {{{1, 3, 6, 5}, clRed}}},
        {"dash_gaps_take_the_brush_colour",
         [](TCanvas& c) {
             // A dash is 18 pixels and a gap 6, so the pattern repeats every 24 and fits twice
             // into the 48 columns. The gaps are painted, not skipped, hence the brush colour.
             c.Pen.Style = psDash;
             c.Pen.Color = clNavy;
             c.Brush.Color = clCream;
             c.MoveTo(0, 1);
             c.LineTo(48, 1);
         },
         {{{0, 1, 18, 2}, clNavy},
          {{18, 1, 24, 2}, clCream},
          {{24, 1, 42, 2}, clNavy},
          {{42, 1, 48, 2}, clCream}}},
        {"dash_pattern_starts_at_the_line_start_going_left",
         [](TCanvas& c) {
             c.Pen.Style = psDash;
             c.Pen.Color = clNavy;
             c.Brush.Color = clCream;
             c.MoveTo(47, 3);
             // The end point is left out, so the line has to aim at column -1 for column 0 to be
             // painted. Counting from column 47, the first dash covers 47 to 30 and the first gap
             // 29 to 24.
             c.LineTo(-1, 3);
         },
         {{{30, 3, 48, 4}, clNavy},
          {{24, 3, 30, 4}, clCream},
          {{6, 3, 24, 4}, clNavy},
          {{0, 3, 6, 4}, clCream}}},
        {"rectangle_outlines_its_last_column_and_row_and_fills_inside",
         [](TCanvas& c) {
             Solid(c, clBlack);
             c.Brush.Color = clSkyBlue;
             c.Rectangle(2, 2, 8, 6);
         },
         {{{2, 2, 8, 6}, clBlack}, {{3, 3, 7, 5}, clSkyBlue}}},
        {"rectangles_side_by_side_share_no_column",
         [](TCanvas& c) {
             // The first rectangle ends before column 6 and the second starts there, so two black
             // columns, 5 and 6, stand next to each other. The expected black block spans both
             // shapes, and its last region puts back the background above the second one, which
             // starts two rows lower.
             Solid(c, clBlack);
             c.Brush.Color = clSkyBlue;
             c.Rectangle(2, 2, 6, 7);
             c.Rectangle(6, 4, 10, 7);
         },
         {{{2, 2, 10, 7}, clBlack},
          {{3, 3, 5, 6}, clSkyBlue},
          {{7, 5, 9, 6}, clSkyBlue},
          {{6, 2, 10, 4}, clWhite}}},
        {"one_pixel_wide_rectangle_is_a_single_column",
         [](TCanvas& c) {
             Solid(c, clBlack);
             c.Rectangle(2, 2, 3, 6);
         },
         {{{2, 2, 3, 6}, clBlack}}},
        {"rectangle_corners_may_come_in_any_order",
         [](TCanvas& c) {
             Solid(c, clBlack);
             c.Brush.Color = clSkyBlue;
             c.Rectangle(8, 6, 2, 2);
         },
         {{{2, 2, 8, 6}, clBlack}, {{3, 3, 7, 5}, clSkyBlue}}},
        {"dashed_rectangle_starts_its_pattern_on_each_side",
         [](TCanvas& c) {
             c.Pen.Style = psDash;
             c.Pen.Color = clNavy;
             c.Brush.Color = clCream;
             // Each side starts with a full dash, so the gap is at columns 18 to 23 on top but at
             // 11 to 6 at the bottom. The left and right sides are only 4 pixels high, too short
             // to reach a gap.
             c.Rectangle(0, 0, 30, 4);
         },
         {{{0, 0, 30, 4}, clNavy},
          {{1, 1, 29, 3}, clCream},
          {{18, 0, 24, 1}, clCream},  // top, left to right from column 0
          {{6, 3, 12, 4}, clCream}}}, // bottom, right to left from column 29
        {"wide_pen_rectangle_straddles_its_outline",
         [](TCanvas& c) {
             // The outline runs through columns 4 to 9 and rows 4 to 8, and a width of 2 adds one
             // pixel up and left. The left side thus covers columns 3 and 4 and the right side 8
             // and 9, which leaves columns 5 to 7 and rows 5 and 6 for the brush.
             c.Pen.Width = 2;
             c.Pen.Color = clRed;
             c.Brush.Color = clSkyBlue;
             c.Rectangle(4, 4, 10, 9);
         },
         {{{3, 3, 10, 9}, clRed}, {{5, 5, 8, 7}, clSkyBlue}}},
        {"move_to_draws_nothing", [](TCanvas& c) { c.MoveTo(5, 5); }, {}},
        {"polygon_with_a_rectangles_corners_covers_that_rectangle",
         [](TCanvas& c) {
             Solid(c, clBlack);
             c.Brush.Color = clSkyBlue;
             const TPoint corners[] = {{2, 2}, {8, 2}, {8, 6}, {2, 6}};
             c.Polygon(corners);
         },
         {{{2, 2, 8, 6}, clBlack}, {{3, 3, 7, 5}, clSkyBlue}}},
        {"polygon_points_may_go_either_way_round",
         [](TCanvas& c) {
             Solid(c, clBlack);
             c.Brush.Color = clSkyBlue;
             const TPoint corners[] = {{2, 6}, {8, 6}, {8, 2}, {2, 2}};
             c.Polygon(corners);
         },
         {{{2, 2, 8, 6}, clBlack}, {{3, 3, 7, 5}, clSkyBlue}}},
        {"polygon_covers_the_pixels_whose_centres_lie_inside",
         [](TCanvas& c) {
             Solid(c, clBlack);
             c.Brush.Color = clSkyBlue;
             // The slanted edge lies at x = 8 - 2y. Row 0 has its centres at y = 0.5, where the
             // edge is at 7, so columns 0 to 6 are inside; the next rows end at 5, 3 and 1. Pixel
             // (2, 1) is filled although (3, 2) is outside, because only the four neighbours that
             // share a side decide what is outline.
             const TPoint corners[] = {{0, 0}, {8, 0}, {0, 4}};
             c.Polygon(corners);
         },
         {{{0, 0, 7, 1}, clBlack},
          {{0, 1, 5, 2}, clBlack},
          {{0, 2, 3, 3}, clBlack},
          {{0, 3, 1, 4}, clBlack},
          {{1, 1, 3, 2}, clSkyBlue}}},
        {"polygon_leaves_out_a_centre_on_an_edge_that_ends_a_run",
         [](TCanvas& c) {
             Solid(c, clBlack);
             // In row 0 the slanted edge is at x = 3.5, exactly the centre of column 3, and that
             // pixel is left out. Row 3 would hold only such a centre, at 0.5, so it stays empty.
             const TPoint corners[] = {{0, 0}, {4, 0}, {0, 4}};
             c.Polygon(corners);
         },
         {{{0, 0, 3, 1}, clBlack}, {{0, 1, 2, 2}, clBlack}, {{0, 2, 1, 3}, clBlack}}},
        {"polygon_takes_a_centre_on_an_edge_that_starts_a_run",
         [](TCanvas& c) {
             Solid(c, clBlack);
             c.Brush.Color = clSkyBlue;
             // The mirrored case: the edge x = y passes through the centre of the first pixel in
             // each row, and that pixel is taken. A run thus includes its left end and excludes
             // its right, so shapes with a common edge neither overlap nor leave a gap.
             const TPoint corners[] = {{0, 0}, {4, 0}, {4, 4}};
             c.Polygon(corners);
         },
         {{{0, 0, 4, 1}, clBlack},
          {{1, 1, 4, 2}, clBlack},
          {{2, 2, 4, 3}, clBlack},
          {{3, 3, 4, 4}, clBlack},
          {{2, 1, 3, 2}, clSkyBlue}}},
        {"polygon_slice_tops_at_the_rows_of_its_two_upper_corners",
         [](TCanvas& c) {
             Solid(c, clBlack);
             c.Brush.Color = clSkyBlue;
             // The top edge falls 4 rows over 10 columns. At y = 2.5 it is at x = 10.75, so row 2
             // holds column 11 alone; at y = 5.5 it is at 3.25, so row 5 starts at column 3. The
             // first column therefore begins at row 6 and the last at row 2, the rows of the two
             // upper corners.
             const TPoint corners[] = {{2, 12}, {2, 6}, {12, 2}, {12, 12}};
             c.Polygon(corners);
         },
         {{{11, 2, 12, 3}, clBlack},
          {{8, 3, 12, 4}, clBlack},
          {{6, 4, 12, 5}, clBlack},
          {{3, 5, 12, 6}, clBlack},
          {{2, 6, 12, 12}, clBlack},
          {{8, 4, 11, 5}, clSkyBlue},
          {{6, 5, 11, 6}, clSkyBlue},
          {{3, 6, 11, 11}, clSkyBlue}}},
        {"polygon_slices_side_by_side_share_no_column",
         [](TCanvas& c) {
             Solid(c, clBlack);
             c.Brush.Color = clSkyBlue;
             // The repeated corner makes this slice a triangle, with no height at its left end. In
             // its lowest row, 11, the edge is at x = 3.25, so column 2 gets no pixel at all.
             const TPoint left[] = {{2, 12}, {2, 12}, {12, 8}, {12, 12}};
             const TPoint right[] = {{12, 12}, {12, 8}, {22, 4}, {22, 12}};
             c.Polygon(left);
             c.Polygon(right);
         },
         {{{11, 8, 12, 9}, clBlack},
          {{8, 9, 12, 10}, clBlack},
          {{6, 10, 12, 11}, clBlack},
          {{3, 11, 12, 12}, clBlack},
          {{21, 4, 22, 5}, clBlack},
          {{18, 5, 22, 6}, clBlack},
          {{16, 6, 22, 7}, clBlack},
          {{13, 7, 22, 8}, clBlack},
          {{12, 8, 22, 12}, clBlack},
          {{8, 10, 11, 11}, clSkyBlue},
          {{18, 6, 21, 7}, clSkyBlue},
          {{16, 7, 21, 8}, clSkyBlue},
          {{13, 8, 21, 11}, clSkyBlue}}},
        {"concave_polygon_outlines_every_pixel_next_to_the_outside",
         [](TCanvas& c) {
             Solid(c, clBlack);
             c.Brush.Color = clSkyBlue;
             // An L shape with its inner corner at (3, 4). Pixel (3, 3) is outline because the
             // pixel below it is outside, while (2, 3) is filled: it touches the outside only
             // diagonally, at (3, 4).
             const TPoint corners[] = {{0, 0}, {8, 0}, {8, 4}, {3, 4}, {3, 8}, {0, 8}};
             c.Polygon(corners);
         },
         {{{0, 0, 8, 4}, clBlack},
          {{0, 4, 3, 8}, clBlack},
          {{1, 1, 7, 3}, clSkyBlue},
          {{1, 3, 3, 4}, clSkyBlue},
          {{1, 4, 2, 7}, clSkyBlue}}},
        {"polygon_outline_is_solid_whatever_the_pen_style",
         [](TCanvas& c) {
             c.Pen.Style = psDash;
             c.Pen.Color = clNavy;
             c.Brush.Color = clCream;
             const TPoint corners[] = {{0, 0}, {30, 0}, {30, 4}, {0, 4}};
             c.Polygon(corners);
         },
         {{{0, 0, 30, 4}, clNavy}, {{1, 1, 29, 3}, clCream}}},
        {"polygon_is_clipped_to_the_raster",
         [](TCanvas& c) {
             Solid(c, clBlack);
             c.Brush.Color = clSkyBlue;
             // The outline belongs to the polygon and not to its visible part. Row 0 and column 47
             // are filled where the raster cuts the shape off, and black appears only on the real
             // edges at column 40 and row 2.
             const TPoint corners[] = {{40, -3}, {52, -3}, {52, 3}, {40, 3}};
             c.Polygon(corners);
         },
         {{{40, 0, 48, 3}, clBlack}, {{41, 0, 48, 2}, clSkyBlue}}},
        {"polygon_without_area_draws_nothing",
         [](TCanvas& c) {
             Solid(c, clBlack);
             // A slice whose two upper corners are both on the base, as when both heights are
             // zero. The next two arrays are three points on one line and a polygon of two points,
             // and the last call passes no points.
             const TPoint flat[] = {{2, 12}, {2, 12}, {12, 12}, {12, 12}};
             const TPoint line[] = {{1, 1}, {9, 5}, {5, 3}};
             const TPoint two[] = {{3, 2}, {3, 9}};
             c.Polygon(flat);
             c.Polygon(line);
             c.Polygon(two);
             c.Polygon({});
         },
         {}},
    };
}

// Turns each case's name into the test's suffix, so a failure can be found and run alone by name
// instead of by its index in the list.
INSTANTIATE_TEST_SUITE_P(Canvas, PixelRules, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A polygon with a rectangle's corners, against that Rectangle itself.
struct BoxCase {
    const char* name;
    TRect box;
    int penWidth;
};

void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.name;
}

class PolygonAsRectangle : public ::testing::TestWithParam<BoxCase> {};

// Both canvases get the same pen and brush on equal rasters, so a difference can come only from
// the shape. The pixels a Rectangle itself must cover are fixed by the PixelRules cases.
TEST_P(PolygonAsRectangle, CoversTheRectanglesPixels) {
    const BoxCase& c = GetParam();
    Raster rectangle(kWidth, kHeight, kBackground);
    Raster polygon(kWidth, kHeight, kBackground);
    TCanvas byRectangle(rectangle, EmbeddedFace());
    TCanvas byPolygon(polygon, EmbeddedFace());
    for (TCanvas* canvas : {&byRectangle, &byPolygon}) {
        Solid(*canvas, clBlack, c.penWidth);
        canvas->Brush.Color = clSkyBlue;
    }
    const TRect& r = c.box;
    byRectangle.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
    // Right and Bottom are passed on without subtracting one. A corner at x = 20 still ends the
    // shape at column 19, whose centre is 19.5, which matches the edge Rectangle leaves out.
    const TPoint corners[] = {
        {r.Left, r.Top}, {r.Right, r.Top}, {r.Right, r.Bottom}, {r.Left, r.Bottom}};
    byPolygon.Polygon(corners);
    EXPECT_TRUE(polygon == rectangle) << "differing pixels marked X:\n"
                                      << Describe(polygon, rectangle);
}

// The boxes include the sizes where outline and inside run together, a single row or column and
// two by two, and boxes across the raster's borders. The last one lies wholly above row 0, so only
// the pen's width can bring pixels into view.
INSTANTIATE_TEST_SUITE_P(Canvas, PolygonAsRectangle,
                         ::testing::ValuesIn(std::vector<BoxCase>{
                             {"box", {3, 2, 20, 11}, 1},
                             {"one_column", {5, 2, 6, 9}, 1},
                             {"one_row", {5, 4, 19, 5}, 1},
                             {"two_by_two", {7, 7, 9, 9}, 1},
                             {"no_height", {5, 4, 19, 4}, 1},
                             {"pen_of_width_two", {4, 4, 10, 9}, 2},
                             {"pen_of_width_three", {10, 3, 30, 12}, 3},
                             {"clipped_at_the_top_left", {-3, -2, 5, 4}, 1},
                             {"clipped_at_the_bottom_right", {44, 12, 52, 20}, 1},
                             {"wide_pen_clipped_at_the_top_left", {-4, -1, 6, 5}, 2},
                             {"wide_pen_outside_reaching_in", {-3, -3, 9, 0}, 3},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

// A raster of 192 by 64 pixels, large enough for text, with a canvas that counts its change
// reports. GoogleTest builds a new fixture for each test, so both the picture and the count start
// afresh.
class CanvasFixture : public ::testing::Test {
protected:
    // Must stay declared before the canvas, which is constructed on it; members are initialised in
    // the order of their declaration.
    Raster raster{kWidth * 4, kHeight * 4, kBackground};
    TCanvas canvas{raster, EmbeddedFace()};
    int changes = 0;
    void SetUp() override {
        canvas.OnChange = [this] { ++changes; };
    }
};

TEST_F(CanvasFixture, EveryOperationButMoveToReportsAChange) {
    canvas.MoveTo(1, 1);
    EXPECT_EQ(changes, 0);
    canvas.LineTo(5, 1);
    canvas.FillRect({0, 0, 2, 2});
    canvas.Rectangle(0, 0, 4, 4);
    canvas.Ellipse(0, 0, 4, 4);
    canvas.TextOut(0, 0, "v");
    // One report for each operation and not for each part: Rectangle paints an outline and an
    // inside but counts once.
    EXPECT_EQ(changes, 5);
}

TEST_F(CanvasFixture, PolygonReportsAChangeAndHandsOverItsPoints) {
    std::vector<TPoint> recorded;
    canvas.OnDraw = [&](const DrawCommand& c) {
        EXPECT_EQ(c.kind, DrawCommand::Kind::Polygon);
        // Copies the points during the callback, so the comparison after the call does not depend
        // on how long the command's own points last.
        recorded.assign(c.points.begin(), c.points.end());
    };
    const TPoint corners[] = {{2, 12}, {2, 6}, {12, 2}, {12, 12}};
    canvas.Polygon(corners);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(recorded, (std::vector<TPoint>{{2, 12}, {2, 6}, {12, 2}, {12, 12}}));
}

// A curve's chord paints what LineTo to the pixels of its points paints,
// from a point between pixels too, and hands over the points themselves.
TEST_F(CanvasFixture, CurveToPaintsItsPointsPixelsAndHandsOverThePoints) {
    Raster lines(raster.Width(), raster.Height(), kBackground);
    TCanvas byLines(lines, EmbeddedFace());
    byLines.Pen.Width = canvas.Pen.Width = 2;
    byLines.MoveTo(3, 4);
    byLines.LineTo(9, 6);
    byLines.LineTo(17, 11);
    std::vector<DrawCommand> recorded;
    // Set before MoveTo, so the two commands counted below also show that MoveTo hands over none.
    canvas.OnDraw = [&](const DrawCommand& c) { recorded.push_back(c); };
    canvas.MoveTo(3, 4);
    // Painted as a line to (9, 6): the fractions are dropped, since rounding 6.99 would give row
    // 7.
    canvas.CurveTo(9.5, 6.99);
    canvas.CurveTo(17.0, 11.25);
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(raster == lines);
    EXPECT_EQ(canvas.PenPos(), (TPoint{17, 11}));
    ASSERT_EQ(recorded.size(), 2u);
    EXPECT_EQ(recorded[0].kind, DrawCommand::Kind::Line);
    EXPECT_EQ(recorded[1].rect, (TRect{9, 6, 17, 11}));
    ASSERT_TRUE(recorded[1].exact.has_value());
    // The second chord starts at the exact 9.5, 6.99, not at pixel (9, 6), so the canvas keeps the
    // unrounded end of one chord for the next. The command's rect holds the whole pixels of the
    // same two ends.
    EXPECT_EQ(recorded[1].exact->first, (TExactPoint{9.5, 6.99}));
    EXPECT_EQ(recorded[1].exact->second, (TExactPoint{17.0, 11.25}));
}

TEST_F(CanvasFixture, EllipseStaysInItsBoxWithOutlineAndFill) {
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = clSkyBlue;
    canvas.Ellipse(10, 10, 30, 24);
    for (int y = 0; y < raster.Height(); ++y) {
        for (int x = 0; x < raster.Width(); ++x) {
            const bool inBox = x >= 10 && x < 30 && y >= 10 && y < 24;
            if (!inBox) {
                // An assertion that ends the test, so a stray outline gives one message and not
                // thousands.
                ASSERT_EQ(raster.At(x, y), kBackground) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(raster.At(10, 10), kBackground); // corners of the box stay out
    EXPECT_EQ(raster.At(29, 23), kBackground);
    EXPECT_EQ(raster.At(20, 17), ToPixel(clSkyBlue)); // centre is filled
    EXPECT_EQ(raster.At(10, 17), ToPixel(clBlack));   // leftmost column is outline
    EXPECT_EQ(raster.At(29, 17), ToPixel(clBlack));   // rightmost column is outline
    EXPECT_EQ(raster.At(20, 10), ToPixel(clBlack));   // top row is outline
    EXPECT_EQ(raster.At(20, 23), ToPixel(clBlack));   // bottom row is outline
}

TEST_F(CanvasFixture, TinyEllipseWithAWidePenIsASolidDot) {
    canvas.Pen.Color = clRed;
    canvas.Pen.Width = 2;
    canvas.Brush.Color = clRed;
    canvas.Ellipse(20, 20, 23, 23);
    for (int y = 20; y < 23; ++y) {
        for (int x = 20; x < 23; ++x) {
            EXPECT_EQ(raster.At(x, y), ToPixel(clRed)) << x << "," << y;
        }
    }
    // Both points are two pixels outside the box. The ring directly around it is left unchecked,
    // as a pen two pixels wide may reach there.
    EXPECT_EQ(raster.At(18, 18), kBackground);
    EXPECT_EQ(raster.At(24, 24), kBackground);
}

TEST_F(CanvasFixture, TextPaintsAnOpaqueCellBoxAndMovesThePenPosition) {
    canvas.Brush.Color = clCream;
    canvas.Font.Color = clRed;
    canvas.Font.Height = 30;
    const int width = canvas.TextWidth("s =");
    ASSERT_GT(width, 10);
    canvas.TextOut(7, 5, "s =");
    // The pen moves right by the text's width and stays at the top of the cell, not on the
    // baseline.
    EXPECT_EQ(canvas.PenPos(), (TPoint{7 + width, 5}));
    int ink = 0;
    for (int y = 0; y < raster.Height(); ++y) {
        for (int x = 0; x < raster.Width(); ++x) {
            const bool inBox = x >= 7 && x < 7 + width && y >= 5 && y < 35;
            if (!inBox) {
                ASSERT_EQ(raster.At(x, y), kBackground) << x << "," << y;
            } else if (raster.At(x, y) == ToPixel(clRed)) {
                ++ink;
            } else {
                // Pixels without full ink need only differ from the white background, which leaves
                // room for mixed colours at the letters' edges besides the plain brush colour.
                ASSERT_NE(raster.At(x, y), kBackground) << x << "," << y;
            }
        }
    }
    EXPECT_GT(ink, 20);
}

TEST_F(CanvasFixture, TextBlanksEarlierDrawingInsideItsCell) {
    canvas.Brush.Color = clSkyBlue;
    canvas.FillRect({0, 0, raster.Width(), raster.Height()});
    canvas.Brush.Color = clCream;
    canvas.Font.Height = 20;
    // A space has no ink, so what it paints is the cell box alone: each of its pixels must turn
    // cream, and the first column and row beyond it must stay blue.
    canvas.TextOut(0, 0, " ");
    const int width = canvas.TextWidth(" ");
    ASSERT_GT(width, 0);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < width; ++x) {
            ASSERT_EQ(raster.At(x, y), ToPixel(clCream)) << x << "," << y;
        }
    }
    EXPECT_EQ(raster.At(width, 0), ToPixel(clSkyBlue));
    EXPECT_EQ(raster.At(0, 20), ToPixel(clSkyBlue));
}

TEST_F(CanvasFixture, DrawingTheSameTextAgainChangesNothing) {
    canvas.Brush.Color = clCream;
    canvas.Font.Color = clRed;
    canvas.Font.Height = 30;
    canvas.TextOut(20, 10, "v");
    canvas.TextOut(26, 10, "t"); // overlapping boxes, as the formulas have
    const Raster once = raster;
    // This box wipes out part of the "t", and the next call restores it. The pictures match
    // because each box is opaque: letter edges blended with earlier ink would grow darker with
    // each drawing.
    canvas.TextOut(20, 10, "v");
    canvas.TextOut(26, 10, "t");
    EXPECT_TRUE(raster == once);
}

TEST(FontFace, CellHeightIsTheFontHeightAndWiderTextIsWider) {
    const FontFace& face = EmbeddedFace();
    for (int height : {10, 12, 14, 20, 30, 38}) {
        const FontMetrics m = face.Metrics(height);
        EXPECT_EQ(m.cellHeight, height);
        EXPECT_GT(m.ascent, height / 2);
        EXPECT_LT(m.ascent, height);
        EXPECT_LT(face.TextWidth(height, "v"), face.TextWidth(height, "max"));
    }
    EXPECT_GT(face.Metrics(-11).cellHeight, 11); // negative heights leave out the leading
}

TEST(FontFace, RefusesDataThatIsNotAFont) {
    const unsigned char junk[] = {1, 2, 3, 4, 5, 6, 7, 8};
    std::string error;
    // A refusal is a null result with the reason in the second argument, so a caller has to test
    // the pointer before using the face.
    EXPECT_EQ(FontFace::Load(junk, error), nullptr);
    EXPECT_FALSE(error.empty());
}

TEST(FontFace, MalformedTextDrawsWithoutFault) {
    const FontFace& face = EmbeddedFace();
    // 0xC3 opens a two-byte UTF-8 sequence that never continues, and 0xFF and 0xFE occur nowhere
    // in UTF-8. Such bytes still take up width instead of being dropped.
    EXPECT_GT(face.TextWidth(20, "\xC3"), 0);     // truncated sequence
    EXPECT_GT(face.TextWidth(20, "\xFF\xFE"), 0); // invalid lead bytes
    // Subtracting 1 lets equal widths pass: accented letters may be as wide as the plain ones but
    // not narrower.
    EXPECT_GT(face.TextWidth(20, "počáteční"), face.TextWidth(20, "pocatecni") - 1);
}

} // namespace
} // namespace velmora
