// Drawing shared by both windows' graphs: the frame of the velocity-time
// graph and the one-step formula; the slices under it are the core's
// (staircase.h).
#pragma once

#include <canvas.h>
#include <cstdint>
#include <graph_kind.h>
#include <staircase.h>
#include <string>

namespace velmora {

// Pen, brush and font colours of the frame; the windows add their letters.
// Clears `client` to cream and draws the two axes in black and the dashed
// navy guides of the final velocity (row 30) and the interval's end
// (column 930).
void DrawGraphFrame(TCanvas& canvas, const TRect& client);

// s = v·t in red on sky blue, the formula of a single step.
void DrawOneStepFormula(TCanvas& canvas);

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
