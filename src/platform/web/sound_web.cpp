// The picture's sound in a browser: the page plays the samples through Web
// Audio (sound.js), and tells a screen reader through its live region.
#include "backend.h"
#include "bridge.h"
#include "translate.h"

#include <memory>

namespace velmora {
namespace {

class WebSoundPeer final : public backend::SoundPeer {
public:
    std::string Unavailable() const override {
        int can[1] = {};
        page::SoundOutput(can);
        return can[0] != 0 ? std::string()
                           : Translate("Sound", "Tento prohlížeč neumí stránce přehrát zvuk.");
    }

    void Play(const TSound& sound) override {
        if (!sound.samples.empty()) {
            page::PlaySound(sound.samples.data(), static_cast<int>(sound.samples.size()),
                            sound.sampleRate);
        }
    }

    void Stop() override { page::StopSound(); }
};

class WebStatusPeer final : public backend::StatusPeer {
public:
    void Announce(const std::string& text) override { page::Announce(text.c_str()); }
};

} // namespace

std::unique_ptr<backend::SoundPeer> backend::MakeSoundPeer() {
    return std::make_unique<WebSoundPeer>();
}

std::unique_ptr<backend::StatusPeer> backend::MakeStatusPeer() {
    return std::make_unique<WebStatusPeer>();
}

} // namespace velmora
