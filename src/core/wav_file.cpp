/*
 * Builds a complete WAV file in memory, the header first and then the samples in order. The
 * header's sizes are computed from the sample count beforehand, so nothing is patched afterwards.
 */
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace velmora {

namespace {

void PutText(std::vector<std::uint8_t>& bytes, std::string_view text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
}

// Appends the low `size` bytes of `value`, lowest first: 44100 (0xAC44) in 2 bytes becomes 44 AC.
void PutLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size) {
    for (int k = 0; k < size; ++k) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * k)));
    }
}

} // namespace

std::vector<std::uint8_t> WavFile(const TSound& sound) {
    constexpr std::uint32_t kChannels = 1;
    constexpr std::uint32_t kBytesPerSample = 2;
    const auto rate = static_cast<std::uint32_t>(sound.sampleRate);
    const auto dataSize = static_cast<std::uint32_t>(sound.samples.size() * kBytesPerSample);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(44 + dataSize);
    PutText(bytes, "RIFF");
    // Counts what follows this field: 4 bytes of "WAVE", 24 of the "fmt " chunk, 8 of the "data"
    // chunk's header, then the samples.
    PutLittleEndian(bytes, 36 + dataSize, 4);
    PutText(bytes, "WAVE");
    PutText(bytes, "fmt ");
    PutLittleEndian(bytes, 16, 4);
    PutLittleEndian(bytes, 1, 2); // PCM
    PutLittleEndian(bytes, kChannels, 2);
    PutLittleEndian(bytes, rate, 4);
    PutLittleEndian(bytes, rate * kChannels * kBytesPerSample, 4); // bytes a second
    PutLittleEndian(bytes, kChannels * kBytesPerSample, 2);        // bytes a frame
    PutLittleEndian(bytes, 8 * kBytesPerSample, 2);                // bits a sample
    PutText(bytes, "data");
    PutLittleEndian(bytes, dataSize, 4);
    for (const float sample : sound.samples) {
        // Clamping first keeps the result within 16 bits: 0.5 becomes 16383.5, rounded to 16384,
        // and -1 becomes -32767.
        const auto level =
            static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
        PutLittleEndian(bytes, static_cast<std::uint16_t>(level), 2);
    }
    return bytes;
}

} // namespace velmora
