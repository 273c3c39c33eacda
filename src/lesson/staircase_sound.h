// The picture as sound: the steps left to right as tones, each at the pitch
// of its height, then after a pause the exact velocity line as one glide,
// so that the difference between the steps and the line can be heard.
#pragma once

#include "graph_kind.h"

#include <cstdint>
#include <sound.h>
#include <staircase.h>
#include <vector>

namespace velmora {

// The schedule, in seconds. The steps share kStepsSeconds, each tone
// min(kLongestTone, kStepsSeconds / n) long, so a few steps are heard one by
// one and many run together into a fine staircase; a tone of at least
// kSeparateTone is faded on its own, to be heard apart from its neighbours.
// Then the pause and the glide: at most 2.25 s in all.
inline constexpr double kStepsSeconds = 1.5;
inline constexpr double kLongestTone = 0.3;
inline constexpr double kSeparateTone = 0.06;
inline constexpr double kPauseSeconds = 0.15;
inline constexpr double kGlideSeconds = 0.6;

// Where a tone lies in the sound, in seconds from its start.
struct TToneSpan {
    double start = 0;
    double seconds = 0;
};

// The n tones of the steps, left to right, then the glide.
std::vector<TToneSpan> StaircaseSchedule(std::int32_t n);

// The sound of the picture that `graph`'s window draws with n slices of
// `sum`. Each tone is as high as its slice in the picture, from the same
// StepCorners the window draws with: a step is one steady tone, a trapezoid
// glides from the line's height at its left end to its right end. The glide
// runs from the velocity at t = 0 (rest, or the second window's v1) to the
// top velocity. Precondition: 1 <= n <= 200.
TSound StaircaseSound(TGraphKind graph, std::int32_t n, TSumKind sum);

} // namespace velmora
