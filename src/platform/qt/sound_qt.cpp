// The picture's sound on the desktop, through the sound module
// (sound_module.h), loaded on the first question (modules.h). Without the
// module there is no output, as without a sound server.
#include "backend.h"
#include "modules.h"
#include "sound_module.h"
#include "translate.h"

#include <memory>

namespace velmora {
namespace {

const sound_module::TFunctions* Load() {
    auto entry = reinterpret_cast<sound_module::TEntry>(
        modules::Entry(sound_module::kFile, sound_module::kEntry));
    return entry != nullptr ? entry() : nullptr;
}

// Loaded once: null where the module could not be loaded.
const sound_module::TFunctions* Module() {
    static const sound_module::TFunctions* const module = Load();
    return module;
}

class QtSoundPeer final : public backend::SoundPeer {
public:
    std::string Unavailable() const override {
        if (Module() == nullptr || !Module()->hasOutput()) {
            return Translate("Sound", "Počítač nemá žádný zvukový výstup.");
        }
        return {};
    }

    void Play(const TSound& sound) override {
        if (Module() != nullptr) {
            Module()->play(sound.samples.data(), sound.samples.size(), sound.sampleRate);
        }
    }

    void Stop() override {
        if (Module() != nullptr) {
            Module()->stop();
        }
    }
};

// A desktop program has no live region: its screen reader reports the
// checked state of the item chosen instead.
class QtStatusPeer final : public backend::StatusPeer {
public:
    void Announce(const std::string&) override {}
};

} // namespace

std::unique_ptr<backend::SoundPeer> backend::MakeSoundPeer() {
    return std::make_unique<QtSoundPeer>();
}

std::unique_ptr<backend::StatusPeer> backend::MakeStatusPeer() {
    return std::make_unique<QtStatusPeer>();
}

} // namespace velmora
