// The staircase as sound: every tone's pitch measured from the samples and
// compared with the pitch of the exact velocity it stands for, the glide
// after it, the schedule as documented, and no clicks anywhere.
#include "../shared/crossing_pitch.h"
#include "../shared/sum_kind_oracles.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <staircase_sound.h>
#include <string>
#include <vector>

namespace velmora {
namespace {

using testing::CrossingPitch;
using testing::MeanGlidePitch;
using testing::MeasuredPitch;

// A step is drawn to a whole pixel of the 400 between rest and the top
// velocity, so its pitch may be up to 4^(1/400), 0.35 %, above the exact
// velocity's; the interpolated crossings of a steady sine add well under
// 0.1 %. A neighbouring step at 200 steps is 0.7 % away.
constexpr double kPitchTolerance = 0.005;

// Edges left out of a measured stretch: the fades, where a tone is long
// enough to have its own, else one sample.
constexpr double kFadeEdge = 0.010;

// A sine of a quarter of full scale at 880 Hz, the top pitch, changes by at
// most this much from one sample to the next; a fade's slope adds a little.
const double kLargestStep = 2 * std::numbers::pi * 880 / 44100 * 0.25 * 1.02;

struct SoundCase {
    std::string name;
    TGraphKind graph;
    std::int32_t n;
    TSumKind sum;
};

// The velocity, as a fraction of the top one, at time `slices` slice
// widths from the start: the main window starts at rest, the second at a
// quarter of the top velocity.
double ExactVelocity(TGraphKind graph, double slices, std::int32_t n) {
    const double share = slices / n;
    return graph == gkFromRest ? share : 0.25 + 0.75 * share;
}

// The velocities slice i sounds at its start and end: the line's at the
// points of the slice its top has at its two sides.
std::pair<double, double> SliceVelocities(const SoundCase& row, std::int32_t i) {
    const testing::SumKindOracle& kind = testing::SumKindOracleOf(row.sum);
    auto at = [&](const testing::SlicePoint& point) {
        return ExactVelocity(row.graph, i - 1 + static_cast<double>(point.num) / point.den, row.n);
    };
    return {at(kind.left), at(kind.right)};
}

std::size_t SampleOf(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * 44100));
}

// The stretches of a span measured on their own: the two halves of a tone
// long enough to have fades, so that a glide shows at both ends, else the
// whole span less a sample at each end.
std::vector<std::pair<std::size_t, std::size_t>> Stretches(const TToneSpan& span, int parts) {
    const bool faded = span.seconds >= 0.06;
    const std::size_t begin = faded ? SampleOf(span.start + kFadeEdge) : SampleOf(span.start) + 1;
    const std::size_t end = faded ? SampleOf(span.start + span.seconds - kFadeEdge)
                                  : SampleOf(span.start + span.seconds) - 1;
    if (!faded) {
        parts = 1;
    }
    std::vector<std::pair<std::size_t, std::size_t>> stretches;
    for (int k = 0; k < parts; ++k) {
        stretches.emplace_back(begin + (end - begin) * k / parts,
                               begin + (end - begin) * (k + 1) / parts);
    }
    return stretches;
}

void PrintTo(const SoundCase& row, std::ostream* os) {
    *os << row.name;
}

class StaircaseSoundTest : public ::testing::TestWithParam<SoundCase> {};

TEST_P(StaircaseSoundTest, EachToneSoundsItsSlicesVelocity) {
    const SoundCase& row = GetParam();
    const TSound sound = StaircaseSound(row.graph, row.n, row.sum);
    ASSERT_EQ(sound.sampleRate, 44100);
    const std::vector<TToneSpan> spans = StaircaseSchedule(row.n);
    ASSERT_EQ(spans.size(), static_cast<std::size_t>(row.n) + 1);
    int measured = 0;
    for (std::int32_t i = 1; i <= row.n; ++i) {
        const TToneSpan& span = spans[i - 1];
        const auto [from, to] = SliceVelocities(row, i);
        bool all = true;
        for (const auto& [begin, end] : Stretches(span, 2)) {
            const MeasuredPitch pitch = CrossingPitch(sound.samples, begin, end, 44100);
            if (pitch.crossings < 3) {
                all = false;
                continue;
            }
            const double expected =
                MeanGlidePitch(from, to, span.start, span.seconds, pitch.first, pitch.last);
            EXPECT_NEAR(pitch.hz / expected, 1, kPitchTolerance)
                << "slice " << i << " at " << pitch.first << " s: " << pitch.hz << " Hz, not "
                << expected;
        }
        measured += all ? 1 : 0;
    }
    // At 200 steps a tone is 7.5 ms: three crossings even at 220 Hz.
    EXPECT_GE(measured, row.n * 95 / 100) << "tones with at least three crossings";
}

TEST_P(StaircaseSoundTest, GlideRisesFromTheStartVelocityToTheTop) {
    const SoundCase& row = GetParam();
    const TSound sound = StaircaseSound(row.graph, row.n, row.sum);
    const TToneSpan glide = StaircaseSchedule(row.n).back();
    const double from = ExactVelocity(row.graph, 0, row.n);
    double previous = 0;
    for (const auto& [begin, end] : Stretches(glide, 12)) {
        const MeasuredPitch pitch = CrossingPitch(sound.samples, begin, end, 44100);
        ASSERT_GE(pitch.crossings, 3);
        const double expected =
            MeanGlidePitch(from, 1, glide.start, glide.seconds, pitch.first, pitch.last);
        EXPECT_NEAR(pitch.hz / expected, 1, kPitchTolerance)
            << "at " << pitch.first << " s: " << pitch.hz << " Hz, not " << expected;
        EXPECT_GT(pitch.hz, previous) << "at " << pitch.first << " s";
        previous = pitch.hz;
    }
    // Its first and last stretches are within a few percent of the ends.
    const auto stretches = Stretches(glide, 12);
    const MeasuredPitch first =
        CrossingPitch(sound.samples, stretches.front().first, stretches.front().second, 44100);
    const MeasuredPitch last =
        CrossingPitch(sound.samples, stretches.back().first, stretches.back().second, 44100);
    EXPECT_NEAR(first.hz / (220 * std::pow(4.0, from)), 1, 0.1);
    EXPECT_NEAR(last.hz / 880, 1, 0.1);
}

