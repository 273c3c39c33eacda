// Writes a recorded picture as an SVG document: the same shapes at the same
// coordinates, for print.
#pragma once

#include "recording.h"

#include <string>

namespace velmora {

// The document of what shows of `recording` on a `width` x `height` canvas,
// `scale` times as large when shown.
std::string SvgDocument(const PictureRecording& recording, int width, int height, double scale);

} // namespace velmora
