// Writes a recorded picture as an SVG document: the same shapes at the same
// coordinates, for print.
#pragma once

#include "recording.h"

#include <string>

namespace velmora {

// The document of what shows of `recording`, `scale` times as large when
// shown.
std::string SvgDocument(const PictureRecording& recording, double scale);

} // namespace velmora
