// The colour profiles on every picture state: each profile's picture is the
// designed picture with every pixel taken through the profile's palette
// (written out here by hand), at its own size, enlarged for the
// presentation view and as an SVG document; in the high-contrast and dark
// profiles every text measured from the canvas's pixels stands at least
// 4.5 : 1 from its box, and the steps stay apart from the ground and from
// their outlines also as deuteranopes and protanopes see them.
#include "drawn_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <color_profiles.h>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <scaled.h>
#include <string>
#include <utility>
#include <vector>

namespace velmora::testing {
namespace {

// The designed colours as pixels (0xRRGGBB), and what each profile makes of
// them.
struct Palette {
    const char* name;
    TColorProfile profile;
    std::map<Pixel, Pixel> values;
};

constexpr Pixel kBlack = 0x000000, kNavy = 0x000080, kBlue = 0x0000FF, kRed = 0xFF0000,
                kSkyBlue = 0xA6CAF0, kCream = 0xFFFBF0, kWhite = 0xFFFFFF;

const std::vector<Palette>& Palettes() {
    static const std::vector<Palette> palettes{
        {"contrast",
         cpContrast,
         {{kBlack, 0x000000},
          {kNavy, 0x1A1A80},
          {kBlue, 0x00006A},
          {kRed, 0x4D0000},
          {kSkyBlue, 0x5D92C8},
          {kCream, 0xFFFFFF},
          {kWhite, 0xFFFFFF}}},
        {"dark",
         cpDark,
         {{kBlack, 0xE8EEF4},
          {kNavy, 0x8CBCEC},
          {kBlue, 0xB8D8FF},
          {kRed, 0xFFE0E0},
          {kSkyBlue, 0x35679A},
          {kCream, 0x0A0F1A},
          {kWhite, 0x0A0F1A}}},
    };
    return palettes;
}

// The pairs of ink over box the pictures write their texts in.
constexpr std::array<std::pair<Pixel, Pixel>, 5> kTextPairs{{
    {kBlue, kCream},
    {kRed, kCream},
    {kRed, kSkyBlue},
    {kNavy, kCream},
    {kBlack, kCream},
}};

int Channel(Pixel p, int shift) {
    return static_cast<int>((p >> shift) & 0xFF);
}

// Whether `drawn` is `over` at some coverage over `under`, and `profiled`
// the same coverage of `over'` over `under'`. Where glyphs meet, a pixel is
// blended twice and rounded twice, so the coverage is read from the channel
// that changes most and every channel may be 2 off (3 in the profile's
// pixel, whose coverage carries that error).
bool SameBlend(Pixel under, Pixel over, Pixel drawn, Pixel under2, Pixel over2, Pixel profiled) {
    int widest = 0;
    for (int shift : {8, 16}) {
        if (std::abs(Channel(over, shift) - Channel(under, shift)) >
            std::abs(Channel(over, widest) - Channel(under, widest))) {
            widest = shift;
        }
    }
    const double coverage = double(Channel(drawn, widest) - Channel(under, widest)) /
                            (Channel(over, widest) - Channel(under, widest));
    if (coverage < 0 || coverage > 1) {
        return false;
    }
    auto near = [coverage](Pixel a, Pixel b, Pixel blended, double slack) {
        for (int shift : {0, 8, 16}) {
            const double expected =
                Channel(a, shift) + coverage * (Channel(b, shift) - Channel(a, shift));
            if (std::abs(Channel(blended, shift) - expected) > slack) {
                return false;
            }
        }
        return true;
    };
    return near(under, over, drawn, 2) && near(under2, over2, profiled, 3);
}

// Whether `drawn`, a pixel of the designed picture, became `profiled`:
// a designed colour its profile value, a glyph pixel the same blend of the
// profile's ink over its box.
bool Maps(const Palette& palette, Pixel drawn, Pixel profiled) {
    if (const auto named = palette.values.find(drawn); named != palette.values.end()) {
        return profiled == named->second;
    }
    return std::any_of(kTextPairs.begin(), kTextPairs.end(), [&](const auto& pair) {
        const auto [ink, box] = pair;
        return SameBlend(box, ink, drawn, palette.values.at(box), palette.values.at(ink), profiled);
    });
}

// The first pixel where `profiled` is not `drawn` through the palette.
std::optional<std::string> FirstMismatch(const Palette& palette, const Raster& drawn,
                                         const Raster& profiled) {
    if (drawn.Width() != profiled.Width() || drawn.Height() != profiled.Height()) {
        return "a picture of another size";
    }
    std::map<std::pair<Pixel, Pixel>, bool> known;
    for (int y = 0; y < drawn.Height(); ++y) {
        for (int x = 0; x < drawn.Width(); ++x) {
            const Pixel a = drawn.At(x, y) & 0xFFFFFF;
            const Pixel b = profiled.At(x, y) & 0xFFFFFF;
            const auto [at, added] = known.try_emplace({a, b}, false);
            if (added) {
                at->second = Maps(palette, a, b);
            }
            if (!at->second) {
                return "(" + std::to_string(x) + ", " + std::to_string(y) + "): " + PixelHex(a) +
                       " became " + PixelHex(b);
            }
        }
    }
    return std::nullopt;
}

struct Drawn {
    DrawnPicture designed;
    DrawnPicture profiled;
};

Drawn DrawBoth(const PictureState& state, TColorProfile profile) {
    SetPictureProfile(cpDefault);
    Drawn both{Draw(state), {}};
    SetPictureProfile(profile);
    both.profiled = Draw(state);
    SetPictureProfile(cpDefault);
    return both;
}

class ColorProfileTest : public ::testing::TestWithParam<PictureState> {};

TEST_P(ColorProfileTest, MapsEveryPixelThroughThePalette) {
    for (const Palette& palette : Palettes()) {
        SCOPED_TRACE(palette.name);
        const Drawn both = DrawBoth(GetParam(), palette.profile);
        if (const auto mismatch =
                FirstMismatch(palette, both.designed.picture, both.profiled.picture)) {
            ADD_FAILURE() << "at its own size, " << *mismatch;
        }
        // The presentation view's picture, drawn again from its shapes.
        const Raster designed =
            ScaledPicture(both.designed.recording, both.designed.picture, 1.5, EmbeddedFace());
        SetPictureProfile(palette.profile);
        const Raster profiled =
            ScaledPicture(both.profiled.recording, both.profiled.picture, 1.5, EmbeddedFace());
        SetPictureProfile(cpDefault);
        if (const auto mismatch = FirstMismatch(palette, designed, profiled)) {
            ADD_FAILURE() << "at 1.5 times its size, " << *mismatch;
        }
    }
}

// The SVG document: the same elements, each colour the palette's.
TEST_P(ColorProfileTest, WritesThePaletteIntoTheSvgDocument) {
    for (const Palette& palette : Palettes()) {
        SCOPED_TRACE(palette.name);
        const Drawn both = DrawBoth(GetParam(), palette.profile);
        // Each "#" and six lower-case hexadecimal digits is a colour.
        const std::string& svg = both.designed.svg;
        const auto isHex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
        std::string expected;
        for (std::size_t k = 0; k < svg.size(); ++k) {
            if (svg[k] == '#' && k + 7 <= svg.size() &&
                std::all_of(svg.begin() + k + 1, svg.begin() + k + 7, isHex)) {
                const Pixel drawn =
                    static_cast<Pixel>(std::stoul(svg.substr(k + 1, 6), nullptr, 16));
                ASSERT_TRUE(palette.values.contains(drawn)) << PixelHex(drawn);
                expected += PixelHex(palette.values.at(drawn));
                k += 6;
            } else {
                expected += svg[k];
            }
        }
        EXPECT_EQ(both.profiled.svg, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(, ColorProfileTest, ::testing::ValuesIn(EveryPictureState()),
                         [](const auto& info) { return info.param.name; });

// WCAG 2.2's relative luminance and contrast ratio.
double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(Pixel p) {
    return 0.2126 * Linear(Channel(p, 16)) + 0.7152 * Linear(Channel(p, 8)) +
           0.0722 * Linear(Channel(p, 0));
}

double Contrast(Pixel a, Pixel b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Each text's contrast as its pixels show it: within its box, the colour of
// most pixels is what lies under the glyphs, and the glyph pixel farthest
// from it their ink.
TEST_P(ColorProfileTest, EveryTextStandsOutFromItsBox) {
    for (const Palette& palette : Palettes()) {
        SCOPED_TRACE(palette.name);
        SetPictureProfile(palette.profile);
        const DrawnPicture drawn = Draw(GetParam());
        SetPictureProfile(cpDefault);
        for (const PictureRecording::Recorded& text : drawn.recording.Shown()) {
            if (text.command.kind != DrawCommand::Kind::Text) {
                continue;
            }
            const TRect& r = text.command.rect;
            std::map<Pixel, int> counts;
            for (int y = r.Top; y < r.Top + text.command.cellHeight; ++y) {
                for (int x = r.Left; x < r.Left + text.command.textWidth; ++x) {
                    ++counts[drawn.picture.At(x, y) & 0xFFFFFF];
                }
            }
            const Pixel box = std::max_element(counts.begin(), counts.end(), [](auto a, auto b) {
                                  return a.second < b.second;
                              })->first;
            double contrast = 1;
            for (const auto& [pixel, count] : counts) {
                contrast = std::max(contrast, Contrast(pixel, box));
            }
            EXPECT_GE(contrast, 4.5) << "\"" << text.text << "\" at (" << r.Left << ", " << r.Top
                                     << ") on " << PixelHex(box);
        }
    }
}

// Machado, Oliveira and Fernandes (2009), severity 1, on linear RGB.
using Matrix = std::array<std::array<double, 3>, 3>;
constexpr Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                                {0.280085, 0.672501, 0.047413},
                                {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kProtanopia{{{0.152286, 1.052583, -0.204868},
                              {0.114503, 0.786281, 0.099216},
                              {-0.003882, -0.048116, 1.051998}}};

Pixel Seen(Pixel p, const Matrix& m) {
    const std::array<double, 3> rgb{Linear(Channel(p, 16)), Linear(Channel(p, 8)),
                                    Linear(Channel(p, 0))};
    Pixel result = 0;
    for (int k = 0; k < 3; ++k) {
        const double v =
            std::clamp(m[k][0] * rgb[0] + m[k][1] * rgb[1] + m[k][2] * rgb[2], 0.0, 1.0);
        const double encoded = v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
        result |= static_cast<Pixel>(std::lround(encoded * 255)) << (16 - 8 * k);
    }
    return result;
}

struct SeenCase {
    const char* name;
    PictureState state;
    TPoint step;    // inside a step
    TPoint ground;  // the background beside it
    TPoint outline; // the outline between the step and what it stands on
    TPoint under;   // the base rectangle, or the background, under that outline
};

// clang-format off
const SeenCase kSeen[] = {
    {"main window, seven steps", {"", gkFromRest, false, skRight, 7, false},
     {900, 300}, {300, 100}, {40, 300}, {20, 300}},
    {"second window, seven steps on the base", {"", gkInitialVelocity, false, skRight, 7, false},
     {900, 200}, {300, 60}, {500, 329}, {500, 380}},
};
// clang-format on

TEST(ColorProfileSight, StepsStayApartForRedGreenBlindness) {
    for (const Palette& palette : Palettes()) {
        for (const SeenCase& c : kSeen) {
            SCOPED_TRACE(std::string(palette.name) + ", " + c.name);
            SetPictureProfile(palette.profile);
            const Raster picture = Draw(c.state).picture;
            SetPictureProfile(cpDefault);
            auto at = [&](TPoint p) { return picture.At(p.X, p.Y) & 0xFFFFFF; };
            ASSERT_EQ(at(c.step), palette.values.at(kSkyBlue));
            ASSERT_EQ(at(c.ground), palette.values.at(kCream));
            ASSERT_EQ(at(c.outline), palette.values.at(kBlack));
            for (const auto& [sight, m] :
                 {std::pair{"deuteranopia", kDeuteranopia}, std::pair{"protanopia", kProtanopia}}) {
                SCOPED_TRACE(sight);
                EXPECT_GE(Contrast(Seen(at(c.step), m), Seen(at(c.ground), m)), 3.0);
                EXPECT_GE(Contrast(Seen(at(c.outline), m), Seen(at(c.step), m)), 3.0);
                EXPECT_GE(Contrast(Seen(at(c.outline), m), Seen(at(c.under), m)), 3.0);
            }
            EXPECT_GE(Contrast(at(c.step), at(c.ground)), 3.0);
            EXPECT_GE(Contrast(at(c.outline), at(c.step)), 3.0);
        }
    }
}

} // namespace
} // namespace velmora::testing
