/*
 * Plays the pictures the windows show as sound. The subscription runs from construction on, so on_
 * decides whether a picture is heard, and played_ remembers the last one played to tell a new
 * picture from a mere addition to it.
 */
#include "picture_sound.h"

#include <sound_output.h>
#include <staircase_sound.h>
#include <translate.h>

namespace velmora {

PictureSound::PictureSound()
    : unavailable_(SoundUnavailable()),
      pictures_(SubscribePictures([this](const TShownPicture& picture) { Follow(picture); })) {}

PictureSound::~PictureSound() {
    if (on_) {
        StopSound();
    }
}

void PictureSound::Toggle(const PictureState& shown) {
    if (!unavailable_.empty()) {
        return;
    }
    on_ = !on_;
    if (on_) {
        AnnounceStatus(Translate("PictureSound", "Zvuk zapnut"));
        Play(shown.window, shown.n, shown.sum);
    } else {
        StopSound();
        played_.reset();
        AnnounceStatus(Translate("PictureSound", "Zvuk vypnut"));
    }
}

void PictureSound::Follow(const TShownPicture& picture) {
    if (!on_) {
        return;
    }
    const bool sameSteps = played_ && played_->window == picture.graph && played_->n == picture.n &&
                           played_->sum == picture.sum;
    // After n = 12 has been played, the same steps with the formula written over them stay silent;
    // the same steps without a formula are played again.
    if (sameSteps && picture.formula != sfNone) {
        return;
    }
    Play(picture.graph, picture.n, picture.sum);
}

void PictureSound::Play(TGraphKind graph, std::int32_t n, TSumKind sum) {
    played_ = PictureState{graph, n, sum, false};
    PlaySound(StaircaseSound(graph, n, sum));
}

} // namespace velmora
