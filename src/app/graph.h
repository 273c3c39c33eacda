// Drawing shared by both windows' graphs: the frame of the velocity-time
// graph, the slices under it, and the one-step formula.
#pragma once

#include <canvas.h>
#include <cstdint>
#include <string>

namespace velmora {

// Pen, brush and font colours of the frame; the windows add their letters.
// Clears `client` to cream and draws the two axes in black and the dashed
// navy guides of the final velocity (row 30) and the interval's end
// (column 930).
void DrawGraphFrame(TCanvas& canvas, const TRect& client);

// What each slice of the area shows of the velocity in its time slice: a
// step as high as the velocity at the slice's right end (the staircase, the
// default), at its left end or at its middle, or the trapezoid up to the
// velocity line at both ends.
enum TSumKind { skRight, skLeft, skMidpoint, skTrapezoid };

// The corners of slice `i` of `n` standing on row `base` and spanning
// columns 40 to 930: each corner evaluated with a 64-bit significand from
// the stored step width `dx` and rise `dy`, then floored. The top `y1` is
// the velocity line's row at the slice's right end (skRight, skTrapezoid),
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

// s = v·t in red on sky blue, the formula of a single step.
void DrawOneStepFormula(TCanvas& canvas);

// The two graphs: motion from rest (the main window) and with a non-zero
// initial velocity (the second window).
enum TGraphKind { gkFromRest, gkInitialVelocity };

// The formula over the picture: none, the one step's s = v·t, or the area's.
enum TShownFormula { sfNone, sfOneStep, sfArea };

// What a screen reader calls the picture, in the user's language: which
// graph it is.
std::string PictureName(TGraphKind graph);

// The picture in words, for a screen reader, in the user's language: the
// graph, the number of steps, the slices' kind unless it is the default
// staircase, and the formula if one is shown.
std::string DescribePicture(TGraphKind graph, std::int32_t n, TSumKind sum, TShownFormula formula);

} // namespace velmora
