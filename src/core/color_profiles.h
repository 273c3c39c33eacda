// The colour profiles, one row each: what the link and the command lines
// call it, what the menu says, and the value each of the picture's named
// colours takes in it. Drawing code names colours (clSkyBlue, clRed, ...);
// the canvas, the scaled picture and the SVG document turn a name into the
// active profile's value, so a profile changes every picture at once and
// its geometry never.
#pragma once

#include "colors.h"
#include "shown_text.h"

#include <array>

namespace velmora {

enum TColorProfile {
    cpDefault,  // the pictures' own colours
    cpContrast, // every text 4.5 : 1 against its box, shapes 3 : 1
    cpDark      // a dark palette with the same contrasts
};

// The picture's named colours, in the order of a row's values.
inline constexpr std::array<TColor, 7> kNamedColors{clBlack,   clNavy,  clBlue, clRed,
                                                    clSkyBlue, clCream, clWhite};

struct TColorProfileRow {
    TColorProfile profile;
    const char* word;                               // --colors's value and the link's colors=
    TShownText caption;                             // the menu's item, with its access key
    std::array<TColor, kNamedColors.size()> values; // 0x00BBGGRR, in kNamedColors' order
};

// clang-format off
inline constexpr std::array<TColorProfileRow, 3> kColorProfiles{{
    {cpDefault, "default", Translatable("PictureMenu", "Barvy: vý&chozí"),
     {clBlack, clNavy, clBlue, clRed, clSkyBlue, clCream, clWhite}},
    // Dark text on white; the steps a mid blue, 3 : 1 from the white and
    // from the black outlines, also as deuteranopes and protanopes see them.
    {cpContrast, "contrast", Translatable("PictureMenu", "Barvy: vysoký kontr&ast"),
     {0x000000, 0x801A1A, 0x6A0000, 0x00004D, 0xC8925D, 0xFFFFFF, 0xFFFFFF}},
    // Light text and outlines on a blue-black ground; the steps a deep blue
    // between the two.
    {cpDark, "dark", Translatable("PictureMenu", "Barvy: tma&vé"),
     {0xF4EEE8, 0xECBC8C, 0xFFD8B8, 0xE0E0FF, 0x9A6735, 0x1A0F0A, 0x1A0F0A}},
}};
// clang-format on

// The rows stand in TColorProfile's order, so that a profile is its row's index.
constexpr bool ColorProfilesInOrder() {
    for (std::size_t k = 0; k < kColorProfiles.size(); ++k) {
        if (kColorProfiles[k].profile != static_cast<TColorProfile>(k)) {
            return false;
        }
    }
    return true;
}
static_assert(ColorProfilesInOrder());

constexpr const TColorProfileRow& ColorProfileRow(TColorProfile profile) {
    return kColorProfiles[static_cast<std::size_t>(profile)];
}

// `color`'s value in `profile`: a named colour's row value, any other (a
// system colour resolved first) as it is.
constexpr TColor ProfileColor(TColorProfile profile, TColor color) {
    const TColor rgb = ColorToRGB(color);
    for (std::size_t k = 0; k < kNamedColors.size(); ++k) {
        if (kNamedColors[k] == rgb) {
            return ColorProfileRow(profile).values[k];
        }
    }
    return rgb;
}

// The profile every picture is drawn in from now on; cpDefault at the start.
// The program's pictures are drawn on one thread.
void SetPictureProfile(TColorProfile profile);
TColorProfile PictureProfile();

// `color` as a pixel of a picture drawn in the active profile.
Pixel PicturePixel(TColor color);

} // namespace velmora
