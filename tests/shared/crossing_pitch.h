// The pitch of a stretch of samples, measured from its zero crossings, each
// placed between its two samples by linear interpolation: the tests' own
// measure of what a listener hears, apart from the code that makes the sound.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace velmora::testing {

struct MeasuredPitch {
    int crossings = 0;
    double first = 0; // the first and last crossing, in seconds
    double last = 0;
    // The mean frequency between the first and last crossing; 0 with fewer
    // than three crossings.
    double hz = 0;
};

// Measures samples [begin, end) of `samples`, taken `sampleRate` a second.
inline MeasuredPitch CrossingPitch(const std::vector<float>& samples, std::size_t begin,
                                   std::size_t end, int sampleRate) {
    MeasuredPitch pitch;
    for (std::size_t k = begin; k + 1 < end && k + 1 < samples.size(); ++k) {
        const double a = samples[k];
        const double b = samples[k + 1];
        if ((a < 0) == (b < 0)) {
            continue;
        }
        const double at = (static_cast<double>(k) + a / (a - b)) / sampleRate;
        if (pitch.crossings == 0) {
            pitch.first = at;
        }
        pitch.last = at;
        ++pitch.crossings;
    }
    if (pitch.crossings >= 3) {
        pitch.hz = (pitch.crossings - 1) / (2 * (pitch.last - pitch.first));
    }
    return pitch;
}

// The mean frequency over [t1, t2] of a glide whose velocity runs linearly
// from `from` at `start` to `to` at `start + seconds`, its pitch
// 220 * 4^velocity: the logarithmic mean of the pitches at t1 and t2.
inline double MeanGlidePitch(double from, double to, double start, double seconds, double t1,
                             double t2) {
    auto pitchAt = [&](double t) {
        return 220 * std::pow(4.0, from + (to - from) * (t - start) / seconds);
    };
    const double f1 = pitchAt(t1);
    const double f2 = pitchAt(t2);
    return std::abs(f2 - f1) < 1e-9 * f1 ? f1 : (f2 - f1) / std::log(f2 / f1);
}

} // namespace velmora::testing
