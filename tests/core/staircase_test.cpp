// The step corners of both windows: the rectangles listed for telling step
// counts, and the whole table of 20,100 steps per window against independent
// evaluations of the same expressions; likewise for the steps of the left
// ends' and the midpoints' sums.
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

// The steps of the other sums: as high as the velocity line at the slice's
// left end or middle, the last one not pinned to row 30 but still ending at
// column 930.
enum class Top { Left, Midpoint };

TRect SumStep(const Window& w, Top top, int n, int i) {
    const double dx = ToDouble(Extended(std::int64_t{890}) / n);
    const double dy = ToDouble(Extended(std::int64_t{w.base - 30}) / n);
    const Extended rises = top == Top::Left ? Extended(std::int64_t{i - 1})
                                            : Extended(std::int64_t{i}) - Extended(0.5); // exact
    return {Floor(Extended(std::int64_t{i - 1}) * dx + 40), Floor(w.base - rises * dy),
            i == n ? 930 : Floor(Extended(std::int64_t{i}) * dx + 40), w.base};
}

TRect LongDoubleSumStep(const Window& w, Top top, int n, int i) {
    const double dx = 890.0 / n;
    const double dy = static_cast<double>(w.base - 30) / n;
    const long double rises = top == Top::Left ? i - 1 : i - 0.5L;
    return {static_cast<int>(std::floor(static_cast<long double>(i - 1) * dx + 40)),
            static_cast<int>(std::floor(w.base - rises * dy)),
            i == n ? 930 : static_cast<int>(std::floor(static_cast<long double>(i) * dx + 40)),
            w.base};
}

// In halves of a rise, so that the midpoints stay whole numbers.
TRect RationalSumStep(const Window& w, Top top, int n, int i) {
    const int halfRises = top == Top::Left ? 2 * (i - 1) : 2 * i - 1;
    return {FloorDiv((i - 1) * 890 + 40 * n, n),
            FloorDiv(2 * w.base * n - halfRises * (w.base - 30), 2 * n),
            i == n ? 930 : FloorDiv(i * 890 + 40 * n, n), w.base};
}

struct ListedSum {
    const char* name;
    Window window;
    Top top;
    int n;
    int first;  // index of the first listed step, from 1
    bool exact; // whether exact arithmetic gives the same steps
    std::vector<TRect> steps;
};

void PrintTo(const ListedSum& c, std::ostream* os) {
    *os << c.name;
}

class ListedSums : public ::testing::TestWithParam<ListedSum> {};

TEST_P(ListedSums, MatchTheListedRectanglesWhereExactArithmeticSaysSo) {
    const ListedSum& c = GetParam();
    bool sameAsExact = true;
    for (std::size_t k = 0; k < c.steps.size(); ++k) {
        const int i = c.first + static_cast<int>(k);
        const TRect got = SumStep(c.window, c.top, c.n, i);
        const TRect& want = c.steps[k];
        EXPECT_EQ(got, want) << "step " << i << ": got (" << got.Left << ", " << got.Top << ", "
                             << got.Right << ", " << got.Bottom << ")";
        sameAsExact = sameAsExact && RationalSumStep(c.window, c.top, c.n, i) == want;
    }
    EXPECT_EQ(sameAsExact, c.exact);
}

