/*
 * Turns a height into an em size: negative heights are ems already, positive ones whole cells.
 */
#include "glyph_source.h"

#include <cmath>

namespace velmora {

long EmSize64(const FaceUnits& units, int height) {
    if (height < 0) {
        return static_cast<long>(-height) * 64;
    }
    const double unitsPerEm = units.unitsPerEm;
    return std::lround(height * 64.0 * unitsPerEm / units.cellUnits);
}

} // namespace velmora