TEST_P(StaircaseSoundTest, PauseIsSilentAndNothingClicks) {
    const SoundCase& row = GetParam();
    const TSound sound = StaircaseSound(row.graph, row.n, row.sum);
    const std::vector<TToneSpan> spans = StaircaseSchedule(row.n);
    const TToneSpan& lastTone = spans[spans.size() - 2];
    for (std::size_t s = SampleOf(lastTone.start + lastTone.seconds);
         s < SampleOf(spans.back().start); ++s) {
        ASSERT_EQ(sound.samples[s], 0.0f) << "sample " << s;
    }
    float peak = 0;
    for (std::size_t s = 0; s < sound.samples.size(); ++s) {
        peak = std::max(peak, std::abs(sound.samples[s]));
        const float before = s == 0 ? 0.0f : sound.samples[s - 1];
        ASSERT_LE(std::abs(sound.samples[s] - before), kLargestStep) << "sample " << s;
    }
    EXPECT_LE(peak, 0.3f);
    EXPECT_GE(peak, 0.2f);
    EXPECT_LE(std::abs(sound.samples.back()), kLargestStep);
}

float PeakBetween(const TSound& sound, double from, double to) {
    float peak = 0;
    for (std::size_t s = SampleOf(from); s < SampleOf(to); ++s) {
        peak = std::max(peak, std::abs(sound.samples[s]));
    }
    return peak;
}

// Tones of 60 ms or more fade on their own, so that each is heard apart:
// near where one ends and the next starts the sound is all but silent.
// Shorter tones run on into each other at full strength, a fine staircase.
TEST_P(StaircaseSoundTest, LongTonesAreHeardApartAndShortOnesRunTogether) {
    const SoundCase& row = GetParam();
    const TSound sound = StaircaseSound(row.graph, row.n, row.sum);
    const std::vector<TToneSpan> spans = StaircaseSchedule(row.n);
    const double stairsEnd = spans[row.n - 1].start + spans[row.n - 1].seconds;
    for (std::int32_t i = 1; i < row.n; ++i) {
        const double boundary = spans[i].start;
        if (spans[i].seconds >= 0.06) {
            EXPECT_LT(PeakBetween(sound, boundary - 0.0005, boundary + 0.0005), 0.02)
                << "between slices " << i << " and " << i + 1;
            EXPECT_GT(PeakBetween(sound, boundary - 0.03, boundary - 0.02), 0.2)
                << "before the end of slice " << i;
        } else if (boundary > 0.02 && boundary < stairsEnd - 0.02) {
            // A window of more than half the longest period, 1/220 s.
            EXPECT_GT(PeakBetween(sound, boundary - 0.0025, boundary + 0.0025), 0.24)
                << "between slices " << i << " and " << i + 1;
        }
    }
}

std::vector<SoundCase> Cases() {
    std::vector<SoundCase> cases;
    for (const TGraphKind graph : {gkFromRest, gkInitialVelocity}) {
        for (const std::int32_t n : {1, 4, 200}) {
            for (const testing::SumKindOracle& kind : testing::SumKindOracles()) {
                cases.push_back({std::string(graph == gkFromRest ? "main_" : "second_") +
                                     kind.word + "_" + std::to_string(n),
                                 graph, n, kind.kind});
            }
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Sound, StaircaseSoundTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

// The schedule as documented: the steps share 1.5 s, none longer than
// 0.3 s, one after another from the start; a pause of 0.15 s; a glide of
// 0.6 s. The sound ends with the glide, under 2.5 s for any n, and nothing
// clicks at any n.
TEST(StaircaseSchedule, EveryStepCountFitsTheScheduleWithoutClicks) {
    for (std::int32_t n = 1; n <= 200; ++n) {
        SCOPED_TRACE(n);
        const std::vector<TToneSpan> spans = StaircaseSchedule(n);
        ASSERT_EQ(spans.size(), static_cast<std::size_t>(n) + 1);
        const double tone = n <= 5 ? 0.3 : 1.5 / n;
        for (std::int32_t i = 0; i < n; ++i) {
            EXPECT_NEAR(spans[i].start, i * tone, 1e-9);
            EXPECT_NEAR(spans[i].seconds, tone, 1e-9);
        }
        EXPECT_NEAR(spans[n].start, n * tone + 0.15, 1e-9);
        EXPECT_NEAR(spans[n].seconds, 0.6, 1e-9);
        const TSound sound = StaircaseSound(gkFromRest, n, n % 2 == 0 ? skRight : skTrapezoid);
        EXPECT_EQ(sound.samples.size(), SampleOf(spans[n].start + spans[n].seconds));
        EXPECT_LE(sound.samples.size(), 2.5 * 44100);
        float steepest = 0;
        for (std::size_t s = 1; s < sound.samples.size(); ++s) {
            steepest = std::max(steepest, std::abs(sound.samples[s] - sound.samples[s - 1]));
        }
        EXPECT_LE(steepest, kLargestStep);
    }
}

} // namespace
} // namespace velmora
