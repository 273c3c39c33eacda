// Sounds as samples: the pitch that stands for a velocity, and tones that
// hold or glide between pitches, synthesized without any audio device.
#pragma once

#include <vector>

namespace velmora {

// Mono samples in [-1, 1].
struct TSound {
    int sampleRate = 44100;
    std::vector<float> samples;
};

// The pitch in Hz of a velocity given as a fraction of the window's top
// velocity: 220 Hz at rest, 880 Hz at the top, evenly spaced in octaves
// between, so that equal rises in velocity sound as equal intervals:
// f(v) = 220 * 4^v.
double PitchOf(double velocityFraction);

// One stretch of sound. A tone glides from the pitch of `from` to that of
// `to` (exponential in frequency, so linear in velocity); a `rest` is
// silence, and the tones on either side of it are faded out and in.
struct TToneSegment {
    double from = 0; // velocity fractions, as PitchOf takes them
    double to = 0;
    double seconds = 0;
    bool ownFade = false; // faded in and out on its own, to be heard apart
    bool rest = false;
};

// The peak amplitude of every tone: a quarter of full scale.
inline constexpr double kToneAmplitude = 0.25;
// The fades at the ends of each run of tones, and of a tone faded on its own.
inline constexpr double kRunFadeSeconds = 0.008;
inline constexpr double kOwnFadeSeconds = 0.005;

// A sine of kToneAmplitude through `segments`, one after another. Segment k
// starts at the sample nearest to the sum of the lengths before it, so the
// lengths add up without drift. The phase runs on across segments, so a
// change of pitch makes no click; the fades are raised cosines.
TSound SynthesizeTones(const std::vector<TToneSegment>& segments, int sampleRate = 44100);

} // namespace velmora
