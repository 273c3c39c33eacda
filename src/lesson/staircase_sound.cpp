/*
 * Turns a staircase picture into a list of tone segments and has SynthesizeTones make the sound.
 * StaircaseSchedule gives the same timing as spans without the sound. Both take the tone length
 * from ToneSeconds and must put the pause and the glide in the same order, or the spans no longer
 * match what is heard.
 */
#include "staircase_sound.h"

#include <algorithm>
#include <extended.h>

namespace velmora {

namespace {

// Heights from the time axis (rest) to the top velocity, in both windows.
double FractionOfRow(std::int32_t row) {
    // Rows grow downwards, so the time axis gives 0 and the top row 1.
    return static_cast<double>(kGraphGeometry.timeAxisRow - row) /
           (kGraphGeometry.timeAxisRow - kGraphGeometry.topRow);
}

double ToneSeconds(std::int32_t n) {
    // Up to n = 5 a tone lasts 0.3 s; n = 200 leaves 0.0075 s.
    return std::min(kLongestTone, kStepsSeconds / n);
}

} // namespace

std::vector<TToneSpan> StaircaseSchedule(std::int32_t n) {
    std::vector<TToneSpan> spans;
    const double tone = ToneSeconds(n);
    for (std::int32_t i = 0; i < n; ++i) {
        spans.push_back({i * tone, tone});
    }
    spans.push_back({n * tone + kPauseSeconds, kGlideSeconds});
    return spans;
}

TSound StaircaseSound(TGraphKind graph, std::int32_t n, TSumKind sum) {
    // dx, dy and the base as each window's kresba2 computes them.
    const TStairs stairs = Stairs(graph);
    const int base = stairs.base;
    const double dx = ToDouble(Extended(kGraphGeometry.width) / n);
    const double dy = ToDouble(Extended(stairs.rise) / n);
    const double tone = ToneSeconds(n);
    // True up to n = 25, where 1.5 / 25 is just 0.06.
    const bool separate = tone >= kSeparateTone;
    std::vector<TToneSegment> segments;
    for (std::int32_t i = 1; i <= n; ++i) {
        std::int32_t x1 = 0;
        std::int32_t y1 = 0;
        std::int32_t x2 = 0;
        StepCorners(sum, i, n, dx, dy, base, x1, y1, x2);
        const double top = FractionOfRow(y1);
        const double from = SumKindRow(sum).shape == ssTrapezoid
                                ? FractionOfRow(VelocityRow(i - 1, dy, base))
                                : top;
        segments.push_back({from, top, tone, separate, false});
    }
    segments.push_back({0, 0, kPauseSeconds, false, true});
    segments.push_back({FractionOfRow(base), 1, kGlideSeconds, false, false});
    return SynthesizeTones(segments);
}

} // namespace velmora