std::vector<ListedSum> ListedSumSteps() {
    constexpr Top kLeft = Top::Left;
    constexpr Top kMid = Top::Midpoint;
    return {
        {"main_left_1_has_no_height", kMain, kLeft, 1, 1, true, {{40, 430, 930, 430}}},
        {"main_left_2", kMain, kLeft, 2, 1, true, {{40, 430, 485, 430}, {485, 230, 930, 430}}},
        {"main_left_3",
         kMain,
         kLeft,
         3,
         1,
         true,
         {{40, 430, 336, 430}, {336, 296, 633, 430}, {633, 163, 930, 430}}},
        {"main_left_4",
         kMain,
         kLeft,
         4,
         1,
         true,
         {{40, 430, 262, 430}, {262, 330, 485, 430}, {485, 230, 707, 430}, {707, 130, 930, 430}}},
        {"main_left_6_fourth_top_is_229_not_230",
         kMain,
         kLeft,
         6,
         4,
         false,
         {{485, 229, 633, 430}}},
        {"main_left_7",
         kMain,
         kLeft,
         7,
         1,
         true,
         {{40, 430, 167, 430},
          {167, 372, 294, 430},
          {294, 315, 421, 430},
          {421, 258, 548, 430},
          {548, 201, 675, 430},
          {675, 144, 802, 430},
          {802, 87, 930, 430}}},
        {"main_left_14_eighth_starts_at_484_not_485_with_top_229_not_230",
         kMain,
         kLeft,
         14,
         7,
         false,
         {{421, 258, 484, 430}, {484, 229, 548, 430}}},
        {"main_left_200_first",
         kMain,
         kLeft,
         200,
         1,
         true,
         {{40, 430, 44, 430}, {44, 428, 48, 430}, {48, 426, 53, 430}}},
        {"main_left_200_last",
         kMain,
         kLeft,
         200,
         199,
         true,
         {{921, 34, 925, 430}, {925, 32, 930, 430}}},
        {"main_midpoint_1", kMain, kMid, 1, 1, true, {{40, 230, 930, 430}}},
        {"main_midpoint_2", kMain, kMid, 2, 1, true, {{40, 330, 485, 430}, {485, 130, 930, 430}}},
        {"main_midpoint_3_second_top_is_229_not_230",
         kMain,
         kMid,
         3,
         1,
         false,
         {{40, 363, 336, 430}, {336, 229, 633, 430}, {633, 96, 930, 430}}},
        {"main_midpoint_4",
         kMain,
         kMid,
         4,
         1,
         true,
         {{40, 380, 262, 430}, {262, 280, 485, 430}, {485, 180, 707, 430}, {707, 80, 930, 430}}},
        {"main_midpoint_6_second_and_fifth_tops_are_329_and_129_not_330_and_130",
         kMain,
         kMid,
         6,
         1,
         false,
         {{40, 396, 188, 430},
          {188, 329, 336, 430},
          {336, 263, 485, 430},
          {485, 196, 633, 430},
          {633, 129, 781, 430},
          {781, 63, 930, 430}}},
        {"main_midpoint_7_fourth_top_is_229_not_230",
         kMain,
         kMid,
         7,
         1,
         false,
         {{40, 401, 167, 430},
          {167, 344, 294, 430},
          {294, 287, 421, 430},
          {421, 229, 548, 430},
          {548, 172, 675, 430},
          {675, 115, 802, 430},
          {802, 58, 930, 430}}},
        {"main_midpoint_200_first",
         kMain,
         kMid,
         200,
         1,
         true,
         {{40, 429, 44, 430}, {44, 427, 48, 430}, {48, 425, 53, 430}}},
        {"main_midpoint_200_last",
         kMain,
         kMid,
         200,
         199,
         true,
         {{921, 33, 925, 430}, {925, 31, 930, 430}}},
        {"second_left_1_has_no_height", kSecond, kLeft, 1, 1, true, {{40, 330, 930, 330}}},
        {"second_left_2", kSecond, kLeft, 2, 1, true, {{40, 330, 485, 330}, {485, 180, 930, 330}}},
        {"second_left_3",
         kSecond,
         kLeft,
         3,
         1,
         true,
         {{40, 330, 336, 330}, {336, 230, 633, 330}, {633, 130, 930, 330}}},
        {"second_left_4",
         kSecond,
         kLeft,
         4,
         1,
         true,
         {{40, 330, 262, 330}, {262, 255, 485, 330}, {485, 180, 707, 330}, {707, 105, 930, 330}}},
        {"second_left_7",
         kSecond,
         kLeft,
         7,
         1,
         true,
         {{40, 330, 167, 330},
          {167, 287, 294, 330},
          {294, 244, 421, 330},
          {421, 201, 548, 330},
          {548, 158, 675, 330},
          {675, 115, 802, 330},
          {802, 72, 930, 330}}},
        {"second_left_14_eighth_starts_at_484_not_485",
         kSecond,
         kLeft,
         14,
         7,
         false,
         {{421, 201, 484, 330}, {484, 180, 548, 330}}},
        {"second_left_200_first",
         kSecond,
         kLeft,
         200,
         1,
         true,
         {{40, 330, 44, 330}, {44, 328, 48, 330}, {48, 327, 53, 330}}},
        {"second_left_200_last",
         kSecond,
         kLeft,
         200,
         199,
         true,
         {{921, 33, 925, 330}, {925, 31, 930, 330}}},
        {"second_midpoint_1", kSecond, kMid, 1, 1, true, {{40, 180, 930, 330}}},
        {"second_midpoint_2",
         kSecond,
         kMid,
         2,
         1,
         true,
         {{40, 255, 485, 330}, {485, 105, 930, 330}}},
        {"second_midpoint_3",
         kSecond,
         kMid,
         3,
         1,
         true,
         {{40, 280, 336, 330}, {336, 180, 633, 330}, {633, 80, 930, 330}}},
        {"second_midpoint_4",
         kSecond,
         kMid,
         4,
         1,
         true,
         {{40, 292, 262, 330}, {262, 217, 485, 330}, {485, 142, 707, 330}, {707, 67, 930, 330}}},
        {"second_midpoint_7",
         kSecond,
         kMid,
         7,
         1,
         true,
         {{40, 308, 167, 330},
          {167, 265, 294, 330},
          {294, 222, 421, 330},
          {421, 180, 548, 330},
          {548, 137, 675, 330},
          {675, 94, 802, 330},
          {802, 51, 930, 330}}},
        {"second_midpoint_14_eighth_starts_at_484_not_485",
         kSecond,
         kMid,
         14,
         7,
         false,
         {{421, 190, 484, 330}, {484, 169, 548, 330}}},
        {"second_midpoint_200_first",
         kSecond,
         kMid,
         200,
         1,
         true,
         {{40, 329, 44, 330}, {44, 327, 48, 330}, {48, 326, 53, 330}}},
        {"second_midpoint_200_last",
         kSecond,
         kMid,
         200,
         199,
         true,
         {{921, 32, 925, 330}, {925, 30, 930, 330}}},
    };
}

