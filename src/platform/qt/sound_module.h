// The desktop's sound output as a module of its own (velmora-sound.so),
// loaded the first time the program asks for an output: Qt Multimedia, the
// sound server's client and what they bring are then loaded only by those
// who turn the sound on, not at every start. The module and the program
// are built together, so the table below is their only contract.
#pragma once

#include <cstddef>

namespace velmora::sound_module {

struct TFunctions {
    // Whether there is a default audio output to play to.
    bool (*hasOutput)();
    // Plays `count` mono samples at `sampleRate` from their start, ending
    // the sound that still plays; nothing where there is no output.
    void (*play)(const float* samples, std::size_t count, int sampleRate);
    // Ends the sound that plays, if one does.
    void (*stop)();
};

// The module's file, and its one exported symbol: a function returning its
// table.
inline constexpr const char* kFile = "velmora-sound.so";
inline constexpr const char* kEntry = "velmora_sound_functions";
using TEntry = const TFunctions* (*)();

} // namespace velmora::sound_module
