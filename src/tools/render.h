// Drives the program's own windows, offscreen, to the picture asked for.
#pragma once

#include "render_options.h"

#include <raster.h>
#include <svg.h>

namespace velmora {

// Precondition: the application is initialised and both windows created.
// Sets the window's kind of sum to options.sum, activates the window, sets
// its scroll bar to options.steps, clicks the formula button if asked, and
// returns what its image then shows. With `recorder`, also records the
// drawing operations of that picture.
const Raster& RenderWindow(const RenderOptions& options, SvgRecorder* recorder);

} // namespace velmora
