// A picture at another size: exact enlargement at whole scales, and at any
// other the shapes drawn again with their edges where the scale puts them,
// in the picture's own colours only.
#include "canvas.h"
#include "recording.h"
#include "scaled.h"
#include "text.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace velmora {
namespace {

constexpr Pixel kWhite = 0xFFFFFFFFu;

// A small picture and the shapes that made it.
struct Drawn {
    Raster picture{40, 20, kWhite};
    // Must have the size of the picture above, or a fill of the whole picture would not be taken
    // as one.
    PictureRecording recording{40, 20};
};

Drawn Draw(const std::function<void(TCanvas&)>& draw) {
    Drawn drawn;
    TCanvas canvas(drawn.picture, EmbeddedFace());
    // Set before the first fill, so that the white background is recorded too; otherwise a picture
    // redrawn from the recording would lack it.
    canvas.OnDraw = [&](const DrawCommand& c) { drawn.recording.Add(c); };
    canvas.Brush.Color = clWhite;
    canvas.FillRect({0, 0, 40, 20});
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = clSkyBlue;
    draw(canvas);
    return drawn;
}

// Two boxes whose outlines overlap, a dashed line across the full width and a sloping line: shapes
// for which redrawing at a scale and enlarging pixels can easily disagree.
void Steps(TCanvas& canvas) {
    canvas.Rectangle(2, 10, 12, 19);
    canvas.Rectangle(11, 4, 21, 19);
    canvas.Pen.Style = psDash;
    canvas.MoveTo(0, 2);
    canvas.LineTo(40, 2);
    canvas.Pen.Style = psSolid;
    canvas.MoveTo(2, 19);
    canvas.LineTo(38, 1);
}

TEST(ScaledPicture, AtAWholeScaleIsThePictureEnlargedExactly) {
    const Drawn drawn = Draw(Steps);
    for (const int scale : {1, 2, 3, 5}) {
        const Raster scaled = ScaledPicture(drawn.recording, drawn.picture, scale, EmbeddedFace());
        ASSERT_EQ(scaled.Width(), 40 * scale);
        ASSERT_EQ(scaled.Height(), 20 * scale);
        for (int y = 0; y < scaled.Height(); ++y) {
            for (int x = 0; x < scaled.Width(); ++x) {
                // Integer division maps each block of scale by scale pixels to one source pixel:
                // at scale 3, columns 6 to 8 all come from column 2.
                ASSERT_EQ(scaled.At(x, y), drawn.picture.At(x / scale, y / scale))
                    << "scale " << scale << " at " << x << "," << y;
            }
        }
    }
}

struct BoxCase {
    const char* name;
    double scale;
    TRect box;     // filled in sky blue on white at 1:1
    // Edges are scaled one by one and halves round up, not the width and height: at 1.5, rows 4 to
    // 7 become 6 to 10.5, so 6 to 11. Boxes that share an edge at 1:1 therefore still share it
    // when scaled.
    TRect covered; // what it covers at the scale
};

void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.name;
}

class ScaledBox : public ::testing::TestWithParam<BoxCase> {};

