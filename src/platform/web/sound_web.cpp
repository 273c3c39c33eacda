// The picture's sound in a browser: the page plays the samples through Web
// Audio (sound.js).
#include "bridge.h"
#include "sound_output.h"
#include "translate.h"

namespace velmora {

std::string SoundUnavailable() {
    int can[1] = {};
    page::SoundOutput(can);
    return can[0] != 0 ? std::string()
                       : Translate("Sound", "Tento prohlížeč neumí stránce přehrát zvuk.");
}

void PlaySound(const TSound& sound) {
    if (!sound.samples.empty()) {
        page::PlaySound(sound.samples.data(), static_cast<int>(sound.samples.size()),
                        sound.sampleRate);
    }
}

void StopSound() {
    page::StopSound();
}

void AnnounceStatus(const std::string& text) {
    page::Announce(text.c_str());
}

} // namespace velmora
