// The distance-time graph of a window's motion: the exact parabola s(t) and
// the distance of the stepped motion, which in each slice keeps the
// constant velocity of its step and so ends at S_n instead of s.
#pragma once

#include "graph_kind.h"

#include <canvas.h>
#include <cstdint>
#include <staircase.h>

namespace velmora {

inline constexpr int kDistanceGraphWidth = 465;
inline constexpr int kDistanceGraphHeight = 300;

// The plot: time 0 to t over kDistancePlotWidth columns right of the
// origin, distance 0 to v₂·t (v_max·t, the largest S_n: one step at the
// right end) over kDistancePlotHeight rows above it, for every n alike.
inline constexpr int kDistanceOriginX = 35;
inline constexpr int kDistanceOriginY = 270;
inline constexpr int kDistancePlotWidth = 400;
inline constexpr int kDistancePlotHeight = 240;

// Draws the whole kDistanceGraphWidth x kDistanceGraphHeight picture on a
// cream background: black axes with the slice boundaries ticked on the time
// axis, the exact curve in navy, the stepped motion in red (pen width 2),
// dashed guides at the rows of s and S_n, and ASCII letters only. Points
// are exact fractions of the plot, floored; the exact curve's chords keep
// their points unfloored too, for the picture drawn at another size. The
// second window's motion is drawn with v₁ = v₂/4, as its velocity graph is.
void DrawDistanceGraph(TCanvas& canvas, TGraphKind graph, std::int32_t n, TSumKind sum);

} // namespace velmora
