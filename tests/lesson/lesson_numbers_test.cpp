// The lesson's numbers: the slices' areas against sums of their heights
// worked out here in integers, the error and its per cent, and the lines of
// text, symbolic and in metres, worked out by hand.
#include "../shared/sum_kind_oracles.h"

#include <gtest/gtest.h>
#include <lesson_numbers.h>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

namespace velmora {
namespace {

using testing::SumKindOracle;
using testing::SumKindOracles;

const std::int32_t kCounts[] = {1, 2, 3, 4, 7, 12, 99, 100, 200};

TFraction Reduced(std::int64_t num, std::int64_t den) {
    const std::int64_t g = std::gcd(num, den);
    return {num / g, den / g};
}

// Slice i of n spans t/n; its height is v₁·(1 − τ) + v₂·τ at the time τ
// (in units of t) that the kind reads the velocity line at, the mean of the
// top's two sides (for a trapezoid the line at both ends). With that point
// p/q of the slice, τ·n·q = (i − 1)·q + p = k, so
// S_n = Σ ((n·q − k)·v₁ + k·v₂) / (n²·q) · t.
TDistance SummedSlices(const SumKindOracle& kind, std::int64_t n) {
    const auto [p, q] = testing::MeanPoint(kind);
    std::int64_t v1 = 0;
    std::int64_t v2 = 0;
    for (std::int64_t i = 1; i <= n; ++i) {
        const std::int64_t k = (i - 1) * q + p;
        v1 += n * q - k;
        v2 += k;
    }
    return {Reduced(v1, n * n * q), Reduced(v2, n * n * q)};
}

TEST(LessonNumbersTest, SlicesHaveTheAreaOfTheirSummedHeights) {
    for (const SumKindOracle& kind : SumKindOracles()) {
        const TSumKind sum = kind.kind;
        for (std::int32_t n : kCounts) {
            SCOPED_TRACE(kind.word + ", n = " + std::to_string(n));
            const TDistance expected = SummedSlices(kind, n);
            const TDistance area = SumOfSlices(sum, n);
            EXPECT_EQ(area.v1, expected.v1);
            EXPECT_EQ(area.v2, expected.v2);
            const TDistance error = SumError(sum, n);
            const TDistance s = ExactDistance();
            EXPECT_EQ(error.v1, expected.v1 - s.v1);
            EXPECT_EQ(error.v2, expected.v2 - s.v2);
        }
    }
}

TEST(LessonNumbersTest, DistanceIsTheAreaUnderTheVelocityLine) {
    // The trapezium under the line from v₁ to v₂ over t.
    EXPECT_EQ(ExactDistance(), (TDistance{{1, 2}, {1, 2}}));
}

struct ErrorCase {
    TGraphKind graph;
    TSumKind sum;
    std::int32_t n;
    TFraction percent;
};

// Main window: (v_max·t/2n)/(v_max·t/2) = 1/n. Second window as drawn,
// v₁ = v₂/4: (3/4·v₂·t/2n)/(5/8·v₂·t) = 3/(5n), so 60/n per cent.
const ErrorCase kErrors[] = {
    {gkFromRest, skRight, 1, {100, 1}},          {gkFromRest, skRight, 12, {25, 3}},
    {gkFromRest, skLeft, 12, {-25, 3}},          {gkFromRest, skRight, 200, {1, 2}},
    {gkFromRest, skMidpoint, 12, {0, 1}},        {gkInitialVelocity, skRight, 1, {60, 1}},
    {gkInitialVelocity, skRight, 12, {5, 1}},    {gkInitialVelocity, skLeft, 7, {-60, 7}},
    {gkInitialVelocity, skTrapezoid, 7, {0, 1}}, {gkInitialVelocity, skLeft, 200, {-3, 10}},
};

TEST(LessonNumbersTest, RelativeErrorIsAsDrawn) {
    for (const ErrorCase& c : kErrors) {
        SCOPED_TRACE("graph " + std::to_string(c.graph) + ", kind " + std::to_string(c.sum) +
                     ", n = " + std::to_string(c.n));
        EXPECT_EQ(RelativeErrorPercent(c.graph, c.sum, c.n), c.percent);
    }
    // S₁₂ of the second window as drawn: 11/24·1/4 + 13/24 = 63/96.
    EXPECT_EQ(AsDrawn(gkInitialVelocity, SumOfSlices(skRight, 12)), Fraction(21, 32));
    EXPECT_EQ(AsDrawn(gkFromRest, SumOfSlices(skRight, 12)), Fraction(13, 24));
}

TEST(LessonNumbersTest, MetresAreTheSlicesOfRealValues) {
    // t = 2 s, v from 3 to 7 m/s in 4 slices of 0,5 s: at the right ends
    // 4, 5, 6 and 7 m/s, 11 m in all; at the left ends 3 to 6 m/s, 9 m; the
    // distance (3 + 7)/2 · 2 = 10 m.
    const TLessonValues values{2, 3, 7};
    EXPECT_DOUBLE_EQ(Metres(SumOfSlices(skRight, 4), values), 11);
    EXPECT_DOUBLE_EQ(Metres(SumOfSlices(skLeft, 4), values), 9);
    EXPECT_DOUBLE_EQ(Metres(ExactDistance(), values), 10);
    EXPECT_DOUBLE_EQ(Metres(SumError(skLeft, 4), values), -1);
}

std::vector<std::string> Split(const std::string& line, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = line.find(separator, start)) != std::string::npos;) {
        parts.push_back(line.substr(start, at - start));
        start = at + separator.size();
    }
    parts.push_back(line.substr(start));
    return parts;
}

