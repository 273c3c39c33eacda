// The WAV file read back field by field, as a player reads it: the header
// against values written here, and every sample within a step of 16 bits.
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <wav_file.h>

namespace velmora {
namespace {

std::uint32_t LittleEndian(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int k = size - 1; k >= 0; --k) {
        value = value << 8 | bytes.at(at + k);
    }
    return value;
}

std::string Text(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                       bytes.begin() + static_cast<std::ptrdiff_t>(at + 4));
}

TEST(WavFile, HeaderAndSamplesReadBack) {
    TSound sound;
    // Both ends of the scale, zero, small values of either sign, and values
    // past full scale, which are clipped.
    sound.samples = {0.0f, 1.0f, -1.0f, 0.5f, -0.25f, 1e-5f, -1e-5f, 0.123456f, 1.5f, -2.0f};
    for (int k = 0; k < 1000; ++k) {
        sound.samples.push_back(static_cast<float>(0.25 * std::sin(k * 0.1)));
    }
    const std::vector<std::uint8_t> bytes = WavFile(sound);
    const std::uint32_t dataSize = 2 * 1010;
    ASSERT_EQ(bytes.size(), 44 + dataSize);
    EXPECT_EQ(Text(bytes, 0), "RIFF");
    EXPECT_EQ(LittleEndian(bytes, 4, 4), 36 + dataSize);
    EXPECT_EQ(Text(bytes, 8), "WAVE");
    EXPECT_EQ(Text(bytes, 12), "fmt ");
    EXPECT_EQ(LittleEndian(bytes, 16, 4), 16u);    // the fmt chunk's size
    EXPECT_EQ(LittleEndian(bytes, 20, 2), 1u);     // PCM
    EXPECT_EQ(LittleEndian(bytes, 22, 2), 1u);     // mono
    EXPECT_EQ(LittleEndian(bytes, 24, 4), 44100u); // samples a second
    EXPECT_EQ(LittleEndian(bytes, 28, 4), 88200u); // bytes a second
    EXPECT_EQ(LittleEndian(bytes, 32, 2), 2u);     // bytes a frame
    EXPECT_EQ(LittleEndian(bytes, 34, 2), 16u);    // bits a sample
    EXPECT_EQ(Text(bytes, 36), "data");
    EXPECT_EQ(LittleEndian(bytes, 40, 4), dataSize);
    for (std::size_t k = 0; k < sound.samples.size(); ++k) {
        const auto level = static_cast<std::int16_t>(LittleEndian(bytes, 44 + 2 * k, 2));
        const double expected = std::fmax(-1.0, std::fmin(1.0, sound.samples[k]));
        EXPECT_NEAR(level / 32767.0, expected, 1.0 / 32767) << "sample " << k;
    }
    EXPECT_EQ(LittleEndian(bytes, 44 + 2, 2), 32767u);           // full scale up
    EXPECT_EQ(LittleEndian(bytes, 44 + 4, 2), 0x10000u - 32767); // and down
}

TEST(WavFile, SampleRateIsTheSounds) {
    TSound sound;
    sound.sampleRate = 8000;
    sound.samples.assign(3, 0.0f);
    const std::vector<std::uint8_t> bytes = WavFile(sound);
    EXPECT_EQ(LittleEndian(bytes, 24, 4), 8000u);
    EXPECT_EQ(LittleEndian(bytes, 28, 4), 16000u);
    EXPECT_EQ(LittleEndian(bytes, 40, 4), 6u);
    EXPECT_EQ(bytes.size(), 50u);
}

} // namespace
} // namespace velmora