INSTANTIATE_TEST_SUITE_P(Edges, ListedSums, ::testing::ValuesIn(ListedSumSteps()),
                         [](const auto& info) { return std::string(info.param.name); });

// Counts the steps over all n whose rectangle differs from the extended
// evaluation, and the first n where one does.
template <typename Evaluate>
OverrideCount SumDifferences(const Window& w, Top top, Evaluate evaluate) {
    OverrideCount differences{0, 0};
    for (int n = 1; n <= 200; ++n) {
        for (int i = 1; i <= n; ++i) {
            if (evaluate(w, top, n, i) != SumStep(w, top, n, i)) {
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
        for (Top top : {Top::Left, Top::Midpoint}) {
            EXPECT_EQ(SumDifferences(w, top, LongDoubleSumStep).count, 0) << w.name;
        }
    }
}

TEST(Sums, ExactArithmeticDiffersAsListed) {
    struct Expectation {
        Window window;
        Top top;
        OverrideCount differences;
    };
    for (const Expectation& e :
         {Expectation{kMain, Top::Left, {6, 520}}, Expectation{kMain, Top::Midpoint, {3, 597}},
          Expectation{kSecond, Top::Left, {9, 512}},
          Expectation{kSecond, Top::Midpoint, {9, 465}}}) {
        const OverrideCount got = SumDifferences(e.window, e.top, RationalSumStep);
        EXPECT_EQ(got.n, e.differences.n) << e.window.name << " " << static_cast<int>(e.top);
        EXPECT_EQ(got.count, e.differences.count)
            << e.window.name << " " << static_cast<int>(e.top);
    }
}

// A left end's top is the previous slice's right end, unpinned; a midpoint
// lies between the two ends.
TEST(Sums, TopsFollowTheRightEndsOfTheStaircase) {
    for (const Window& w : {kMain, kSecond}) {
        for (int n = 1; n <= 200; ++n) {
            EXPECT_EQ(SumStep(w, Top::Left, n, 1).Top, w.base) << w.name << " n=" << n;
            for (int i = 1; i <= n; ++i) {
                const TRect step = Step(w, n, i, ExtendedCorners);
                const TRect left = SumStep(w, Top::Left, n, i);
                const TRect middle = SumStep(w, Top::Midpoint, n, i);
                ASSERT_EQ(left.Left, step.Left) << w.name << " n=" << n << " i=" << i;
                ASSERT_EQ(left.Right, step.Right) << w.name << " n=" << n << " i=" << i;
                ASSERT_EQ(middle.Left, step.Left) << w.name << " n=" << n << " i=" << i;
                ASSERT_EQ(middle.Right, step.Right) << w.name << " n=" << n << " i=" << i;
                if (i > 1) {
                    ASSERT_EQ(left.Top, ExtendedCorners(w, n, i - 1).y1)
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
