// The picture's sound played aloud: through the desktop's audio output or
// the browser's Web Audio. One sound plays at a time. The program's view of
// the backend's SoundPeer and StatusPeer (backend.h).
#pragma once

#include <sound.h>
#include <string>

namespace velmora {

// Why no sound can be played here (no audio output, a browser without Web
// Audio), in the user's language; empty where it can.
std::string SoundUnavailable();

// Plays `sound` from its start, ending the sound that still plays. In a
// browser the first sound must come from the user's own input (a click or
// a key), as browsers start sound only then.
void PlaySound(const TSound& sound);

// Ends the sound that plays, if one does.
void StopSound();

// Tells a screen reader `text` once, politely, without moving the focus: a
// page's live region. A desktop program has none to tell it through; its
// screen reader reports the checked state of the item chosen instead.
void AnnounceStatus(const std::string& text);

} // namespace velmora
