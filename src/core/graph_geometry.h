// Where the velocity graph stands on both windows' canvas, in pixels: the
// numbers the slices, the sound and the tools compute with. The windows'
// own drawing (kresba, kresba2) states them as literals, as the program
// always has; picture_geometry_test pins those against this table.
#pragma once

#include <cstdint>

namespace velmora {

// The row the slices stand on and the rows they rise to the top velocity.
struct TStairs {
    std::int32_t base;
    std::int32_t rise;
};

struct TGraphGeometry {
    std::int32_t axisColumn;  // the velocity axis, where the first slice starts
    std::int32_t endColumn;   // the interval's end, where the last slice ends
    std::int32_t topRow;      // the top velocity's guide, where a last right end is pinned
    std::int32_t timeAxisRow; // the time axis
    std::int32_t width;       // the slices' columns together
    TStairs fromRest;         // the main window: on the time axis
    TStairs initialVelocity;  // the second window: on the base rectangle of v1
};

inline constexpr TGraphGeometry kGraphGeometry{40, 930, 30, 430, 890, {430, 400}, {330, 300}};

static_assert(kGraphGeometry.width == kGraphGeometry.endColumn - kGraphGeometry.axisColumn);
static_assert(kGraphGeometry.fromRest.base == kGraphGeometry.timeAxisRow);
static_assert(kGraphGeometry.fromRest.rise == kGraphGeometry.fromRest.base - kGraphGeometry.topRow);
static_assert(kGraphGeometry.initialVelocity.rise ==
              kGraphGeometry.initialVelocity.base - kGraphGeometry.topRow);

} // namespace velmora
