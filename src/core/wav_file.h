// A sound as a WAV file: 16-bit PCM, mono, at the sound's sample rate.
#pragma once

#include "sound.h"

#include <cstdint>
#include <vector>

namespace velmora {

// The whole file: the RIFF header, the "fmt " chunk and the "data" chunk,
// little-endian. Each sample is scaled by 32767 and rounded; samples
// outside [-1, 1] are clipped.
std::vector<std::uint8_t> WavFile(const TSound& sound);

} // namespace velmora
