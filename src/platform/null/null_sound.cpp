#include "null_sound.h"

#include "sound_output.h"

namespace velmora {
namespace {

std::optional<TSound>& Playing() {
    static std::optional<TSound> playing;
    return playing;
}

int& Started() {
    static int started = 0;
    return started;
}

std::vector<std::string>& Said() {
    static std::vector<std::string> said;
    return said;
}

} // namespace

// No speaker, and nothing to refuse: what is played is kept instead.
std::string SoundUnavailable() {
    return {};
}

void PlaySound(const TSound& sound) {
    Playing() = sound;
    ++Started();
}

void StopSound() {
    Playing().reset();
}

void AnnounceStatus(const std::string& text) {
    Said().push_back(text);
}

namespace null_backend {

const std::optional<TSound>& SoundPlaying() {
    return Playing();
}

int SoundsStarted() {
    return Started();
}

const std::vector<std::string>& Announced() {
    return Said();
}

} // namespace null_backend
} // namespace velmora
