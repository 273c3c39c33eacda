// The slices of both windows as StepCorners places them and DrawSlice draws
// them: the rectangles listed for telling step counts and kinds of sum, and
// the whole table of 20,100 steps per window against independent
// evaluations of the same expressions; likewise for the steps of the left
// ends' and the midpoints' sums.
#include "../shared/step_table.h"
#include "canvas.h"
#include "extended.h"
#include "staircase.h"
#include "text.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

namespace velmora {
namespace testing {

void PrintTo(const ListedSlices& row, std::ostream* os) {
    *os << row.name;
}

} // namespace testing

namespace {

using testing::kMainBase;
using testing::kSecondBase;
using testing::ListedOf;
using testing::ListedSlices;

// The step area of a window: steps stand on row `base`, span columns 40 to
// 930 and reach up to row 30 at the last step.
struct Window {
    const char* name;
    int base;
};
constexpr Window kMain{"main", kMainBase};
constexpr Window kSecond{"second", kSecondBase};

struct Corners {
    int x1;
    int y1;
    int x2;
    bool operator==(const Corners&) const = default;
};

// The windows' stored quotients for n steps: a step's width and rise.
double StepWidth(int n) {
    return ToDouble(Extended(890) / n);
}
double StepRise(const Window& w, int n) {
    return ToDouble(Extended(w.base - 30) / n);
}

// Slice i of n as StepCorners places it.
TRect Slice(const Window& w, TSumKind kind, int n, int i) {
    std::int32_t x1 = 0;
    std::int32_t y1 = 0;
    std::int32_t x2 = 0;
    StepCorners(kind, i, n, StepWidth(n), StepRise(w, n), w.base, x1, y1, x2);
    return {x1, y1, x2, w.base};
}

// What DrawSlice does for slice i of n: how many drawing operations it
// issues, the rectangle it draws, and the corners it leaves.
struct DrawnSlice {
    int operations = 0;
    TRect rectangle{-1, -1, -1, -1};
    TRect corners;
};

DrawnSlice Draw(const Window& w, TSumKind kind, int n, int i) {
    Raster picture(969, 465, ToPixel(clCream));
    TCanvas canvas(picture, EmbeddedFace());
    DrawnSlice drawn;
    canvas.OnDraw = [&drawn](const DrawCommand& c) {
        ++drawn.operations;
        if (c.kind == DrawCommand::Kind::Rectangle) {
            drawn.rectangle = c.rect;
        }
    };
    std::int32_t x1 = 0;
    std::int32_t y1 = 0;
    std::int32_t x2 = 0;
    DrawSlice(canvas, kind, i, n, StepWidth(n), StepRise(w, n), w.base, x1, y1, x2);
    drawn.corners = {x1, y1, x2, w.base};
    return drawn;
}

Corners LongDoubleCorners(const Window& w, int n, int i) {
    const double dx = 890.0 / n;
    const double dy = static_cast<double>(w.base - 30) / n;
    return {static_cast<int>(std::floor(static_cast<long double>(i - 1) * dx + 40)),
            static_cast<int>(std::floor(w.base - static_cast<long double>(i) * dy)),
            static_cast<int>(std::floor(static_cast<long double>(i) * dx + 40))};
}

Corners DoubleCorners(const Window& w, int n, int i) {
    const double dx = 890.0 / n;
    const double dy = static_cast<double>(w.base - 30) / n;
    return {static_cast<int>(std::floor((i - 1) * dx + 40)),
            static_cast<int>(std::floor(w.base - i * dy)),
            static_cast<int>(std::floor(i * dx + 40))};
}

int FloorDiv(int numerator, int denominator) {
    return numerator / denominator - (numerator % denominator < 0 ? 1 : 0);
}

Corners RationalCorners(const Window& w, int n, int i) {
    return {FloorDiv((i - 1) * 890 + 40 * n, n), FloorDiv(w.base * n - i * (w.base - 30), n),
            FloorDiv(i * 890 + 40 * n, n)};
}

// A step as drawn: the last one is pinned to the top right corner.
template <typename Evaluate> TRect Step(const Window& w, int n, int i, Evaluate evaluate) {
    Corners c = evaluate(w, n, i);
    if (i == n) {
        c.y1 = 30;
        c.x2 = 930;
    }
    return {c.x1, c.y1, c.x2, w.base};
}

std::vector<TRect> Staircase(const Window& w, int n) {
    std::vector<TRect> steps;
    for (int i = 1; i <= n; ++i) {
        steps.push_back(Slice(w, skRight, n, i));
    }
    return steps;
}

std::string Show(const TRect& r) {
    return "(" + std::to_string(r.Left) + ", " + std::to_string(r.Top) + ", " +
           std::to_string(r.Right) + ", " + std::to_string(r.Bottom) + ")";
}

// Each listed step of `c` as StepCorners places it and as DrawSlice draws
// it: one rectangle, with the corners left as listed. Whether exact
// arithmetic (`exactSlice`) gives every listed step too is the row's `exact`.
template <typename Exact> void ExpectListed(const ListedSlices& c, Exact exactSlice) {
    const Window w{c.name.c_str(), c.base};
    bool sameAsExact = true;
    for (std::size_t k = 0; k < c.steps.size(); ++k) {
        const int i = c.first + static_cast<int>(k);
        const TRect& want = c.steps[k];
        const TRect got = Slice(w, c.sum, c.n, i);
        EXPECT_EQ(got, want) << "step " << i << ": got " << Show(got);
        const DrawnSlice drawn = Draw(w, c.sum, c.n, i);
        EXPECT_EQ(drawn.operations, 1) << "step " << i;
        EXPECT_EQ(drawn.rectangle, want) << "step " << i << ": drew " << Show(drawn.rectangle);
        EXPECT_EQ(drawn.corners, want) << "step " << i << ": left " << Show(drawn.corners);
        sameAsExact = sameAsExact && exactSlice(w, c.n, i) == want;
    }
    EXPECT_EQ(sameAsExact, c.exact);
}

class ListedStaircase : public ::testing::TestWithParam<ListedSlices> {};

TEST_P(ListedStaircase, MatchesTheListedRectangles) {
    ExpectListed(GetParam(),
                 [](const Window& w, int n, int i) { return Step(w, n, i, RationalCorners); });
}

INSTANTIATE_TEST_SUITE_P(Edges, ListedStaircase,
                         ::testing::ValuesIn(ListedOf({kMainBase, kSecondBase}, {skRight})),
                         [](const auto& info) { return info.param.name; });

TEST(Staircase, EighthStepOfFourteenStartsWhereTheSeventhEnds) {
    EXPECT_EQ(Staircase(kMain, 14)[7].Left, 484);
    EXPECT_EQ(Staircase(kSecond, 14)[7].Left, 484);
}

TEST(Staircase, StepsTouchAndTheLastOneReachesTheCorner) {
    for (const Window& w : {kMain, kSecond}) {
        for (int n = 1; n <= 200; ++n) {
            const std::vector<TRect> steps = Staircase(w, n);
            EXPECT_EQ(steps.front().Left, 40);
            EXPECT_EQ(steps.back(), (TRect{steps.back().Left, 30, 930, w.base})) << n;
            for (std::size_t k = 1; k < steps.size(); ++k) {
                ASSERT_EQ(steps[k - 1].Right, steps[k].Left) << w.name << " n=" << n;
                ASSERT_LE(steps[k].Top, steps[k - 1].Top) << w.name << " n=" << n;
            }
        }
    }
}

struct OverrideCount {
    int n;     // first n where the override matters
    int count; // how many n need it
};

// Without pinning the last step it would end a row low or a column short.
TEST(Staircase, TheLastStepOverrideIsNeededWhereListed) {
    struct Expectation {
        Window window;
        OverrideCount row;
        OverrideCount column;
    };
    for (const Expectation& e :
         {Expectation{kMain, {3, 95}, {7, 90}}, Expectation{kSecond, {9, 79}, {7, 90}}}) {
        OverrideCount row{0, 0};
        OverrideCount column{0, 0};
        for (int n = 1; n <= 200; ++n) {
            // The last step's right end, as the slices' arithmetic evaluates it.
            const int top = VelocityRow(n, StepRise(e.window, n), e.window.base);
            const int right = StepColumn(n, StepWidth(n));
            if (top != 30) {
                EXPECT_EQ(top, 29);
                row.n = row.n == 0 ? n : row.n;
                ++row.count;
            }
            if (right != 930) {
                EXPECT_EQ(right, 929);
                column.n = column.n == 0 ? n : column.n;
                ++column.count;
            }
        }
        EXPECT_EQ(row.n, e.row.n) << e.window.name;
        EXPECT_EQ(row.count, e.row.count) << e.window.name;
        EXPECT_EQ(column.n, e.column.n) << e.window.name;
        EXPECT_EQ(column.count, e.column.count) << e.window.name;
    }
}

// Counts the steps over all n whose rectangle differs from StepCorners's,
// and the first n where one does.
template <typename Evaluate> OverrideCount Differences(const Window& w, Evaluate evaluate) {
    OverrideCount differences{0, 0};
    for (int n = 1; n <= 200; ++n) {
        for (int i = 1; i <= n; ++i) {
            if (Step(w, n, i, evaluate) != Slice(w, skRight, n, i)) {
                differences.n = differences.n == 0 ? n : differences.n;
                ++differences.count;
            }
        }
    }
    return differences;
}

TEST(Staircase, WholeTableAgreesWithHardwareExtendedPrecision) {
    if (std::numeric_limits<long double>::digits != 64) {
        GTEST_SKIP() << "long double is not the 64-bit-significand format here";
    }
    EXPECT_EQ(Differences(kMain, LongDoubleCorners).count, 0);
    EXPECT_EQ(Differences(kSecond, LongDoubleCorners).count, 0);
}

TEST(Staircase, PlainDoubleAndExactArithmeticDifferAsListed) {
    const OverrideCount mainDouble = Differences(kMain, DoubleCorners);
    EXPECT_EQ(mainDouble.count, 492);
    EXPECT_EQ(mainDouble.n, 6);
    const OverrideCount secondDouble = Differences(kSecond, DoubleCorners);
    EXPECT_EQ(secondDouble.count, 485);
    EXPECT_EQ(secondDouble.n, 9);
    EXPECT_EQ(Differences(kMain, RationalCorners).count, 520);
    EXPECT_EQ(Differences(kSecond, RationalCorners).count, 512);
}

// The steps of the other sums: as high as the velocity line at the slice's
// left end or middle, the last one not pinned to row 30 but still ending at
// column 930.
TRect LongDoubleSumStep(const Window& w, TSumKind sum, int n, int i) {
    const double dx = 890.0 / n;
    const double dy = static_cast<double>(w.base - 30) / n;
    const long double rises = sum == skLeft ? i - 1 : i - 0.5L;
    return {static_cast<int>(std::floor(static_cast<long double>(i - 1) * dx + 40)),
            static_cast<int>(std::floor(w.base - rises * dy)),
            i == n ? 930 : static_cast<int>(std::floor(static_cast<long double>(i) * dx + 40)),
            w.base};
}

// In halves of a rise, so that the midpoints stay whole numbers.
TRect RationalSumStep(const Window& w, TSumKind sum, int n, int i) {
    const int halfRises = sum == skLeft ? 2 * (i - 1) : 2 * i - 1;
    return {FloorDiv((i - 1) * 890 + 40 * n, n),
            FloorDiv(2 * w.base * n - halfRises * (w.base - 30), 2 * n),
            i == n ? 930 : FloorDiv(i * 890 + 40 * n, n), w.base};
}

class ListedSums : public ::testing::TestWithParam<ListedSlices> {};

TEST_P(ListedSums, MatchTheListedRectanglesWhereExactArithmeticSaysSo) {
    const TSumKind sum = GetParam().sum;
    ExpectListed(GetParam(),
                 [sum](const Window& w, int n, int i) { return RationalSumStep(w, sum, n, i); });
}

INSTANTIATE_TEST_SUITE_P(Edges, ListedSums,
                         ::testing::ValuesIn(ListedOf({kMainBase, kSecondBase},
                                                      {skLeft, skMidpoint})),
                         [](const auto& info) { return info.param.name; });

// Counts the steps over all n whose rectangle differs from StepCorners's,
// and the first n where one does.
template <typename Evaluate>
OverrideCount SumDifferences(const Window& w, TSumKind sum, Evaluate evaluate) {
    OverrideCount differences{0, 0};
    for (int n = 1; n <= 200; ++n) {
        for (int i = 1; i <= n; ++i) {
            if (evaluate(w, sum, n, i) != Slice(w, sum, n, i)) {
                differences.n = differences.n == 0 ? n : differences.n;
                ++differences.count;
            }
        }
    }
    return differences;
}

TEST(Sums, WholeTableAgreesWithHardwareExtendedPrecision) {
    if (std::numeric_limits<long double>::digits != 64) {
        GTEST_SKIP() << "long double is not the 64-bit-significand format here";
    }
    for (const Window& w : {kMain, kSecond}) {
        for (TSumKind sum : {skLeft, skMidpoint}) {
            EXPECT_EQ(SumDifferences(w, sum, LongDoubleSumStep).count, 0) << w.name;
        }
    }
}

TEST(Sums, ExactArithmeticDiffersAsListed) {
    struct Expectation {
        Window window;
        TSumKind sum;
        OverrideCount differences;
    };
    for (const Expectation& e :
         {Expectation{kMain, skLeft, {6, 520}}, Expectation{kMain, skMidpoint, {3, 597}},
          Expectation{kSecond, skLeft, {9, 512}}, Expectation{kSecond, skMidpoint, {9, 465}}}) {
        const OverrideCount got = SumDifferences(e.window, e.sum, RationalSumStep);
        EXPECT_EQ(got.n, e.differences.n) << e.window.name << " " << e.sum;
        EXPECT_EQ(got.count, e.differences.count) << e.window.name << " " << e.sum;
    }
}

// A left end's top is the previous slice's right end, unpinned; a midpoint
// lies between the two ends.
TEST(Sums, TopsFollowTheRightEndsOfTheStaircase) {
    for (const Window& w : {kMain, kSecond}) {
        for (int n = 1; n <= 200; ++n) {
            EXPECT_EQ(Slice(w, skLeft, n, 1).Top, w.base) << w.name << " n=" << n;
            for (int i = 1; i <= n; ++i) {
                const TRect step = Slice(w, skRight, n, i);
                const TRect left = Slice(w, skLeft, n, i);
                const TRect middle = Slice(w, skMidpoint, n, i);
                ASSERT_EQ(left.Left, step.Left) << w.name << " n=" << n << " i=" << i;
                ASSERT_EQ(left.Right, step.Right) << w.name << " n=" << n << " i=" << i;
                ASSERT_EQ(middle.Left, step.Left) << w.name << " n=" << n << " i=" << i;
                ASSERT_EQ(middle.Right, step.Right) << w.name << " n=" << n << " i=" << i;
                if (i > 1) {
                    ASSERT_EQ(left.Top, Slice(w, skRight, n, i - 1).Top)
                        << w.name << " n=" << n << " i=" << i;
                }
                ASSERT_LE(middle.Top, left.Top) << w.name << " n=" << n << " i=" << i;
                ASSERT_GE(middle.Top, step.Top) << w.name << " n=" << n << " i=" << i;
            }
        }
    }
}

} // namespace
} // namespace velmora
