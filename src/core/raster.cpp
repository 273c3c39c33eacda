/*
 * Fills a new raster with one colour, taking a negative side as 0.
 */
#include "raster.h"

#include <algorithm>

namespace velmora {

Raster::Raster(int width, int height, Pixel fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

} // namespace velmora
