/*
 * Works out where a slice stands and draws it. DrawSlice gets the corners from StepCorners, which
 * takes columns from StepColumn and rows from VelocityRow, so neighbouring slices share the same
 * column exactly.
 */
#include "staircase.h"

namespace velmora {

std::int32_t VelocityRow(const Extended& rises, double dy, int base) {
    // Rows grow downwards, so rises are subtracted: base 330 less 3 rises of 7.5 is 307.5, floored
    // to row 307.
    return Floor(base - rises * dy);
}

std::int32_t StepColumn(std::int32_t widths, double dx) {
    return Floor(Extended(widths) * dx + 40);
}

void StepCorners(TSumKind kind, std::int32_t i, std::int32_t n, double dx, double dy, int base,
                 std::int32_t& x1, std::int32_t& y1, std::int32_t& x2) {
    x1 = StepColumn(i - 1, dx);
    // Set outright, so that rounding in n * dx cannot move the last edge.
    x2 = i == n ? 930 : StepColumn(i, dx);
    switch (kind) {
    case skRight:
    case skTrapezoid:
        y1 = i == n ? 30 : VelocityRow(i, dy, base);
        break;
    case skLeft:
        y1 = VelocityRow(i - 1, dy, base);
        break;
    case skMidpoint: // i - 1/2 is exact with a 64-bit significand
        y1 = VelocityRow(Extended(i) - Extended(0.5), dy, base);
        break;
    }
}

void DrawSlice(TCanvas& canvas, TSumKind kind, std::int32_t i, std::int32_t n, double dx, double dy,
               int base, std::int32_t& x1, std::int32_t& y1, std::int32_t& x2) {
    StepCorners(kind, i, n, dx, dy, base, x1, y1, x2);
    if (kind == skTrapezoid) {
        // Clockwise from the bottom left; y1 already holds the row at the right end.
        const TPoint corners[] = {
            {x1, base}, {x1, VelocityRow(i - 1, dy, base)}, {x2, y1}, {x2, base}};
        canvas.Polygon(corners);
    } else {
        canvas.Rectangle(x1, y1, x2, base);
    }
}

} // namespace velmora
