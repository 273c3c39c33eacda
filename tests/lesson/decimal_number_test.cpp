// Decimal numbers: U+2212, no "−0", rounding half away from zero, digit
// groups, the separator passed; exact fractions and computed values alike.
#include <decimal_number.h>
#include <gtest/gtest.h>
#include <string>

namespace velmora {
namespace {

struct FractionCase {
    TFraction value;
    int decimals;
    const char* text;
    bool exact;
};

const FractionCase kFractions[] = {
    {{13, 24}, 4, "0,5417", false},  // 0,541666…
    {{1, 2}, 4, "0,5", true},        // trailing zeros dropped
    {{-1, 24}, 4, "−0,0417", false}, // U+2212
    {{25, 3}, 2, "8,33", false},     // 8,333…
    {{5, 8}, 2, "0,63", false},      // 0,625: half away from zero
    {{-5, 8}, 2, "−0,63", false},    // likewise below zero
    {{1, 32}, 4, "0,0313", false},   // 0,03125
    {{-1, 300}, 2, "0", false},      // rounds to zero: no sign
    {{0, 1}, 4, "0", true},
    {{199999, 200000}, 4, "1", false},     // 0,999995 carries into the units
    {{19999, 2}, 0, "10\u00A0000", false}, // 9999,5 carries into a fifth digit
    {{1234, 1}, 2, "1234", true},          // four digits stay whole
    {{-12345678, 1}, 0, "−12\u00A0345\u00A0678", true},
    {{201, 400}, 4, "0,5025", true},
};

TEST(DecimalNumberTest, Fractions) {
    for (const FractionCase& c : kFractions) {
        SCOPED_TRACE(std::to_string(c.value.Num) + "/" + std::to_string(c.value.Den));
        const TDecimalText number = FormatDecimal(c.value, c.decimals, ",");
        EXPECT_EQ(number.Text, c.text);
        EXPECT_EQ(number.Exact, c.exact);
    }
}

struct DoubleCase {
    double value;
    int decimals;
    const char* text;
    bool exact;
};

const DoubleCase kDoubles[] = {
    {0.125, 2, "0,13", false},   // a binary tie rounds away, as on paper
    {54.165, 2, "54,17", false}, // 54,16499… in binary, 54,165 as typed
    {0.1 + 0.2, 2, "0,3", true}, // 0,30000000000000004
    {10.0 / 12, 4, "0,8333", false},
    {2.5, 4, "2,5", true},
    {-0.004, 2, "0", false}, // no "−0"
    {-0.0, 2, "0", true},
    {1e-7, 4, "0", false},
    {-1234.5678, 2, "−1234,57", false},
    {123456.5, 0, "123\u00A0457", false},
    {1e12, 2, "1\u00A0000\u00A0000\u00A0000\u00A0000", true},
    {0.0025, 4, "0,0025", true}, // 12 significant digits reach it
};

TEST(DecimalNumberTest, ComputedValues) {
    for (const DoubleCase& c : kDoubles) {
        SCOPED_TRACE(c.value);
        const TDecimalText number = FormatDecimal(c.value, c.decimals, ",");
        EXPECT_EQ(number.Text, c.text);
        EXPECT_EQ(number.Exact, c.exact);
    }
}

// The separator is the caller's: the Czech comma, the English point. Only
// the separator differs; the groups and the minus sign stay.
struct SeparatorCase {
    const char* name;
    const char* separator;
    const char* fraction; // 13/24 to 4 places
    const char* computed; // -12345.678 to 2 places
    const char* whole;    // 1234 to 2 places: no separator
};

// clang-format off
const SeparatorCase kSeparators[] = {
    {"comma", ",", "0,5417", "−12\u00A0345,68", "1234"},
    {"point", ".", "0.5417", "−12\u00A0345.68", "1234"},
};
// clang-format on

TEST(DecimalNumberTest, SeparatorIsTheCallers) {
    for (const SeparatorCase& c : kSeparators) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FormatDecimal(TFraction{13, 24}, 4, c.separator).Text, c.fraction);
        EXPECT_EQ(FormatDecimal(-12345.678, 2, c.separator).Text, c.computed);
        EXPECT_EQ(FormatDecimal(TFraction{1234, 1}, 2, c.separator).Text, c.whole);
    }
}

} // namespace
} // namespace velmora
