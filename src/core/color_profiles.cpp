/*
 * Holds the one active profile, which PicturePixel reads afresh on each call.
 */
#include "color_profiles.h"

namespace velmora {

namespace {
TColorProfile active = cpDefault;
} // namespace

// Repaints nothing: pixels already drawn keep their old colours.
void SetPictureProfile(TColorProfile profile) {
    active = profile;
}

TColorProfile PictureProfile() {
    return active;
}

Pixel PicturePixel(TColor color) {
    return ToPixel(ProfileColor(active, color));
}

} // namespace velmora
