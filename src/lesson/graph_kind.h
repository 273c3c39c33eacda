// The two graphs of the lesson: motion from rest (the main window) and with a
// non-zero initial velocity (the second window).
#pragma once

namespace velmora {

enum TGraphKind { gkFromRest, gkInitialVelocity };

} // namespace velmora
