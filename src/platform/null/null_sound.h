// What the backend without windows was asked to play and to say: it has no
// speaker, so tests read what would have been heard.
#pragma once

#include <optional>
#include <sound.h>
#include <string>
#include <vector>

namespace velmora::null_backend {

// The sound playing now: the last one asked for, until stopped.
const std::optional<TSound>& SoundPlaying();
// How many sounds were asked for since the start.
int SoundsStarted();
// Each text told to a screen reader, in order.
const std::vector<std::string>& Announced();

} // namespace velmora::null_backend