// The identity's total against a plain sum, for every n: "terms = total =
// m·(m+1)/2", where for m = 1 the term is the total.
TEST(LessonNumbersTest, IdentityLineAddsUp) {
    for (std::int32_t n = 1; n <= 200; ++n) {
        for (TSumKind sum : {skRight, skLeft}) {
            // Right ends stand on heights 1 to n, left ends on 0 to n − 1.
            const std::int64_t m = sum == skRight ? n : n - 1;
            const std::string line = LessonLines(gkFromRest, n, sum).identity;
            SCOPED_TRACE(line);
            if (m == 0) {
                EXPECT_EQ(line, "");
                continue;
            }
            std::int64_t total = 0;
            for (std::int64_t k = 1; k <= m; ++k) {
                total += k;
            }
            const std::vector<std::string> parts = Split(line, " = ");
            ASSERT_EQ(parts.size(), m == 1 ? 2u : 3u);
            EXPECT_TRUE(parts.front().starts_with("1"));
            EXPECT_TRUE(parts.front().ends_with(std::to_string(m)));
            std::string shown = parts[parts.size() - 2];
            std::erase(shown, '\xC2'); // the no-break space between digit groups,
            std::erase(shown, '\xA0'); // U+00A0 in UTF-8
            EXPECT_EQ(shown, std::to_string(total));
            EXPECT_EQ(parts.back(), std::to_string(m) + "·" + std::to_string(m + 1) + "/2");
            EXPECT_EQ(LessonLines(gkInitialVelocity, n, sum).identity, line);
        }
        EXPECT_EQ(LessonLines(gkFromRest, n, skMidpoint).identity, "");
        EXPECT_EQ(LessonLines(gkInitialVelocity, n, skTrapezoid).identity, "");
    }
}

