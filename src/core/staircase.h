// The slices under the velocity line that both windows draw: where each one
// stands and how it is drawn, from the windows' stored step width and rise.
#pragma once

#include "canvas.h"
#include "extended.h"

#include <cstdint>

namespace velmora {

// What each slice of the area shows of the velocity in its time slice: a
// step as high as the velocity at the slice's right end (the staircase, the
// default), at its left end or at its middle, or the trapezoid up to the
// velocity line at both ends.
enum TSumKind { skRight, skLeft, skMidpoint, skTrapezoid };

// The velocity line's row `rises` rises of `dy` above row `base`, evaluated
// with a 64-bit significand and floored.
std::int32_t VelocityRow(const Extended& rises, double dy, int base);

// The column `widths` step widths of `dx` right of the velocity axis
// (column 40), evaluated with a 64-bit significand and floored.
std::int32_t StepColumn(std::int32_t widths, double dx);

// The corners of slice `i` of `n` standing on row `base` and spanning
// columns 40 to 930: x1 and x2 are StepColumn of i - 1 and i, and the top
// `y1` is the VelocityRow at the slice's right end (skRight, skTrapezoid),
// left end (skLeft) or middle (skMidpoint). The last slice ends at column
// 930, and a last right end is pinned to row 30.
void StepCorners(TSumKind kind, std::int32_t i, std::int32_t n, double dx, double dy, int base,
                 std::int32_t& x1, std::int32_t& y1, std::int32_t& x2);

// Draws slice `i` of `n` with the canvas's pen and brush, leaving its
// corners in x1, y1, x2 as StepCorners does: the step (x1, y1, x2, base),
// or for skTrapezoid the quadrilateral from row `base` up to the velocity
// line at both ends. A left end at rest is a step of no height, which the
// canvas draws as nothing.
void DrawSlice(TCanvas& canvas, TSumKind kind, std::int32_t i, std::int32_t n, double dx, double dy,
               int base, std::int32_t& x1, std::int32_t& y1, std::int32_t& x2);

} // namespace velmora
