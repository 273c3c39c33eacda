// The pictograms pixel by pixel: the icon at the sizes a desktop shows it
// against maps held here, and at every size the six stripes across its legs,
// in order and in width, from the icon's geometry.
#include "pictograms.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace velmora {
namespace {

constexpr std::uint32_t kTransparent = 0x00000000;
constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kBlue = 0xFF0000FF;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kYellow = 0xFFFFFF00;
constexpr std::uint32_t kNavy = 0xFF000080;
constexpr std::uint32_t kMaroon = 0xFF800000;
constexpr std::uint32_t kOlive = 0xFF808000;

// The maps' letters: '.' transparent, k black outline, the left leg's
// b blue, r red, y yellow, the right leg's n navy, m maroon, o olive.
std::uint32_t ColourOf(char letter) {
    switch (letter) {
    case 'k':
        return kBlack;
    case 'b':
        return kBlue;
    case 'r':
        return kRed;
    case 'y':
        return kYellow;
    case 'n':
        return kNavy;
    case 'm':
        return kMaroon;
    case 'o':
        return kOlive;
    default:
        return kTransparent;
    }
}

struct HeldIcon {
    const char* name;
    int size;
    std::vector<std::string> rows;
};

// Each leg's stripes run along it, the innermost (blue, navy) under the
// apex; there the right leg lies over the left.
const HeldIcon kHeldIcons[] = {
    {"16 pixels: the taskbar's",
     16,
     {
         "......kkkk......",
         ".....kymmk......",
         ".....kyrmok.....",
         ".....krrmmk.....",
         "....kyrrmmok....",
         "....krrbnmmk....",
         "...kyrrbnmmok...",
         "...kyrbkknmok...",
         "..kyrrk..kmmok..",
         "..kyrbk..knmok..",
         "..krrbk..knmmk..",
         ".kyrbk....knmok.",
         ".krrbk....knmmk.",
         "kyrrk......kmmok",
         "kkkkk......kkkk.",
         "................",
     }},
    {"32 pixels: the design's",
     32,
     {
         "..................kk............", "................kkok............",
         "...........kkkkkmoook...........", "...........kyyrrmmook...........",
         "..........kyyyrrmmoook..........", "..........kyyrrrmmmook..........",
         "..........kyyrrrmmmook..........", ".........kyyyrrrmmmoook.........",
         ".........kyyrrrbnmmmook.........", "........kyyyrrrbnmmmoook........",
         "........kyyrrrrbnmmmmook........", ".......kyyyrrrbbnnmmmoook.......",
         ".......kyyrrrrbbnnmmmmook.......", "......kyyyrrrbbbnnnmmmoook......",
         "......kyyrrrrbbbnnnmmmmook......", "......kyyrrrbbbkknnnmmmook......",
         ".....kyyrrrrbbk..knnmmmmook.....", ".....kyyrrrbbbk..knnnmmmook.....",
         "....kyyyrrrbbk....knnmmmoook....", "....kyyrrrbbbk....knnnmmmook....",
         "...kyyyrrrbbk......knnmmmoook...", "...kyyrrrrbbk......knnmmmmook...",
         "..kyyyrrrbbk........knnmmmoook..", "..kyyrrrrbbk........knnmmmmook..",
         ".kyyyrrrbbbk........knnnmmmoook.", ".kyyrrrrbbk..........knnmmmmook.",
         ".kyyrrrbbbk..........knnnmmmook.", "kyyrrrrbbk............knnmmmmook",
         "kyyrrrbbbk............knnnmmmkk.", "kkkkkkkkk..............kkkkkk...",
         "................................", "................................",
     }},
};

TEST(MainIcon, EqualsItsHeldMapAtTheSizesADesktopShows) {
    for (const HeldIcon& held : kHeldIcons) {
        SCOPED_TRACE(held.name);
        const Pictogram icon = MainIcon(held.size);
        ASSERT_EQ(icon.width, held.size);
        ASSERT_EQ(icon.height, held.size);
        ASSERT_EQ(held.rows.size(), static_cast<std::size_t>(held.size));
        for (int y = 0; y < held.size; ++y) {
            ASSERT_EQ(held.rows[static_cast<std::size_t>(y)].size(),
                      static_cast<std::size_t>(held.size));
            for (int x = 0; x < held.size; ++x) {
                const char letter =
                    held.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
                EXPECT_EQ(icon.At(x, y), ColourOf(letter))
                    << "pixel " << x << ", " << y << " should be '" << letter << "'";
            }
        }
    }
}

// Runs of one colour along row y, left to right.
std::vector<std::pair<std::uint32_t, int>> Runs(const Pictogram& picture, int y) {
    std::vector<std::pair<std::uint32_t, int>> runs;
    for (int x = 0; x < picture.width; ++x) {
        if (runs.empty() || runs.back().first != picture.At(x, y)) {
            runs.push_back({picture.At(x, y), 0});
        }
        ++runs.back().second;
    }
    return runs;
}

// Three quarters of the way down, a row crosses both legs below the apex.
// On the 32-pixel grid a leg runs from a foot 12 columns beside the apex
// (16, 3.5) to 26.5 rows below it and is 9.2 pixels thick, so a row crosses
// it over 9.2 · hypot(12, 26.5) / 26.5 = 10.10 columns, each of its three
// stripes over 3.37 of them; the outline lies over the outer two.
TEST(MainIcon, ARowAcrossTheLegsCrossesSixStripesInOrderAtEverySize) {
    const double stripeColumns = 9.2 * std::hypot(12.0, 26.5) / 26.5 / 3;
    const std::vector<std::uint32_t> order{kTransparent, kBlack,       kYellow,     kRed,  kBlue,
                                           kBlack,       kTransparent, kBlack,      kNavy, kMaroon,
                                           kOlive,       kBlack,       kTransparent};
    for (int size : {32, 48, 64, 100, 256}) {
        SCOPED_TRACE("size " + std::to_string(size));
        const Pictogram icon = MainIcon(size);
        ASSERT_EQ(icon.width, size);
        const std::vector<std::pair<std::uint32_t, int>> runs = Runs(icon, size * 3 / 4);
        std::vector<std::uint32_t> colours;
        for (const auto& run : runs) {
            colours.push_back(run.first);
        }
        ASSERT_EQ(colours, order);
        const double expected = stripeColumns * size / 32;
        // Outline and outer stripe, middle stripe, inner stripe and outline,
        // on each leg.
        const int widths[] = {
            runs[1].second + runs[2].second, runs[3].second, runs[4].second + runs[5].second,
            runs[7].second + runs[8].second, runs[9].second, runs[10].second + runs[11].second};
        for (int width : widths) {
            EXPECT_NEAR(width, expected, 1.0);
        }
        // The two legs mirror each other.
        EXPECT_NEAR(runs[0].second, runs[12].second, 1);
    }
}

TEST(MainIcon, IsOpaqueOrTransparentWithNothingBelowTheFeet) {
    for (int size : {16, 32, 48, 256}) {
        const Pictogram icon = MainIcon(size);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const std::uint32_t alpha = icon.At(x, y) >> 24;
                EXPECT_TRUE(alpha == 0 || alpha == 0xFF) << size << ": " << x << ", " << y;
                if (y >= size * 30 / 32) {
                    EXPECT_EQ(icon.At(x, y), kTransparent) << size << ": " << x << ", " << y;
                }
            }
        }
    }
}

std::set<std::uint32_t> Colours(const Pictogram& picture) {
    return {picture.argb.begin(), picture.argb.end()};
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