// A field that does not read well darkens only the lines that need it: t
// alone gives the slices' width in seconds, the distances need every field.
TEST(LessonNumbersTest, GoodFieldsKeepTheirLines) {
    struct Case {
        const char* name;
        TGraphKind graph;
        const char* t;
        const char* v1;
        const char* v2;
        const char* sliceWidth;
        const char* sum;
    };
    const Case cases[] = {
        {"t alone", gkFromRest, "10", "", "", "Δt = t/12 ≈ 0,8333\u00A0s",
         "S₁₂ = 13/24 · v_max·t ≈ 0,5417 · v_max·t"},
        {"bad v_max", gkFromRest, "6", "", "x", "Δt = t/12 = 0,5\u00A0s",
         "S₁₂ = 13/24 · v_max·t ≈ 0,5417 · v_max·t"},
        {"bad t", gkFromRest, "-1", "", "5", "Δt = t/12",
         "S₁₂ = 13/24 · v_max·t ≈ 0,5417 · v_max·t"},
        {"v1 not below v2", gkInitialVelocity, "3", "5", "4", "Δt = t/12 = 0,25\u00A0s",
         "S₁₂ = (11/24 · v₁ + 13/24 · v₂)·t ≈ 0,6563 · v₂·t"},
        {"all good", gkFromRest, "12", "", "2", "Δt = t/12 = 1\u00A0s",
         "S₁₂ = 13/24 · v_max·t = 13\u00A0m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TLessonFormulas lines =
            LessonFormulas(c.graph, 12, skRight, CheckLessonInput(c.graph, c.t, c.v1, c.v2));
        EXPECT_EQ(PlainText(lines.sliceWidth.Shown), c.sliceWidth);
        EXPECT_EQ(PlainText(lines.sum.Shown), c.sum);
        EXPECT_FALSE(lines.distance.Shown.empty());
        EXPECT_FALSE(lines.error.Shown.empty());
    }
}

struct LinesCase {
    const char* name;
    TGraphKind graph;
    std::int32_t n;
    TSumKind sum;
    std::optional<TLessonValues> values;
    TLessonLines expected;
};

// Test names and failures show the case's name.
void PrintTo(const LinesCase& c, std::ostream* out) {
    *out << c.name;
}

// The figures by hand: main window S_n = (n ± 1)/(2n)·v_max·t, error
// ±1/(2n), 100/n per cent; second window as drawn (v₁ = v₂/4) S_n =
// (5n ± 3)/(8n)·v₂·t, s = 5/8, error ±3/(8n), 60/n per cent. Decimals round
// half away from zero: 0,03125 to 0,0313. "\u00A0" is the no-break space.
const LinesCase kLines[] = {
    {"MainTwelveRight",
     gkFromRest,
     12,
     skRight,
     std::nullopt,
     {"Δt = t/12", "S₁₂ = 13/24 · v_max·t ≈ 0,5417 · v_max·t", "s = 1/2 · v_max·t = 0,5 · v_max·t",
      "S₁₂ − s = 1/24 · v_max·t ≈ 0,0417 · v_max·t (8,33\u00A0%)", "1 + 2 + … + 12 = 78 = 12·13/2",
      ""}},
    {"MainOneRight",
     gkFromRest,
     1,
     skRight,
     std::nullopt,
     {"Δt = t", "S₁ = v_max·t", "s = 1/2 · v_max·t = 0,5 · v_max·t",
      "S₁ − s = 1/2 · v_max·t = 0,5 · v_max·t (100\u00A0%)", "1 = 1·2/2", ""}},
    {"MainOneLeft",
     gkFromRest,
     1,
     skLeft,
     std::nullopt,
     {"Δt = t", "S₁ = 0", "s = 1/2 · v_max·t = 0,5 · v_max·t",
      "S₁ − s = −1/2 · v_max·t = −0,5 · v_max·t (−100\u00A0%)", "", ""}},
    {"MainThreeLeft",
     gkFromRest,
     3,
     skLeft,
     std::nullopt,
     {"Δt = t/3", "S₃ = 1/3 · v_max·t ≈ 0,3333 · v_max·t", "s = 1/2 · v_max·t = 0,5 · v_max·t",
      "S₃ − s = −1/6 · v_max·t ≈ −0,1667 · v_max·t (−33,33\u00A0%)", "1 + 2 = 3 = 2·3/2", ""}},
    {"MainEightMidpoints",
     gkFromRest,
     8,
     skMidpoint,
     std::nullopt,
     {"Δt = t/8", "S₈ = 1/2 · v_max·t = 0,5 · v_max·t", "s = 1/2 · v_max·t = 0,5 · v_max·t",
      "S₈ − s = 0", "", ""}},
    {"MainMostRight",
     gkFromRest,
     200,
     skRight,
     std::nullopt,
     {"Δt = t/200", "S₂₀₀ = 201/400 · v_max·t = 0,5025 · v_max·t",
      "s = 1/2 · v_max·t = 0,5 · v_max·t",
      "S₂₀₀ − s = 1/400 · v_max·t = 0,0025 · v_max·t (0,5\u00A0%)",
      "1 + 2 + … + 200 = 20\u00A0100 = 200·201/2", ""}},
    {"SecondTwelveRight",
     gkInitialVelocity,
     12,
     skRight,
     std::nullopt,
     {"Δt = t/12", "S₁₂ = (11/24 · v₁ + 13/24 · v₂)·t ≈ 0,6563 · v₂·t",
      "s = 1/2 · (v₁ + v₂)·t = 0,625 · v₂·t",
      "S₁₂ − s = 1/24 · (v₂ − v₁)·t ≈ 0,0313 · v₂·t (5\u00A0%)", "1 + 2 + … + 12 = 78 = 12·13/2",
      "Desetinná čísla pro v₁ = v₂/4, jako v grafu."}},
    {"SecondOneRight",
     gkInitialVelocity,
     1,
     skRight,
     std::nullopt,
     {"Δt = t", "S₁ = v₂·t", "s = 1/2 · (v₁ + v₂)·t = 0,625 · v₂·t",
      "S₁ − s = 1/2 · (v₂ − v₁)·t = 0,375 · v₂·t (60\u00A0%)", "1 = 1·2/2",
      "Desetinná čísla pro v₁ = v₂/4, jako v grafu."}},
    {"SecondOneLeft",
     gkInitialVelocity,
     1,
     skLeft,
     std::nullopt,
     {"Δt = t", "S₁ = v₁·t = 0,25 · v₂·t", "s = 1/2 · (v₁ + v₂)·t = 0,625 · v₂·t",
      "S₁ − s = −1/2 · (v₂ − v₁)·t = −0,375 · v₂·t (−60\u00A0%)", "",
      "Desetinná čísla pro v₁ = v₂/4, jako v grafu."}},
    {"SecondSevenTrapezoids",
     gkInitialVelocity,
     7,
     skTrapezoid,
     std::nullopt,
     {"Δt = t/7", "S₇ = 1/2 · (v₁ + v₂)·t = 0,625 · v₂·t", "s = 1/2 · (v₁ + v₂)·t = 0,625 · v₂·t",
      "S₇ − s = 0", "", "Desetinná čísla pro v₁ = v₂/4, jako v grafu."}},
    // 10/12 s; 13/24·100 m = 54,1666… m; 100/24 m = 4,1666… m.
    {"MainTwelveRightInMetres",
     gkFromRest,
     12,
     skRight,
     TLessonValues{10, 0, 10},
     {"Δt = t/12 ≈ 0,8333\u00A0s", "S₁₂ = 13/24 · v_max·t ≈ 54,17\u00A0m",
      "s = 1/2 · v_max·t = 50\u00A0m", "S₁₂ − s = 1/24 · v_max·t ≈ 4,17\u00A0m (8,33\u00A0%)",
      "1 + 2 + … + 12 = 78 = 12·13/2", ""}},
    // As in MetresAreTheSlicesOfRealValues: 9 m against 10 m.
    {"SecondFourLeftInMetres",
     gkInitialVelocity,
     4,
     skLeft,
     TLessonValues{2, 3, 7},
     {"Δt = t/4 = 0,5\u00A0s", "S₄ = (5/8 · v₁ + 3/8 · v₂)·t = 9\u00A0m",
      "s = 1/2 · (v₁ + v₂)·t = 10\u00A0m", "S₄ − s = −1/8 · (v₂ − v₁)·t = −1\u00A0m (−10\u00A0%)",
      "1 + 2 + 3 = 6 = 3·4/2", ""}},
    // 1/2 · 300 m/s · 100 s: digit groups from 10 000 on.
    {"MainOneLeftInMetres",
     gkFromRest,
     1,
     skLeft,
     TLessonValues{100, 0, 300},
     {"Δt = t = 100\u00A0s", "S₁ = 0\u00A0m", "s = 1/2 · v_max·t = 15\u00A0000\u00A0m",
      "S₁ − s = −1/2 · v_max·t = −15\u00A0000\u00A0m (−100\u00A0%)", "", ""}},
    // Decimal inputs: 0,1 and 0,2 m/s over 0,3 s. S₃ = (1/3·0,1 + 2/3·0,2)·0,3
    // = 0,05 m exactly; s = 0,045 m and S₃ − s = 0,005 m round up; 0,005/0,045
    // is 11,11… per cent.
    {"SecondThreeRightInDecimals",
     gkInitialVelocity,
     3,
     skRight,
     TLessonValues{0.3, 0.1, 0.2},
     {"Δt = t/3 = 0,1\u00A0s", "S₃ = (1/3 · v₁ + 2/3 · v₂)·t = 0,05\u00A0m",
      "s = 1/2 · (v₁ + v₂)·t ≈ 0,05\u00A0m",
      "S₃ − s = 1/6 · (v₂ − v₁)·t ≈ 0,01\u00A0m (11,11\u00A0%)", "1 + 2 + 3 = 6 = 3·4/2", ""}},
};

class LessonLinesTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(LessonLinesTest, ShowsTheNumbers) {
    const LinesCase& c = GetParam();
    const TLessonLines lines = LessonLines(c.graph, c.n, c.sum, c.values);
    EXPECT_EQ(lines.sliceWidth, c.expected.sliceWidth);
    EXPECT_EQ(lines.sum, c.expected.sum);
    EXPECT_EQ(lines.distance, c.expected.distance);
    EXPECT_EQ(lines.error, c.expected.error);
    EXPECT_EQ(lines.identity, c.expected.identity);
    EXPECT_EQ(lines.note, c.expected.note);
}

INSTANTIATE_TEST_SUITE_P(Lessons, LessonLinesTest, ::testing::ValuesIn(kLines),
                         [](const ::testing::TestParamInfo<LinesCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace velmora
