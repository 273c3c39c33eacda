// The step corners of both windows: the rectangles listed for telling step
// counts, and the whole table of 20,100 steps per window against independent
// evaluations of the same expressions.
#include "canvas.h"
#include "extended.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numeric>
#include <vector>

namespace velmora {
namespace {

// The step area of a window: steps stand on row `base`, span columns 40 to
// 930 and reach up to row 30 at the last step.
struct Window {
    const char* name;
    int base;
};
constexpr Window kMain{"main", 430};
constexpr Window kSecond{"second", 330};

struct Corners {
    int x1;
    int y1;
    int x2;
    bool operator==(const Corners&) const = default;
};

// The corners as the windows compute them: stored double quotients, then
// each corner with a 64-bit significand, floored.
Corners ExtendedCorners(const Window& w, int n, int i) {
    const double dx = ToDouble(Extended(std::int64_t{890}) / n);
    const double dy = ToDouble(Extended(std::int64_t{w.base - 30}) / n);
    return {Floor(Extended(std::int64_t{i - 1}) * dx + 40),
            Floor(w.base - Extended(std::int64_t{i}) * dy),
            Floor(Extended(std::int64_t{i}) * dx + 40)};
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
        steps.push_back(Step(w, n, i, ExtendedCorners));
    }
    return steps;
}

struct ListedSteps {
    const char* name;
    Window window;
    int n;
    int first; // index of the first listed step, from 1
    std::vector<TRect> steps;
};

void PrintTo(const ListedSteps& c, std::ostream* os) {
    *os << c.name;
}

class ListedStaircase : public ::testing::TestWithParam<ListedSteps> {};

TEST_P(ListedStaircase, MatchesTheListedRectangles) {
    const ListedSteps& c = GetParam();
    const std::vector<TRect> all = Staircase(c.window, c.n);
    ASSERT_EQ(all.size(), static_cast<std::size_t>(c.n));
    for (std::size_t k = 0; k < c.steps.size(); ++k) {
        const TRect& got = all[static_cast<std::size_t>(c.first - 1) + k];
        const TRect& want = c.steps[k];
        EXPECT_EQ(got, want) << "step " << c.first + static_cast<int>(k) << ": got (" << got.Left
                             << ", " << got.Top << ", " << got.Right << ", " << got.Bottom << ")";
    }
}

std::vector<ListedSteps> Listed() {
    return {
        {"main_1", kMain, 1, 1, {{40, 30, 930, 430}}},
        {"main_2", kMain, 2, 1, {{40, 230, 485, 430}, {485, 30, 930, 430}}},
        {"main_3", kMain, 3, 1, {{40, 296, 336, 430}, {336, 163, 633, 430}, {633, 30, 930, 430}}},
        {"main_4",
         kMain,
         4,
         1,
         {{40, 330, 262, 430}, {262, 230, 485, 430}, {485, 130, 707, 430}, {707, 30, 930, 430}}},
        {"main_6",
         kMain,
         6,
         1,
         {{40, 363, 188, 430},
          {188, 296, 336, 430},
          {336, 229, 485, 430},
          {485, 163, 633, 430},
          {633, 96, 781, 430},
          {781, 30, 930, 430}}},
        {"main_7",
         kMain,
         7,
         1,
         {{40, 372, 167, 430},
          {167, 315, 294, 430},
          {294, 258, 421, 430},
          {421, 201, 548, 430},
          {548, 144, 675, 430},
          {675, 87, 802, 430},
          {802, 30, 930, 430}}},
        {"main_14", kMain, 14, 7, {{421, 229, 484, 430}}},
        {"main_200_first",
         kMain,
         200,
         1,
         {{40, 428, 44, 430}, {44, 426, 48, 430}, {48, 424, 53, 430}}},
        {"main_200_last", kMain, 200, 199, {{921, 32, 925, 430}, {925, 30, 930, 430}}},
        {"second_1", kSecond, 1, 1, {{40, 30, 930, 330}}},
        {"second_2", kSecond, 2, 1, {{40, 180, 485, 330}, {485, 30, 930, 330}}},
        {"second_3",
         kSecond,
         3,
         1,
         {{40, 230, 336, 330}, {336, 130, 633, 330}, {633, 30, 930, 330}}},
        {"second_4",
         kSecond,
         4,
         1,
         {{40, 255, 262, 330}, {262, 180, 485, 330}, {485, 105, 707, 330}, {707, 30, 930, 330}}},
        {"second_7",
         kSecond,
         7,
         1,
         {{40, 287, 167, 330},
          {167, 244, 294, 330},
          {294, 201, 421, 330},
          {421, 158, 548, 330},
          {548, 115, 675, 330},
          {675, 72, 802, 330},
          {802, 30, 930, 330}}},
        {"second_9", kSecond, 9, 3, {{237, 229, 336, 330}}},
        {"second_14", kSecond, 14, 7, {{421, 180, 484, 330}}},
        {"second_200_first",
         kSecond,
         200,
         1,
         {{40, 328, 44, 330}, {44, 327, 48, 330}, {48, 325, 53, 330}}},
        {"second_200_last", kSecond, 200, 199, {{921, 31, 925, 330}, {925, 30, 930, 330}}},
    };
}

INSTANTIATE_TEST_SUITE_P(Edges, ListedStaircase, ::testing::ValuesIn(Listed()),
                         [](const auto& info) { return std::string(info.param.name); });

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
            const Corners last = ExtendedCorners(e.window, n, n);
            if (last.y1 != 30) {
                EXPECT_EQ(last.y1, 29);
                row.n = row.n == 0 ? n : row.n;
                ++row.count;
            }
            if (last.x2 != 930) {
                EXPECT_EQ(last.x2, 929);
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

// Counts the steps over all n whose rectangle differs from the extended
// evaluation, and the first n where one does.
template <typename Evaluate> OverrideCount Differences(const Window& w, Evaluate evaluate) {
    OverrideCount differences{0, 0};
    for (int n = 1; n <= 200; ++n) {
        for (int i = 1; i <= n; ++i) {
            if (Step(w, n, i, evaluate) != Step(w, n, i, ExtendedCorners)) {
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

} // namespace
} // namespace velmora
