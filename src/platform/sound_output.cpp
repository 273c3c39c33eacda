/*
 * Forwards each call to one of two backend peers, made on first use and kept until the program
 * ends, so that playing and stopping reach the same peer.
 */
#include "sound_output.h"

#include "backend.h"

#include <memory>

namespace velmora {
namespace {

backend::SoundPeer& Sound() {
    static const std::unique_ptr<backend::SoundPeer> peer = backend::MakeSoundPeer();
    return *peer;
}

backend::StatusPeer& Status() {
    static const std::unique_ptr<backend::StatusPeer> peer = backend::MakeStatusPeer();
    return *peer;
}

} // namespace

std::string SoundUnavailable() {
    return Sound().Unavailable();
}

void PlaySound(const TSound& sound) {
    Sound().Play(sound);
}

void StopSound() {
    Sound().Stop();
}

void AnnounceStatus(const std::string& text) {
    Status().Announce(text);
}

} // namespace velmora
