// The two graphs of the lesson: motion from rest (the main window) and with a
// non-zero initial velocity (the second window).
#pragma once

#include <graph_geometry.h>

namespace velmora {

enum TGraphKind { gkFromRest, gkInitialVelocity };

// Where `graph`'s slices stand and how far they rise.
constexpr TStairs Stairs(TGraphKind graph) {
    return graph == gkFromRest ? kGraphGeometry.fromRest : kGraphGeometry.initialVelocity;
}

} // namespace velmora
