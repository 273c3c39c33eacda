// Drawing shared by both windows' graphs: the frame of the velocity-time
// graph, the corners of one step, and the one-step formula.
#pragma once

#include <canvas.h>
#include <cstdint>

namespace velmora {

// Pen, brush and font colours of the frame; the windows add their letters.
// Clears `client` to cream and draws the two axes in black and the dashed
// navy guides of the final velocity (row 30) and the interval's end
// (column 930).
void DrawGraphFrame(TCanvas& canvas, const TRect& client);

// The corners of step `i` of `n` on a staircase standing on row `base` and
// spanning columns 40 to 930: each corner evaluated with a 64-bit
// significand from the stored step width `dx` and rise `dy`, then floored;
// the last step is pinned to the top right corner (930, 30).
void StepCorners(std::int32_t i, std::int32_t n, double dx, double dy, int base, std::int32_t& x1,
                 std::int32_t& y1, std::int32_t& x2);

// s = v·t in red on sky blue, the formula of a single step.
void DrawOneStepFormula(TCanvas& canvas);

} // namespace velmora
