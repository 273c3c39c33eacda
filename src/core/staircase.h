// The slices under the velocity line that both windows draw: where each one
// stands and how it is drawn, from the windows' stored step width and rise.
#pragma once

#include "canvas.h"
#include "extended.h"
#include "sum_kinds.h"

#include <cstdint>

namespace velmora {

// The velocity line's row `rises` rises of `dy` above row `base`, evaluated
// with a 64-bit significand and floored.
std::int32_t VelocityRow(const Extended& rises, double dy, int base);

// The column `widths` step widths of `dx` right of the velocity axis
// (kGraphGeometry's axisColumn), evaluated with a 64-bit significand and floored.
std::int32_t StepColumn(std::int32_t widths, double dx);

// The corners of slice `i` of `n` standing on row `base` and spanning the
// graph's columns (graph_geometry.h): x1 and x2 are StepColumn of i - 1 and
// i, and the top `y1` is the VelocityRow at the point of the slice that the
// kind's row names. The last slice ends at the interval's end column, and a
// last right end is pinned to the top velocity's row.
void StepCorners(TSumKind kind, std::int32_t i, std::int32_t n, double dx, double dy, int base,
                 std::int32_t& x1, std::int32_t& y1, std::int32_t& x2);

// Draws slice `i` of `n` with the canvas's pen and brush, leaving its
// corners in x1, y1, x2 as StepCorners does: the step (x1, y1, x2, base),
// or for a trapezoid the quadrilateral from row `base` up to the velocity
// line at both ends. A left end at rest is a step of no height, which the
// canvas draws as nothing.
void DrawSlice(TCanvas& canvas, TSumKind kind, std::int32_t i, std::int32_t n, double dx, double dy,
               int base, std::int32_t& x1, std::int32_t& y1, std::int32_t& x2);

} // namespace velmora
