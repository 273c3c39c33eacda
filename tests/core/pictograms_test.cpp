/*
 * Checks the drawn pictograms by probing single pixels and by the set of ARGB colours they
 * contain, so that shapes may shift slightly between sizes without a stored picture to compare
 * with.
 */
#include "pictograms.h"

#include <gtest/gtest.h>
#include <set>

namespace velmora {
namespace {

std::set<std::uint32_t> Colours(const Pictogram& picture) {
    return {picture.argb.begin(), picture.argb.end()};
}

TEST(MainIcon, IsAnOutlinedInvertedVWithSixStripesAtEverySize) {
    for (int size : {16, 32, 48, 256}) {
        const Pictogram icon = MainIcon(size);
        ASSERT_EQ(icon.width, size);
        ASSERT_EQ(icon.height, size);
        EXPECT_EQ(icon.At(0, size - 1), 0u) << size;        // transparent around the legs
        EXPECT_EQ(icon.At(size / 2, size - 1), 0u) << size; // between the feet
        const std::set<std::uint32_t> colours = Colours(icon);
        // Opaque black, then blue, red and yellow at full and at half brightness: an outline and
        // six stripes, none of which may vanish even at 16 pixels.
        for (std::uint32_t colour : {0xFF000000u, 0xFF0000FFu, 0xFFFF0000u, 0xFFFFFF00u,
                                     0xFF000080u, 0xFF800000u, 0xFF808000u}) {
            EXPECT_TRUE(colours.count(colour)) << size << ": no " << std::hex << colour;
        }
        // The top byte is alpha. Smoothed edges would leave values between 0 and 0xFF here.
        for (std::uint32_t colour : colours) {
            EXPECT_TRUE((colour >> 24) == 0 || (colour >> 24) == 0xFF) << "half transparency";
        }
    }
}

TEST(AbortGlyph, IsARedXOrAGreyOutline) {
    const Pictogram enabled = AbortGlyph(true);
    const Pictogram disabled = AbortGlyph(false);
    ASSERT_EQ(enabled.width, 18);
    ASSERT_EQ(disabled.height, 18);
    EXPECT_TRUE(Colours(enabled).count(0xFFE00000u));
    EXPECT_FALSE(Colours(disabled).count(0xFFE00000u));
    EXPECT_TRUE(Colours(disabled).count(0xFF808080u));
    EXPECT_NE(enabled.At(9, 9), 0u); // the crossing
    EXPECT_EQ(enabled.At(9, 1), 0u); // between the arms
}

} // namespace
} // namespace velmora
