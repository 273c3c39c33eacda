// TTimer on the clock of the backend without windows, which the test moves
// on: OnTimer runs every Interval while Enabled, and only then.
#include <application.h>
#include <gtest/gtest.h>
#include <null_clock.h>
#include <timer.h>
#include <vector>

namespace velmora {
namespace {

using null_backend::AdvanceClock;

class Timer : public testing::Test {
protected:
    Timer() : application_(argc_, argv_) {
        timer_.OnTimer = [this](TObject* sender) {
            EXPECT_EQ(sender, &timer_);
            ticks_.push_back(now_);
        };
    }
    // Moves the clock on in steps of one millisecond, so that each tick is
    // seen at its time.
    void Advance(int milliseconds) {
        for (int k = 0; k < milliseconds; ++k) {
            ++now_;
            AdvanceClock(1);
        }
    }

    int argc_ = 1;
    char name_[8] = "timer";
    char* argv_[2] = {name_, nullptr};
    TApplication application_;
    TTimer timer_;
    std::vector<int> ticks_;
    int now_ = 0;
};

TEST_F(Timer, RunsEveryIntervalWhileEnabled) {
    timer_.SetInterval(30);
    Advance(100);
    EXPECT_EQ(ticks_, (std::vector<int>{30, 60, 90}));
}

TEST_F(Timer, StopsWhenDisabledAndCountsAnewWhenEnabledAgain) {
    timer_.SetInterval(30);
    Advance(40);
    timer_.SetEnabled(false);
    Advance(100);
    timer_.SetEnabled(true);
    Advance(35);
    EXPECT_EQ(ticks_, (std::vector<int>{30, 170}));
}

TEST_F(Timer, ANewIntervalCountsFromWhenItIsSet) {
    timer_.SetInterval(50);
    Advance(40);
    timer_.SetInterval(20);
    Advance(50);
    EXPECT_EQ(ticks_, (std::vector<int>{60, 80}));
}

// A run's handler sets the next interval, or stops the timer, as it goes.
TEST_F(Timer, TheHandlerMayChangeOrStopTheTimer) {
    timer_.SetInterval(10);
    timer_.OnTimer = [this](TObject*) {
        ticks_.push_back(now_);
        if (ticks_.size() == 3) {
            timer_.SetEnabled(false);
        } else {
            timer_.SetInterval(timer_.Interval() * 2);
        }
    };
    Advance(200);
    EXPECT_EQ(ticks_, (std::vector<int>{10, 30, 70}));
}

TEST_F(Timer, OneLongAdvanceRunsEachTickInTurn) {
    timer_.SetInterval(25);
    timer_.OnTimer = [this](TObject*) { ticks_.push_back(0); };
    AdvanceClock(1000);
    EXPECT_EQ(ticks_.size(), 40u);
}

TEST_F(Timer, ADestroyedTimerNoLongerRuns) {
    {
        TTimer other;
        other.SetInterval(5);
        other.OnTimer = [this](TObject*) { ticks_.push_back(-1); };
        timer_.SetEnabled(false);
    }
    Advance(50);
    EXPECT_TRUE(ticks_.empty());
}

} // namespace
} // namespace velmora
