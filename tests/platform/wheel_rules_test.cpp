// The wheel's rule, which the scroll bar and the presentation view share: a
// notch is one step whatever its size or unit, a coalesced turn is as many
// steps as it holds notches, and small movements gather until they make one.
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>
#include <wheel.h>

namespace velmora {
namespace {

struct Turn {
    double delta;
    TWheelUnit unit;
};

constexpr TWheelUnit kPixel = TWheelUnit::Pixel;
constexpr TWheelUnit kLine = TWheelUnit::Line;
constexpr TWheelUnit kPage = TWheelUnit::Page;
constexpr TWheelUnit kEighth = TWheelUnit::Eighth;

struct WheelCase {
    std::string name;
    std::vector<Turn> turns;
    std::vector<int> steps; // one for each turn
};

// `count` times the same turn, and the steps it gives each time: `step` the
// last time and nothing before.
std::vector<Turn> Times(int count, Turn turn) {
    return std::vector<Turn>(count, turn);
}
std::vector<int> LastOf(int count, int step) {
    std::vector<int> steps(count, 0);
    steps.back() = step;
    return steps;
}

// Worked by hand: a pixel turn of 50 or more is a notch, and as many as it
// holds 120s, rounded; a line or more is a notch, and as many as it holds
// 3s; a page is one; 120 eighths are one. Less gathers up to 50 pixels, a
// line, a page or 120 eighths.
std::vector<WheelCase> WheelCases() {
    std::vector<WheelCase> cases = {
        {"ChromiumOnLinuxNotchOf53Pixels", {{53, kPixel}}, {1}},
        {"NotchOf100Pixels", {{100, kPixel}}, {1}},
        {"NotchOf120Pixels", {{120, kPixel}}, {1}},
        {"NotchAway", {{-120, kPixel}}, {-1}},
        {"FiftyPixelsIsANotch", {{50, kPixel}}, {1}},
        {"FortyNinePixelsIsNot", {{49, kPixel}}, {0}},
        {"TwoNotchesOf53AreTwoSteps", {{53, kPixel}, {53, kPixel}}, {1, 1}},
        {"FiveNotchesOf120AreFiveSteps", Times(5, {120, kPixel}), {1, 1, 1, 1, 1}},
        {"CoalescedTwoNotchesOf120", {{240, kPixel}}, {2}},
        {"CoalescedTwoNotchesAway", {{-240, kPixel}}, {-2}},
        {"TwoAndAHalfNotchesRoundUp", {{300, kPixel}}, {3}},
        {"ABigNotchUnderOneAndAHalf", {{179, kPixel}}, {1}},
        {"AnAbsurdTurnIsAHundredNotchesAtMost", {{1e12, kPixel}}, {100}},
        {"OneLine", {{1, kLine}}, {1}},
        {"ThreeLines", {{3, kLine}}, {1}},
        {"ThreeLinesAway", {{-3, kLine}}, {-1}},
        {"SixLinesAreTwoNotches", {{6, kLine}}, {2}},
        {"HalfLinesGather", {{0.5, kLine}, {0.5, kLine}}, {0, 1}},
        {"OnePage", {{1, kPage}}, {1}},
        {"OnePageAway", {{-1, kPage}}, {-1}},
        {"DesktopNotch", {{120, kEighth}, {-120, kEighth}}, {1, -1}},
        {"DesktopCoalescedNotches", {{-240, kEighth}}, {-2}},
        {"DesktopHalfNotchesGather", {{60, kEighth}, {60, kEighth}}, {0, 1}},
        {"NothingIsNoStepAndKeepsTheGathered",
         {{40, kPixel}, {0, kPixel}, {10, kPixel}},
         {0, 0, 1}},
        {"AReversalDropsWhatWasGathered",
         {{40, kPixel}, {-4, kPixel}, {40, kPixel}, {10, kPixel}},
         {0, 0, 0, 1}},
        {"BackAndForthNeverSteps",
         {{30, kPixel}, {-30, kPixel}, {30, kPixel}, {-30, kPixel}},
         {0, 0, 0, 0}},
        {"ANotchDropsWhatWasGathered", {{40, kPixel}, {120, kPixel}, {40, kPixel}}, {0, 1, 0}},
        {"AnotherUnitDropsWhatWasGathered",
         {{40, kPixel}, {0.5, kLine}, {40, kPixel}, {10, kPixel}},
         {0, 0, 0, 1}},
    };
    // A touchpad's 4 pixels at a time: the thirteenth makes 52, a step, and
    // the 2 left over count towards the next, which 12 more make.
    std::vector<int> twoSteps = LastOf(13, 1);
    const std::vector<int> more = LastOf(12, 1);
    twoSteps.insert(twoSteps.end(), more.begin(), more.end());
    cases.push_back({"TrackpadFourPixelsAtATime", Times(25, {4, kPixel}), twoSteps});
    cases.push_back({"TrackpadFourPixelsAway", Times(13, {-4, kPixel}), LastOf(13, -1)});
    // A finer desktop wheel reports a notch in eighths of it.
    cases.push_back({"DesktopFineWheel", Times(8, {15, kEighth}), LastOf(8, 1)});
    return cases;
}

void PrintTo(const WheelCase& row, std::ostream* out) {
    *out << row.name;
}

class WheelRule : public testing::TestWithParam<WheelCase> {};

TEST_P(WheelRule, MakesOneStepANotch) {
    TWheelGatherer wheel;
    std::vector<int> steps;
    for (const Turn& turn : GetParam().turns) {
        steps.push_back(wheel.Turn(turn.delta, turn.unit));
    }
    EXPECT_EQ(steps, GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(Turns, WheelRule, testing::ValuesIn(WheelCases()),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace velmora
