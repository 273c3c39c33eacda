/*
 * Keeps sounds and announcements in function-local statics that the peers write and the
 * null_backend functions read, so a record outlasts the peer that made it.
 */
#include "null_sound.h"

#include "backend.h"

#include <memory>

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

// No speaker, and nothing to refuse: what is played is kept instead.
class NullSoundPeer final : public backend::SoundPeer {
public:
    std::string Unavailable() const override { return {}; }
    void Play(const TSound& sound) override {
        Playing() = sound;
        // Stop leaves this count alone: Play, Play, Stop gives 2 started and none playing.
        ++Started();
    }
    void Stop() override { Playing().reset(); }
};

class NullStatusPeer final : public backend::StatusPeer {
public:
    void Announce(const std::string& text) override { Said().push_back(text); }
};

} // namespace

std::unique_ptr<backend::SoundPeer> backend::MakeSoundPeer() {
    return std::make_unique<NullSoundPeer>();
}

std::unique_ptr<backend::StatusPeer> backend::MakeStatusPeer() {
    return std::make_unique<NullStatusPeer>();
}

namespace null_backend {

// Refers to the live state, so a later Play or Stop changes what the caller sees; copy it to
// compare.
const std::optional<TSound>& SoundPlaying() {
    return Playing();
}

int SoundsStarted() {
    return Started();
}

// A later Announce may reallocate the vector, so don't keep references to its elements.
const std::vector<std::string>& Announced() {
    return Said();
}

} // namespace null_backend
} // namespace velmora
