// The distance-time graph, from its drawing operations and pixels: both
// lines start at the origin, the exact curve ends at the row of s, the
// stepped line passes the slice boundaries and ends at the row of S_n, and
// the ticks stand at slice boundaries.
#include "../shared/sum_kind_oracles.h"

#include <algorithm>
#include <cmath>
#include <distance_graph.h>
#include <gtest/gtest.h>
#include <raster.h>
#include <recording.h>
#include <scaled.h>
#include <string>
#include <text.h>
#include <vector>

namespace velmora {
namespace {

constexpr int kX0 = kDistanceOriginX;
constexpr int kY0 = kDistanceOriginY;

// The row of a distance of num/den · v₂·t: the plot is kDistancePlotHeight
// rows high for v₂·t, then floored. Precondition: 0 <= num/den <= 1, so the
// division floors.
int RowOf(std::int64_t num, std::int64_t den) {
    return static_cast<int>((kY0 * den - kDistancePlotHeight * num) / den);
}

// The column of slice boundary i of n.
int BoundaryColumn(std::int64_t i, std::int64_t n) {
    return kX0 + static_cast<int>(kDistancePlotWidth * i / n);
}

// S_n as drawn, as a fraction of v₂·t, for the slices' mean height at the
// point m = p/q of each slice: S_n = s + (m − 1/2)(v₂ − v₁)·t/n. Main
// window: (qn + 2p − q)/(2qn). Second window, v₁ = v₂/4:
// 5/8 + 3/4·(m − 1/2)/n = (5qn + 6p − 3q)/(8qn).
std::pair<std::int64_t, std::int64_t> SumOfVT(TGraphKind graph, TSumKind sum, std::int64_t n) {
    const auto [p, q] = testing::MeanPoint(testing::SumKindOracleOf(sum));
    return graph == gkFromRest ? std::pair{q * n + 2 * p - q, 2 * q * n}
                               : std::pair{5 * q * n + 6 * p - 3 * q, 8 * q * n};
}

struct Drawing {
    std::vector<DrawCommand> stepped; // red, solid, width 2
    std::vector<DrawCommand> curve;   // navy, solid, width 2
    std::vector<int> ticks;           // columns of the black lines under the time axis
};

Drawing Record(TCanvas& canvas, TGraphKind graph, std::int32_t n, TSumKind sum) {
    Drawing drawing;
    canvas.OnDraw = [&](const DrawCommand& c) {
        if (c.kind != DrawCommand::Kind::Line || c.pen.Style != psSolid) {
            return;
        }
        const TColor color = c.pen.Color;
        if (color == clRed && c.pen.Width == 2) {
            drawing.stepped.push_back(c);
        } else if (color == clNavy && c.pen.Width == 2) {
            drawing.curve.push_back(c);
        } else if (color == clBlack && c.rect.Top > kY0) {
            drawing.ticks.push_back(c.rect.Left);
        }
    };
    DrawDistanceGraph(canvas, graph, n, sum);
    canvas.OnDraw = nullptr;
    return drawing;
}

// Whether `lines` form one connected path from `start`, with the end point
// of the last one returned in `end`.
bool Connected(const std::vector<DrawCommand>& lines, TPoint start, TPoint& end) {
    TPoint at = start;
    for (const DrawCommand& line : lines) {
        if (line.rect.Left != at.X || line.rect.Top != at.Y) {
            return false;
        }
        at = {line.rect.Right, line.rect.Bottom};
    }
    end = at;
    return true;
}

struct GraphCase {
    TGraphKind graph;
    std::int32_t n;
    TSumKind sum;
};

std::string Name(const GraphCase& c) {
    return std::string(c.graph == gkFromRest ? "main" : "second") + " " +
           testing::SumKindOracleOf(c.sum).word + " " + std::to_string(c.n);
}

std::vector<GraphCase> Cases() {
    std::vector<GraphCase> cases;
    for (TGraphKind graph : {gkFromRest, gkInitialVelocity}) {
        for (const testing::SumKindOracle& kind : testing::SumKindOracles()) {
            for (std::int32_t n : {1, 2, 3, 4, 7, 12, 80, 81, 133, 199, 200}) {
                cases.push_back({graph, n, kind.kind});
            }
        }
    }
    return cases;
}

class DistanceGraphTest : public ::testing::Test {
protected:
    Raster raster{kDistanceGraphWidth, kDistanceGraphHeight, ToPixel(clWhite)};
    TCanvas canvas{raster, EmbeddedFace()};
};

TEST_F(DistanceGraphTest, LinesEndAtTheirDistances) {
    for (const GraphCase& c : Cases()) {
        SCOPED_TRACE(Name(c));
        const Drawing drawing = Record(canvas, c.graph, c.n, c.sum);
        // The stepped line: one straight piece per slice, from the origin
        // through each slice boundary's column to the row of S_n.
        ASSERT_EQ(drawing.stepped.size(), static_cast<std::size_t>(c.n));
        TPoint end;
        ASSERT_TRUE(Connected(drawing.stepped, {kX0, kY0}, end));
        // Slice j runs at the velocity of time (j − 1 + p/q)/n·t, its mean
        // height's point p/q: k/(qn)·v₂ from rest, k = (j − 1)q + p, and
        // (1/4 + 3k/(4qn))·v₂ in the second window, for t/n. In units of
        // v₂·t/(4qn²) a slice adds 4k or qn + 3k.
        const std::int64_t n = c.n;
        const auto [p, q] = testing::MeanPoint(testing::SumKindOracleOf(c.sum));
        std::int64_t travelled = 0;
        for (std::int64_t j = 1; j <= n; ++j) {
            const std::int64_t k = (j - 1) * q + p;
            travelled += c.graph == gkFromRest ? 4 * k : q * n + 3 * k;
            const DrawCommand& piece = drawing.stepped[static_cast<std::size_t>(j - 1)];
            EXPECT_EQ((TPoint{piece.rect.Right, piece.rect.Bottom}),
                      (TPoint{BoundaryColumn(j, n), RowOf(travelled, 4 * q * n * n)}))
                << "slice " << j;
        }
        const auto [sumNum, sumDen] = SumOfVT(c.graph, c.sum, c.n);
        EXPECT_EQ(end, (TPoint{kX0 + kDistancePlotWidth, RowOf(sumNum, sumDen)}));
        // The exact curve: s = 1/2·v_max·t, row 150; s = 5/8·v₂·t, row 120.
        ASSERT_FALSE(drawing.curve.empty());
        ASSERT_TRUE(Connected(drawing.curve, {kX0, kY0}, end));
        EXPECT_EQ(end, (TPoint{kX0 + kDistancePlotWidth, c.graph == gkFromRest ? 150 : 120}));
    }
}

TEST_F(DistanceGraphTest, TicksStandAtSliceBoundaries) {
    for (const GraphCase& c : Cases()) {
        SCOPED_TRACE(Name(c));
        const std::vector<int> ticks = Record(canvas, c.graph, c.n, c.sum).ticks;
        std::vector<int> boundaries;
        for (std::int32_t i = 1; i <= c.n; ++i) {
            boundaries.push_back(BoundaryColumn(i, c.n));
        }
        if (kDistancePlotWidth >= 5 * c.n) { // 5 pixels or more apart: every one
            EXPECT_EQ(ticks, boundaries);
            continue;
        }
        // Denser boundaries get fewer ticks, still on boundaries and at
        // least 5 pixels apart.
        ASSERT_FALSE(ticks.empty());
        for (std::size_t k = 0; k < ticks.size(); ++k) {
            EXPECT_NE(std::find(boundaries.begin(), boundaries.end(), ticks[k]), boundaries.end())
                << ticks[k];
            if (k > 0) {
                EXPECT_GE(ticks[k] - ticks[k - 1], 5);
            }
        }
        EXPECT_GE(ticks.size(), boundaries.size() / 10);
    }
}

TEST_F(DistanceGraphTest, ExactCurveStaysInSight) {
    // Halfway, τ = 1/2: s = 1/8·v_max·t, 30 rows up; in the second window
    // 1/4·1/2 + 3/8·1/4 = 7/32 of v₂·t, 52,5 rows up. The pen of width 2
    // covers the point and the pixel above and left of it.
    for (TGraphKind graph : {gkFromRest, gkInitialVelocity}) {
        for (TSumKind sum : {skRight, skMidpoint}) {
            DrawDistanceGraph(canvas, graph, 200, sum);
            const int row = graph == gkFromRest ? RowOf(1, 8) : RowOf(7, 32);
            EXPECT_EQ(raster.At(kX0 + kDistancePlotWidth / 2, row), ToPixel(clNavy));
        }
    }
}

// The exact curve drawn again at another size (a phone, a tablet, a scaled
// desktop) follows the parabola: in every column the middle of its stroke
// lies within a pixel of s(t) at that size, once the stroke's constant
// offset (where a pen's box stands) is taken away. Chords between the small
// picture's pixels instead made bumps of up to twice that.
TEST_F(DistanceGraphTest, ExactCurveFollowsTheParabolaAtOtherSizes) {
    const Pixel navy = ToPixel(clNavy);
    for (TGraphKind graph : {gkFromRest, gkInitialVelocity}) {
        const double v1 = graph == gkFromRest ? 0.0 : 0.25; // in v₂
        for (double scale : {1.153, 1.5, 2.5}) {
            SCOPED_TRACE(std::string(graph == gkFromRest ? "main" : "second") + " at " +
                         std::to_string(scale));
            PictureRecording recording(raster.Width(), raster.Height());
            canvas.OnDraw = [&](const DrawCommand& c) { recording.Add(c); };
            DrawDistanceGraph(canvas, graph, 1, skRight);
            canvas.OnDraw = nullptr;
            const Raster big = ScaledPicture(recording, raster, scale, EmbeddedFace());
            const int stroke = static_cast<int>(std::lround(2 * scale));
            std::vector<double> offsets;
            // Inside the plot, clear of the axis and of the dashed line at t.
            for (int x = static_cast<int>(std::ceil((kX0 + 10) * scale));
                 x < static_cast<int>((kX0 + kDistancePlotWidth - 10) * scale); ++x) {
                // The curve is the lowest run of navy in the column.
                int bottom = big.Height() - 1;
                while (bottom >= 0 && big.At(x, bottom) != navy) {
                    --bottom;
                }
                ASSERT_GE(bottom, 0) << "no curve in column " << x;
                int top = bottom;
                while (top > 0 && big.At(x, top - 1) == navy) {
                    --top;
                }
                if (bottom - top + 1 > 2 * stroke) {
                    continue; // where it meets a dashed line of the same colour
                }
                const double t = ((x + 0.5) / scale - kX0) / kDistancePlotWidth;
                const double s = v1 * t + (1 - v1) * t * t / 2;
                const double row = kY0 - kDistancePlotHeight * s;
                offsets.push_back((top + bottom + 1) / 2.0 - row * scale);
            }
            ASSERT_GT(offsets.size(), static_cast<std::size_t>(300 * scale));
            double mean = 0;
            for (double d : offsets) {
                mean += d / static_cast<double>(offsets.size());
            }
            for (double d : offsets) {
                EXPECT_LE(std::abs(d - mean), 1.0);
            }
        }
    }
}

TEST_F(DistanceGraphTest, RedrawingReplacesThePicture) {
    DrawDistanceGraph(canvas, gkInitialVelocity, 1, skRight);
    DrawDistanceGraph(canvas, gkFromRest, 12, skLeft);
    Raster fresh(kDistanceGraphWidth, kDistanceGraphHeight, ToPixel(clWhite));
    TCanvas freshCanvas(fresh, EmbeddedFace());
    DrawDistanceGraph(freshCanvas, gkFromRest, 12, skLeft);
    EXPECT_TRUE(raster == fresh);
    EXPECT_EQ(raster.At(kDistanceGraphWidth - 1, 0), ToPixel(clCream));
}

} // namespace
} // namespace velmora
