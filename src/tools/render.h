// The pictures of velmora-render: the program's own windows, driven
// offscreen, or the distance-time graph drawn alone.
#pragma once

#include "render_options.h"

#include <raster.h>
#include <recording.h>

namespace velmora {

// A picture and the recording it was drawn from.
struct RenderedPicture {
    Raster picture;
    PictureRecording recording;
};

// Precondition: the application is initialised and both windows created.
// Sets the window's kind of sum to options.sum, activates the window, sets
// its scroll bar to options.steps, clicks the formula button if asked, and
// returns what its image then shows, with the image's own recording.
RenderedPicture RenderWindow(const RenderOptions& options);

// The distance-time graph of options.window's motion with options.steps
// slices of options.sum, on a raster of its own: no window is needed.
RenderedPicture RenderDistanceGraph(const RenderOptions& options);

} // namespace velmora
