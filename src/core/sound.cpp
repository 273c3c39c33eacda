#include "sound.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace velmora {

double PitchOf(double velocityFraction) {
    return 220 * std::pow(4.0, velocityFraction);
}

namespace {

// Rises from 0 to 1 over `fade` samples as `distance` from an edge grows.
double FadeGain(double distance, double fade) {
    if (distance >= fade) {
        return 1;
    }
    return 0.5 - 0.5 * std::cos(std::numbers::pi * distance / fade);
}

std::size_t SampleAt(double seconds, int sampleRate) {
    return static_cast<std::size_t>(std::llround(seconds * sampleRate));
}

} // namespace

TSound SynthesizeTones(const std::vector<TToneSegment>& segments, int sampleRate) {
    TSound sound;
    sound.sampleRate = sampleRate;
    // Where each segment starts, in samples, and the last one's end.
    std::vector<std::size_t> starts{0};
    double elapsed = 0;
    for (const TToneSegment& segment : segments) {
        elapsed += segment.seconds;
        starts.push_back(SampleAt(elapsed, sampleRate));
    }
    sound.samples.assign(starts.back(), 0.0f);
    const double runFade = kRunFadeSeconds * sampleRate;
    const double ownFade = kOwnFadeSeconds * sampleRate;
    double phase = 0; // in turns
    std::size_t runStart = 0;
    for (std::size_t k = 0; k < segments.size(); ++k) {
        const TToneSegment& segment = segments[k];
        if (segment.rest) {
            runStart = starts[k + 1];
            continue;
        }
        std::size_t runEnd = starts[k + 1];
        for (std::size_t next = k + 1; next < segments.size() && !segments[next].rest; ++next) {
            runEnd = starts[next + 1];
        }
        const std::size_t begin = starts[k];
        const std::size_t end = starts[k + 1];
        const double length = static_cast<double>(end - begin);
        for (std::size_t s = begin; s < end; ++s) {
            const double along = static_cast<double>(s - begin) / length;
            const double frequency = PitchOf(segment.from + (segment.to - segment.from) * along);
            // A run or a tone starts on a sample of gain 0, and its last sample
            // comes before the next one's gain of 0.
            double gain = FadeGain(static_cast<double>(s - runStart), runFade) *
                          FadeGain(static_cast<double>(runEnd - s), runFade);
            if (segment.ownFade) {
                gain *= FadeGain(static_cast<double>(s - begin), ownFade) *
                        FadeGain(static_cast<double>(end - s), ownFade);
            }
            sound.samples[s] =
                static_cast<float>(kToneAmplitude * gain * std::sin(2 * std::numbers::pi * phase));
            phase += frequency / sampleRate;
            phase -= std::floor(phase);
        }
    }
    return sound;
}

} // namespace velmora