// Every pixel inside the listed box is sky blue, every other white.
TEST_P(ScaledBox, CoversItsScaledEdges) {
    const BoxCase& c = GetParam();
    const Drawn drawn = Draw([&](TCanvas& canvas) { canvas.FillRect(c.box); });
    const Raster scaled = ScaledPicture(drawn.recording, drawn.picture, c.scale, EmbeddedFace());
    for (int y = 0; y < scaled.Height(); ++y) {
        for (int x = 0; x < scaled.Width(); ++x) {
            // Left and Top are inside, Right and Bottom are not, as for the fill itself.
            const bool inside = x >= c.covered.Left && x < c.covered.Right && y >= c.covered.Top &&
                                y < c.covered.Bottom;
            ASSERT_EQ(scaled.At(x, y), inside ? ToPixel(clSkyBlue) : kWhite) << x << "," << y;
        }
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Boxes, ScaledBox, ::testing::Values(
    BoxCase{"one and a half", 1.5, {2, 4, 10, 7}, {3, 6, 15, 11}},
    BoxCase{"a third larger", 4.0 / 3, {3, 3, 6, 9}, {4, 4, 8, 12}},
    BoxCase{"smaller", 0.5, {2, 4, 10, 7}, {1, 2, 5, 4}},
    BoxCase{"two and a half, at the corner", 2.5, {0, 0, 1, 1}, {0, 0, 3, 3}}));
// clang-format on

// The colours of row `y`.
std::set<Pixel> RowColours(const Raster& raster, int y) {
    std::set<Pixel> colours;
    for (int x = 0; x < raster.Width(); ++x) {
        colours.insert(raster.At(x, y));
    }
    return colours;
}

TEST(ScaledPicture, AtOtherScalesHoldsOnlyThePicturesColours) {
    const Drawn drawn = Draw(Steps);
    // The background, the pen and the brush that Draw sets. A blended pixel at an edge would be a
    // fourth colour and fail.
    const std::set<Pixel> own = {kWhite, ToPixel(clBlack), ToPixel(clSkyBlue)};
    // None of these is whole, so the result cannot be a plain enlargement; they include shrinking
    // and a scale just under 4.
    for (const double scale : {0.3, 0.75, 1.37, 2.2, 3.96}) {
        const Raster scaled = ScaledPicture(drawn.recording, drawn.picture, scale, EmbeddedFace());
        EXPECT_EQ(scaled.Width(), ScaledLength(40, scale));
        for (int y = 0; y < scaled.Height(); ++y) {
            for (const Pixel colour : RowColours(scaled, y)) {
                ASSERT_TRUE(own.contains(colour)) << "scale " << scale << ", row " << y;
            }
        }
    }
}

TEST(ScaledPicture, KeepsEveryLineAtLeastAPixelThick) {
    const Drawn drawn = Draw([](TCanvas& canvas) {
        canvas.MoveTo(0, 9);
        canvas.LineTo(40, 9);
    });
    for (const double scale : {0.25, 0.4, 0.6}) {
        const Raster scaled = ScaledPicture(drawn.recording, drawn.picture, scale, EmbeddedFace());
        int black = 0;
        for (int y = 0; y < scaled.Height(); ++y) {
            // Counts rows that hold any black. Expecting exactly 1 catches a line that vanished,
            // as at 0.25 its true thickness is a quarter of a pixel, and also one smeared over two
            // rows.
            black += RowColours(scaled, y).contains(ToPixel(clBlack)) ? 1 : 0;
        }
        EXPECT_EQ(black, 1) << "scale " << scale;
    }
}

TEST(ScaledPicture, WritesTextAtTheScaledHeight) {
    const Drawn drawn = Draw([](TCanvas& canvas) {
        // Draw leaves the brush sky blue; white keeps whatever the brush may put behind the letter
        // equal to the background.
        canvas.Brush.Color = clWhite;
        canvas.Font.Color = clBlue;
        canvas.Font.Height = 12;
        canvas.TextOut(4, 4, "v");
    });
    const double scale = 2.5;
    const Raster scaled = ScaledPicture(drawn.recording, drawn.picture, scale, EmbeddedFace());
    // The same letter written directly on a canvas of the scaled size, 100 by 50, with the numbers
    // multiplied by hand: height 12 * 2.5 = 30, position 4 * 2.5 = 10. Equality shows that the
    // glyph is drawn at height 30 and not stretched from height 12.
    const Raster alone = [&] {
        Raster big(ScaledLength(40, scale), ScaledLength(20, scale), kWhite);
        TCanvas canvas(big, EmbeddedFace());
        canvas.Font.Color = clBlue;
        canvas.Font.Height = 30;
        canvas.TextOut(10, 10, "v");
        return big;
    }();
    EXPECT_TRUE(scaled == alone);
}

// The least text height for a picture at a scale on a screen of a ratio:
// only where the picture is smaller than its own size in CSS pixels.
TEST(LeastTextHeight, IsNineCssPixelsOnlyBelowThePicturesOwnSize) {
    const struct {
        double scale;
        double ratio;
        int least;
    } cases[] = {{0.4, 1, 9}, {1.2, 3, 27}, {1, 1, 0}, {3, 3, 0}, {2, 1, 0}, {0.9, 2, 18}};
    for (const auto& c : cases) {
        EXPECT_EQ(LeastTextHeight(c.scale, c.ratio), c.least) << c.scale << " at " << c.ratio;
    }
}

// The box of the pixels that `is` holds for, in the first `rows` rows.
TRect InkOf(const Raster& raster, const std::function<bool(int r, int g, int b)>& is,
            int rows = -1) {
    TRect ink{raster.Width(), raster.Height(), -1, -1};
    for (int y = 0; y < (rows < 0 ? raster.Height() : rows); ++y) {
        for (int x = 0; x < raster.Width(); ++x) {
            const Pixel p = raster.At(x, y);
            if (is((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF)) {
                ink = {std::min(ink.Left, x), std::min(ink.Top, y), std::max(ink.Right, x + 1),
                       std::max(ink.Bottom, y + 1)};
            }
        }
    }
    return ink;
}

// Glyphs are smoothed: the red index's pixels are reddish, the black
// letter's grey, each at least half inked.
bool Reddish(int r, int g, int b) {
    return r - g > 100 && r - b > 100;
}
bool Greyish(int r, int g, int b) {
    return r < 128 && std::abs(r - g) < 30 && std::abs(r - b) < 30;
}

// A letter v and its index max, as the velocity's label is drawn: 20
// pixels high, the index at 13, in black and red.
struct Indexed {
    Raster picture{200, 60, kWhite};
    PictureRecording recording{200, 60};
};

Indexed DrawIndexed() {
    Indexed drawn;
    TCanvas canvas(drawn.picture, EmbeddedFace());
    canvas.OnDraw = [&](const DrawCommand& c) { drawn.recording.Add(c); };
    canvas.Brush.Color = clWhite;
    canvas.FillRect({0, 0, 200, 60});
    canvas.Font.Height = 20;
    canvas.Font.Color = clBlack;
    canvas.TextOut(40, 10, "v");
    const int after = 40 + canvas.TextWidth("v");
    canvas.Font.Height = 13;
    canvas.Font.Color = clRed;
    canvas.TextOut(after, 20, "max");
    canvas.Pen.Color = clBlack;
    canvas.MoveTo(0, 55);
    canvas.LineTo(200, 55);
    return drawn;
}

TEST(ScaledPicture, SmallTextGrowsToTheLeastHeightClearOfItsLetter) {
    const Indexed drawn = DrawIndexed();
    const Raster plain = ScaledPicture(drawn.recording, drawn.picture, 0.4, EmbeddedFace());
    const Raster grown = ScaledPicture(drawn.recording, drawn.picture, 0.4, EmbeddedFace(), 9);
    // The index as the face draws it at 9 pixels, alone: the least it may be.
    Raster alone(60, 20, kWhite);
    EmbeddedFace().Draw(alone, 0, 0, 9, "max", ToPixel(clRed), {0, 0, 60, 20});
    const TRect least = InkOf(alone, Reddish);
    const TRect index = InkOf(grown, Reddish);
    const TRect letter = InkOf(grown, Greyish, 20); // above the line
    EXPECT_GE(index.Bottom - index.Top, least.Bottom - least.Top);
    EXPECT_GE(index.Right - index.Left, least.Right - least.Left);
    EXPECT_LT(InkOf(plain, Reddish).Right - InkOf(plain, Reddish).Left, least.Right - least.Left)
        << "the index is legible unaided: the case tests nothing";
    // Clear of its letter: the index's ink starts right of the letter's.
    EXPECT_GE(index.Left, letter.Right);
    EXPECT_GT(letter.Bottom - letter.Top, 0);
    // The line keeps its pixels: row 22 (55 × 0.4) the same in both.
    for (int x = 0; x < grown.Width(); ++x) {
        ASSERT_EQ(grown.At(x, 22), plain.At(x, 22)) << "at " << x;
    }
}

TEST(ScaledPicture, AtItsOwnSizeNoLeastHeightChangesAPixel) {
    const Indexed drawn = DrawIndexed();
    const Raster same =
        ScaledPicture(drawn.recording, drawn.picture, 1, EmbeddedFace(), LeastTextHeight(1, 1));
    for (int y = 0; y < same.Height(); ++y) {
        for (int x = 0; x < same.Width(); ++x) {
            ASSERT_EQ(same.At(x, y), drawn.picture.At(x, y)) << "at " << x << "," << y;
        }
    }
}

} // namespace
} // namespace velmora
