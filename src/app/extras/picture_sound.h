// The picture as sound, for a student who cannot see it: with the sound on,
// each new picture a window shows is played (staircase_sound.h), ending the
// one before. Off at the start; the same for both windows.
#pragma once

#include "picture_shown.h"

#include <announcement.h>
#include <optional>
#include <picture_state.h>
#include <string>

namespace velmora {

class PictureSound {
public:
    PictureSound();
    ~PictureSound();
    PictureSound(const PictureSound&) = delete;
    PictureSound& operator=(const PictureSound&) = delete;

    bool On() const { return on_; }
    // Why the sound cannot be turned on here, in the user's language; empty
    // where it can.
    const std::string& Unavailable() const { return unavailable_; }
    // Turns the sound on, playing `shown` at once, or off; a screen reader
    // hears which.
    void Toggle(const PictureState& shown);

private:
    // A picture a window has shown: played while the sound is on, unless it
    // only wrote the formula over the steps just played.
    void Follow(const TShownPicture& picture);
    void Play(TGraphKind graph, std::int32_t n, TSumKind sum);

    std::string unavailable_;
    bool on_ = false;
    std::optional<PictureState> played_;
    TSubscription pictures_;
};

} // namespace velmora
