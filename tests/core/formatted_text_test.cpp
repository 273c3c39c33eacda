// A formatted line as plain text: subscripts of digits in subscript digits,
// others after "_", fractions with a slash.
#include <formatted_text.h>
#include <gtest/gtest.h>

namespace velmora {
namespace {

struct PlainCase {
    const char* name;
    TFormattedText text;
    const char* plain;
};

const TTextRun kHalf{TRunKind::Fraction, "1", "2"};

// clang-format off
const PlainCase kPlain[] = {
    {"nothing", {}, ""},
    {"normal runs in order", {{TRunKind::Normal, "s", ""}, {TRunKind::Normal, " = 0", ""}}, "s = 0"},
    {"digits subscript", {{TRunKind::Normal, "S", ""}, {TRunKind::Subscript, "1234567890", ""}},
     "S₁₂₃₄₅₆₇₈₉₀"},
    {"word subscript", {{TRunKind::Normal, "v", ""}, {TRunKind::Subscript, "max", ""}}, "v_max"},
    {"mixed subscript", {{TRunKind::Normal, "v", ""}, {TRunKind::Subscript, "2a", ""}}, "v_2a"},
    {"fraction", {{TRunKind::Normal, "s = ", ""}, kHalf, {TRunKind::Normal, " · t", ""}},
     "s = 1/2 · t"},
    {"fraction of a product", {{TRunKind::Fraction, "12·13", "2"}}, "12·13/2"},
};
// clang-format on

TEST(FormattedTextTest, PlainTextWritesTheFormattingOut) {
    for (const PlainCase& c : kPlain) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlainText(c.text), c.plain);
    }
}

} // namespace
} // namespace velmora
