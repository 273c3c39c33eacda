#include "distance_graph.h"

#include "fraction.h"

#include <cassert>
#include <cstdlib>
#include <vector>

namespace velmora {
namespace {

constexpr int kRight = kDistanceOriginX + kDistancePlotWidth; // the column of time t
constexpr int kTop = kDistanceOriginY - kDistancePlotHeight;  // the row of v₂·t

// Units: time in t, distance in v₂·t, velocity in v₂; the second window's
// motion starts at v₂/4, as its velocity graph is drawn.
TFraction InitialVelocity(TGraphKind graph) {
    return graph == gkFromRest ? Fraction(0) : Fraction(1, 4);
}

TFraction Velocity(TGraphKind graph, const TFraction& time) {
    const TFraction v1 = InitialVelocity(graph);
    return v1 + (Fraction(1) - v1) * time;
}

TFraction Distance(TGraphKind graph, const TFraction& time) {
    const TFraction v1 = InitialVelocity(graph);
    return v1 * time + (Fraction(1) - v1) * time * time * Fraction(1, 2);
}

// The constant velocity of slice i of n in the stepped motion: its step's
// height, or a trapezoid's mean height.
TFraction SliceVelocity(TGraphKind graph, TSumKind sum, std::int64_t i, std::int64_t n) {
    const TSumKindRow& row = SumKindRow(sum);
    switch (row.shape) {
    case ssStep:
        break;
    case ssTrapezoid:
        return (Velocity(graph, Fraction(i - 1, n)) + Velocity(graph, Fraction(i, n))) *
               Fraction(1, 2);
    }
    return Velocity(graph, Fraction((i - 1) * row.at.den + row.at.num, n * row.at.den));
}

int Column(const TFraction& time) {
    return kDistanceOriginX + static_cast<int>(Floor(Fraction(kDistancePlotWidth) * time));
}

int Row(const TFraction& distance) {
    return static_cast<int>(
        Floor(Fraction(kDistanceOriginY) - Fraction(kDistancePlotHeight) * distance));
}

// The same places before flooring, for the exact curve.
double ExactColumn(const TFraction& time) {
    return ToDouble(Fraction(kDistanceOriginX) + Fraction(kDistancePlotWidth) * time);
}

double ExactRow(const TFraction& distance) {
    return ToDouble(Fraction(kDistanceOriginY) - Fraction(kDistancePlotHeight) * distance);
}

// Ticks on the time axis at every slice boundary while they stand at least
// 5 pixels apart; beyond that at every 2nd, 5th or 10th.
std::int64_t TickEvery(std::int64_t n) {
    for (std::int64_t every : {1, 2, 5}) {
        if (every * kDistancePlotWidth >= 5 * n) {
            return every;
        }
    }
    return 10;
}

// The exact curve as chords of 10 columns: they stray from the parabola by
// at most 1/8 of 240 · (1/40)², under a fiftieth of a pixel, and print as
// smooth lines in a vector file.
constexpr int kCurvePieces = 40;

// Rows between the centres of the two end labels.
constexpr int kLabelGap = 16;

void DashedLine(TCanvas& canvas, TColor color, int x0, int y0, int x1, int y1) {
    canvas.Pen.Color = color;
    canvas.Pen.Width = 1;
    canvas.Pen.Style = psDash;
    canvas.MoveTo(x0, y0);
    canvas.LineTo(x1, y1);
}

} // namespace

void DrawDistanceGraph(TCanvas& canvas, TGraphKind graph, std::int32_t n, TSumKind sum) {
    assert(n >= 1);
    // The stepped motion's distance at each slice boundary.
    std::vector<TPoint> stepped{{kDistanceOriginX, kDistanceOriginY}};
    TFraction travelled;
    for (std::int64_t i = 1; i <= n; ++i) {
        travelled = travelled + SliceVelocity(graph, sum, i, n) * Fraction(1, n);
        stepped.push_back({Column(Fraction(i, n)), Row(travelled)});
    }
    const int exactRow = Row(Distance(graph, Fraction(1)));
    const int sumRow = stepped.back().Y;

    canvas.Brush.Color = clCream;
    canvas.FillRect({0, 0, kDistanceGraphWidth, kDistanceGraphHeight});
    DashedLine(canvas, clNavy, kRight, kTop - 5, kRight, kDistanceOriginY);
    DashedLine(canvas, clRed, kDistanceOriginX, sumRow, kRight, sumRow);
    DashedLine(canvas, clNavy, kDistanceOriginX, exactRow, kRight, exactRow);

    canvas.Pen.Color = clBlack;
    canvas.Pen.Style = psSolid;
    canvas.MoveTo(kDistanceOriginX, kTop - 15);
    canvas.LineTo(kDistanceOriginX, kDistanceOriginY);
    canvas.LineTo(kRight + 15, kDistanceOriginY);
    const std::int64_t every = TickEvery(n);
    for (std::int64_t i = every; i <= n; i += every) {
        canvas.MoveTo(stepped[static_cast<std::size_t>(i)].X, kDistanceOriginY + 1);
        canvas.LineTo(stepped[static_cast<std::size_t>(i)].X, kDistanceOriginY + 6);
    }

    // The exact curve goes over the stepped line, so that it stays in sight
    // where the two meet.
    canvas.Pen.Color = clRed;
    canvas.Pen.Width = 2;
    canvas.MoveTo(stepped.front().X, stepped.front().Y);
    for (std::size_t i = 1; i < stepped.size(); ++i) {
        canvas.LineTo(stepped[i].X, stepped[i].Y);
    }
    canvas.Pen.Color = clNavy;
    canvas.MoveTo(kDistanceOriginX, kDistanceOriginY);
    for (int k = 1; k <= kCurvePieces; ++k) {
        const TFraction time = Fraction(k, kCurvePieces);
        canvas.CurveTo(ExactColumn(time), ExactRow(Distance(graph, time)));
    }

    canvas.Font.Color = clBlue;
    canvas.Font.Height = 20;
    canvas.TextOut(kDistanceOriginX - 18, 0, "s");
    canvas.TextOut(kRight + 12, kDistanceOriginY + 2, "t");
    // The end values beside the s axis; when their rows are close, S_n's
    // label moves above or below the other, the way its row lies.
    int sumLabel = sumRow;
    int exactLabel = exactRow;
    if (std::abs(sumRow - exactRow) < kLabelGap) {
        const int middle = (sumRow + exactRow) / 2;
        const int side = sumRow <= exactRow ? -1 : 1;
        sumLabel = middle + side * kLabelGap / 2;
        exactLabel = middle - side * kLabelGap / 2;
    }
    // Heights the browser's glyph table holds, as every picture text does.
    canvas.Font.Height = 14;
    canvas.Font.Color = clNavy;
    canvas.TextOut(kDistanceOriginX - 15, exactLabel - 8, "s");
    canvas.Font.Color = clRed;
    canvas.TextOut(kDistanceOriginX - 23, sumLabel - 8, "S");
    canvas.Font.Height = 10;
    canvas.TextOut(kDistanceOriginX - 14, sumLabel - 1, "n");
}

} // namespace velmora
