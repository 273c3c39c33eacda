/*
 * Places one slice on the pixel grid and draws it: DrawSlice has StepCorners fill the three output
 * corners, which StepColumn and VelocityRow round to whole pixels, and then picks the shape from
 * the kind's table row.
 */
#include "staircase.h"

#include "graph_geometry.h"

namespace velmora {

std::int32_t VelocityRow(const Extended& rises, double dy, int base) {
    return Floor(base - rises * dy);
}

std::int32_t StepColumn(std::int32_t widths, double dx) {
    return Floor(Extended(widths) * dx + kGraphGeometry.axisColumn);
}

void StepCorners(TSumKind kind, std::int32_t i, std::int32_t n, double dx, double dy, int base,
                 std::int32_t& x1, std::int32_t& y1, std::int32_t& x2) {
    const TSlicePoint at = SumKindRow(kind).at;
    x1 = StepColumn(i - 1, dx);
    // Neighbouring slices share StepColumn(i), so they meet without a gap; the last takes the
    // fixed column, so rounding in `dx` cannot move it.
    x2 = i == n ? kGraphGeometry.endColumn : StepColumn(i, dx);
    if (i == n && at.num == at.den) {
        y1 = kGraphGeometry.topRow;
    } else {
        // Exact with a 64-bit significand for the table's halves and ends.
        y1 = VelocityRow(Extended(i - 1) + Extended(at.num) / Extended(at.den), dy, base);
    }
}

void DrawSlice(TCanvas& canvas, TSumKind kind, std::int32_t i, std::int32_t n, double dx, double dy,
               int base, std::int32_t& x1, std::int32_t& y1, std::int32_t& x2) {
    StepCorners(kind, i, n, dx, dy, base, x1, y1, x2);
    switch (SumKindRow(kind).shape) {
    case ssStep:
        canvas.Rectangle(x1, y1, x2, base);
        break;
    case ssTrapezoid: {
        const TPoint corners[] = {
            {x1, base}, {x1, VelocityRow(i - 1, dy, base)}, {x2, y1}, {x2, base}};
        canvas.Polygon(corners);
        break;
    }
    }
}

} // namespace velmora
