// A face drawn from the glyph table that velmora-glyphs writes draws what the
// FreeType face draws, pixel for pixel: the browser's pictures rest on it.
#include "canvas.h"
#include "freetype_glyphs.h"
#include "glyph_table.h"
#include "picture_glyphs.h"
#include "text.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

// Labels a mismatch, for example "U+0041 at height 12". The longest possible text is 32
// characters, so it fits the buffer.
std::string Describe(int height, char32_t cp) {
    char text[40];
    std::snprintf(text, sizeof text, "U+%04X at height %d", static_cast<unsigned>(cp), height);
    return text;
}

// The embedded font through FreeType, and a table of it as velmora-glyphs
// makes it.
class TableFace : public ::testing::Test {
protected:
    // Each step feeds the next, so a fatal assertion stops at the first failure with the loader's
    // own message, and GoogleTest then skips the test body.
    void SetUp() override {
        std::string error;
        freeType = LoadFreeTypeGlyphs(EmbeddedFontRegular(), error);
        ASSERT_NE(freeType, nullptr) << error;
        table = MakeGlyphTable(*freeType, PictureFontHeights(), PictureCodePoints(), error);
        ASSERT_FALSE(table.empty()) << error;
        fromTable = ReadGlyphTable(table, error);
        ASSERT_NE(fromTable, nullptr) << error;
    }

    std::unique_ptr<GlyphSource> freeType;
    // Declared before fromTable and therefore destroyed after it, so the bytes outlast the source
    // read from them.
    std::vector<unsigned char> table;
    std::unique_ptr<GlyphSource> fromTable;
};

// Compares whole glyphs, and uses non-fatal checks so that one run names every height and code
// point that differs.
TEST_F(TableFace, HoldsFreeTypesGlyphForEveryHeightAndCodePoint) {
    EXPECT_EQ(fromTable->Units(), freeType->Units());
    int drawn = 0;
    for (const int height : PictureFontHeights()) {
        for (const char32_t cp : PictureCodePoints()) {
            const Glyph& want = freeType->GlyphFor(height, cp);
            EXPECT_TRUE(fromTable->GlyphFor(height, cp) == want) << Describe(height, cp);
            // Counts glyphs with coverage, since two blank glyphs would also compare equal. With
            // 10 code points and 3 heights, for instance, 27 would be expected.
            drawn += want.coverage.empty() ? 0 : 1;
        }
    }
    // All but the space have pixels: the comparison above compared glyphs.
    EXPECT_EQ(drawn,
              static_cast<int>((PictureCodePoints().size() - 1) * PictureFontHeights().size()));
}

// Goes through FontFace, the layer above the glyph sources, to check the sizes that layout depends
// on.
TEST_F(TableFace, MeasuresAsFreeTypeDoes) {
    std::string error;
    const auto tableFace = FontFace::FromGlyphTable(table, error);
    ASSERT_NE(tableFace, nullptr) << error;
    const FontFace& desktop = EmbeddedFace();
    // Positive heights give the cell and negative ones the em, so both ways of asking for a size
    // are compared.
    for (const int height : {10, 12, 14, 20, 30, 38, -11, -13}) {
        EXPECT_EQ(tableFace->Metrics(height).cellHeight, desktop.Metrics(height).cellHeight)
            << height;
        EXPECT_EQ(tableFace->Metrics(height).ascent, desktop.Metrics(height).ascent) << height;
        EXPECT_EQ(tableFace->EmPixels(height), desktop.EmPixels(height)) << height;
    }
    for (const int height : PictureFontHeights()) {
        // The last byte is never valid in UTF-8, so both faces must also give malformed text the
        // same width.
        const char* text = "s = 1/2 vmax t, (v2 - v1) t + v1 t; \xFF";
        EXPECT_EQ(tableFace->TextWidth(height, text), desktop.TextWidth(height, text)) << height;
    }
}

// Filled by position in the table below, so reordering the members would silently swap heights and
// coordinates. The height goes to the font, the rest to TextOut.
struct Text {
    int height;
    int x;
    int y;
    const char* text;
};

// The pictures' texts, overlapping as they do there, and words beyond them.
constexpr Text kTexts[] = {
    {30, 20, 19, "v"},
    {30, 330, 90, "s ="},
    {30, 370, 75, "1"},
    {30, 370, 105, "2"},
    {30, 390, 90, "(v"},
    {30, 441, 90, ")"},
    {30, 427, 90, "v"},
    {30, 457, 90, "t"},
    {38, 410, 130, "s ="},
    {38, 460, 130, "v"},
    {38, 485, 130, "t"},
    {12, 406, 110, "2"},
    {12, 436, 110, "1"},
    {12, 478, 150, "max"},
    {14, 18, 32, "max"},
    {20, 525, 160, "t"},
    {10, 30, 35, "2"},
    {10, 30, 60, "1"},
    {20, 20, 180, "Distance s = 1/2 (v2 - v1) t + v1 t; 0123456789 \xFF"},
    {14, 20, 210, "The quick brown fox jumps over the lazy dog {}[]|~"},
};

// Draws the same list through both faces onto equal rasters, then compares the rasters whole,
// which covers placement and blending as well as the glyphs themselves.
TEST_F(TableFace, DrawsThePicturesTextsPixelForPixel) {
    std::string error;
    const auto tableFace = FontFace::FromGlyphTable(table, error);
    ASSERT_NE(tableFace, nullptr) << error;
    // The ground, brush and font colours all differ, so a pixel painted in one place and left
    // alone in the other shows up as a mismatch.
    const Pixel background = ToPixel(clSkyBlue);
    Raster desktop(640, 240, background);
    Raster browser(640, 240, background);
    TCanvas desktopCanvas(desktop, EmbeddedFace());
    TCanvas browserCanvas(browser, *tableFace);
    for (TCanvas* canvas : {&desktopCanvas, &browserCanvas}) {
        canvas->Brush.Color = clCream;
        canvas->Font.Color = clRed;
        // The order of the list matters where texts overlap, because later ones are drawn over
        // earlier ones; both canvases get the same order.
        for (const Text& t : kTexts) {
            canvas->Font.Height = t.height;
            canvas->TextOut(t.x, t.y, t.text);
        }
    }
    EXPECT_TRUE(desktop == browser);
    // Two untouched rasters would also be equal, so this makes sure that something was drawn.
    EXPECT_FALSE(desktop == Raster(640, 240, background));
}

} // namespace
} // namespace velmora
