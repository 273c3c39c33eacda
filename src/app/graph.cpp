/*
 * Draws the parts of the graph common to both windows at fixed pixel positions, and puts the
 * picture into words for screen readers. The canvas keeps the pen, brush and font set here, so
 * drawing that follows must set its own.
 */
#include "graph.h"

#include <translate.h>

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

void DrawOneStepFormula(TCanvas& canvas) {
    canvas.Font.Color = clRed;
    canvas.Brush.Color = clSkyBlue;
    // The frame leaves the pen dashed, so it is made solid again for the dot.
    canvas.Pen.Style = psSolid;
    canvas.Font.Height = 38;
    canvas.TextOut(410, 130, "s =");
    canvas.TextOut(460, 130, "v");
    canvas.TextOut(485, 130, "t");
    // The brush turns red only after the letters, whose background is sky blue; here it fills the
    // small dot between v and t.
    canvas.Brush.Color = clRed;
    canvas.Pen.Color = clRed;
    canvas.Pen.Width = 2;
    canvas.Ellipse(479, 147, 482, 150);
}

std::string PictureName(TGraphKind graph) {
    return graph == gkFromRest
               ? Translate("Graph", "Graf rychlosti")
               : Translate("Graph", "Graf rychlosti s nenulovou počáteční rychlostí");
}

std::string DescribePicture(TGraphKind graph, std::int32_t n, TSumKind sum, TShownFormula formula) {
    std::string text =
        PictureName(graph) + ": " + Translate("Graph", "%n schod|%n schody|%n schodů", n);
    // A kind whose row has no description adds nothing to the text.
    if (const TShownText described = SumKindRow(sum).described; described.source) {
        text += ", " + Translated(described);
    }
    // The formulas are the picture's letters, the same in every language.
    switch (formula) {
    case sfNone:
        break;
    case sfOneStep:
        text += "; " + Translate("Graph", "vzorec") + " s = v t";
        break;
    case sfArea:
        text += "; " + Translate("Graph", "vzorec") +
                (graph == gkFromRest ? " s = ½ v_max t" : " s = ½ (v₂ − v₁) t + v₁ t");
        break;
    }
    return text;
}

} // namespace velmora
