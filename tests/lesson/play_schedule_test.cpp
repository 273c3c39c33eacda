// The pace of a played run: slow enough at first for a class to follow,
// then faster, and over within 10 to 20 seconds; with reduced motion a few
// jumps through the powers of two.
#include <gtest/gtest.h>
#include <play_schedule.h>
#include <vector>

namespace velmora {
namespace {

// The counts a run from `from` passes through, and the milliseconds it takes.
struct Played {
    std::vector<int> counts;
    long long milliseconds = 0;
};

Played RunFrom(int from, bool reducedMotion) {
    Played run{{from}};
    for (int n = from; n < kPlayLast; n = PlayNext(n, reducedMotion)) {
        run.milliseconds += PlayDelay(n, reducedMotion);
        run.counts.push_back(PlayNext(n, reducedMotion));
    }
    return run;
}

TEST(PlaySchedule, TheFirstTenStepsTakeAtLeastFourTenthsOfASecondEach) {
    for (int n = 1; n <= 10; ++n) {
        EXPECT_GE(PlayDelay(n, false), 400) << "step " << n;
    }
}

TEST(PlaySchedule, ARunFromOneReachesTheEndInTenToTwentySeconds) {
    const Played run = RunFrom(1, false);
    EXPECT_EQ(run.counts.size(), 200u);
    EXPECT_EQ(run.counts.back(), 200);
    EXPECT_GE(run.milliseconds, 10'000);
    EXPECT_LE(run.milliseconds, 20'000);
}

TEST(PlaySchedule, GoesOneStepAtATimeNeverSlowingDown) {
    for (int n = 1; n < kPlayLast; ++n) {
        EXPECT_EQ(PlayNext(n, false), n + 1);
        EXPECT_GT(PlayDelay(n, false), 0) << "step " << n;
        if (n > 1) {
            EXPECT_LE(PlayDelay(n, false), PlayDelay(n - 1, false)) << "step " << n;
        }
    }
}

struct JumpCase {
    const char* name;
    int from;
    std::vector<int> counts;
};

const JumpCase kJumps[] = {
    {"FromOne", 1, {1, 2, 4, 8, 16, 32, 64, 128, 200}},
    {"FromBetweenPowers", 5, {5, 8, 16, 32, 64, 128, 200}},
    {"FromAPower", 64, {64, 128, 200}},
    {"FromPastTheLastPower", 150, {150, 200}},
    {"FromTheEnd", 200, {200}},
};

void PrintTo(const JumpCase& row, std::ostream* out) {
    *out << row.name;
}

class ReducedMotion : public testing::TestWithParam<JumpCase> {};

TEST_P(ReducedMotion, JumpsThroughThePowersOfTwoToTheEnd) {
    const JumpCase& c = GetParam();
    const Played run = RunFrom(c.from, true);
    EXPECT_EQ(run.counts, c.counts);
    // Each jump stands long enough to be seen, and the run stays short.
    for (int n : c.counts) {
        EXPECT_GE(PlayDelay(n, true), 400);
    }
    EXPECT_LE(run.milliseconds, 20'000);
}

INSTANTIATE_TEST_SUITE_P(Starts, ReducedMotion, testing::ValuesIn(kJumps),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace velmora
