// A caption's size in a face: plain runs at the font's size, a subscript's
// and a fraction's parts at 7/10 of it, rounded up once for the whole line.
#include <formatted_text.h>
#include <glyph_source.h>
#include <gtest/gtest.h>
#include <memory>
#include <text.h>
#include <text_extent.h>

namespace velmora {
namespace {

// Advances chosen so that every case's size is worked out by hand: "i" is
// 3 pixels, the fraction slash 4, every other character 10.
class FixedGlyphs final : public GlyphSource {
public:
    FaceUnits Units() const override { return {2048, 2288, 1854}; }
    const Glyph& GlyphFor(int, char32_t cp) const override {
        return cp == U'i' ? narrow_ : cp == U'\u2044' ? slash_ : wide_;
    }

private:
    Glyph narrow_{0, 0, 0, 0, 3, {}};
    Glyph slash_{0, 0, 0, 0, 4, {}};
    Glyph wide_{0, 0, 0, 0, 10, {}};
};

struct ExtentCase {
    const char* name;
    int height;
    TFormattedText text;
    TextExtent extent;
};

// Height -11 is an 11-pixel em in a cell of 11 * 2288 / 2048 = 12.3, so 12.
// clang-format off
const ExtentCase kExtents[] = {
    {"nothing still takes a line", -11, {}, {0, 12}},
    {"plain runs add up", -11, {{TRunKind::Normal, "ab", ""}, {TRunKind::Normal, "c", ""}}, {30, 12}},
    {"a whole cell height is the line", 16, {{TRunKind::Normal, "a", ""}}, {10, 16}},
    {"a subscript at 7/10", -11, {{TRunKind::Normal, "v", ""}, {TRunKind::Subscript, "max", ""}},
     {10 + 21, 12}},
    {"7/10 of 10 is 7, not 8", -11, {{TRunKind::Subscript, "a", ""}}, {7, 12}},
    {"small parts round up once for the line", -11,
     {{TRunKind::Subscript, "i", ""}, {TRunKind::Subscript, "i", ""}}, {5, 12}},
    {"a fraction: small parts about a full-size slash", -11,
     {{TRunKind::Normal, "s", ""}, {TRunKind::Fraction, "11", "20"}}, {10 + 4 + 28, 12}},
};
// clang-format on

TEST(TextExtentTest, SizesAreWorkedOutByHand) {
    const FontFace face(std::make_unique<FixedGlyphs>());
    for (const ExtentCase& c : kExtents) {
        SCOPED_TRACE(c.name);
        const TextExtent extent = ExtentOf(face, c.height, c.text);
        EXPECT_EQ(extent.width, c.extent.width);
        EXPECT_EQ(extent.height, c.extent.height);
    }
}

} // namespace
} // namespace velmora
