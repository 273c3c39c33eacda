#include "graph.h"

#include <extended.h>

namespace velmora {

void DrawGraphFrame(TCanvas& canvas, const TRect& client) {
    canvas.Brush.Color = clCream;
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = 1;
    canvas.Pen.Style = psSolid;
    canvas.FillRect(client);
    canvas.MoveTo(40, 25);
    canvas.LineTo(40, 430);
    canvas.LineTo(935, 430);
    canvas.Pen.Style = psDash;
    canvas.Pen.Color = clNavy;
    canvas.MoveTo(35, 30);
    canvas.LineTo(935, 30);
    canvas.MoveTo(930, 25);
    canvas.LineTo(930, 435);
}

void StepCorners(std::int32_t i, std::int32_t n, double dx, double dy, int base, std::int32_t& x1,
                 std::int32_t& y1, std::int32_t& x2) {
    x1 = Floor(Extended(i - 1) * dx + 40);
    y1 = Floor(base - Extended(i) * dy);
    x2 = Floor(Extended(i) * dx + 40);
    if (i == n) {
        y1 = 30;
        x2 = 930;
    }
}

void DrawOneStepFormula(TCanvas& canvas) {
    canvas.Font.Color = clRed;
    canvas.Brush.Color = clSkyBlue;
    canvas.Pen.Style = psSolid;
    canvas.Font.Height = 38;
    canvas.TextOut(410, 130, "s =");
    canvas.TextOut(460, 130, "v");
    canvas.TextOut(485, 130, "t");
    canvas.Brush.Color = clRed;
    canvas.Pen.Color = clRed;
    canvas.Pen.Width = 2;
    canvas.Ellipse(479, 147, 482, 150);
}

} // namespace velmora
