/*
 * Draws the velocity graph of motion from rest as n slices on Image1 and, on request, lays a
 * distance formula over it. Handlers set the shared n first, then call kresba for the frame and
 * kresba2 for the slices, which must lie on top. The formulas are painted straight onto the
 * picture already there, so they rely on n still being the count last drawn.
 */
#include "Unit2.h"

#include "Unit3.h"
#include "graph.h"
#include "picture_shown.h"

#include <application.h>
#include <extended.h>
#include <string>
#include <translate.h>

extern const unsigned char velmora_form_TFORM2[];
extern const std::size_t velmora_form_TFORM2_size;

namespace velmora {

namespace Unit2 {
TForm2* Form2 = nullptr;
std::int32_t n = 0;
double dx = 0;
double dy = 0;
std::int32_t i = 0;
std::int32_t x1 = 0;
std::int32_t x2 = 0;
std::int32_t y1 = 0;
TSumKind sum = skRight;
} // namespace Unit2

using namespace Unit2;

// The component pointers start null, so names are bound first, Load runs next, and only then are
// ScrollBar1 and Image1 dereferenced.
TForm2::TForm2() {
    Field("BitBtn1", BitBtn1);
    Field("BitBtn2", BitBtn2);
    Field("Image1", Image1);
    Field("ScrollBar1", ScrollBar1);
    Field("Label1", Label1);
    Field("Label2", Label2);
    Field("Button1", Button1);
    Method("BitBtn2Click", &TForm2::BitBtn2Click);
    Method("BitBtn1Click", &TForm2::BitBtn1Click);
    Method("ScrollBar1Change", &TForm2::ScrollBar1Change);
    Method("Button1Click", &TForm2::Button1Click);
    Method("FormActivate", &TForm2::FormActivate);
    Load("TFORM2", {reinterpret_cast<const char*>(velmora_form_TFORM2), velmora_form_TFORM2_size});
    ScrollBar1->SetAccessibleName(Translate("TForm2", "Počet schodů"));
    Image1->SetAccessibleName(PictureName(gkFromRest));
}

// Back to one step, then the non-zero initial velocity window over this one.
void TForm2::BitBtn2Click(TObject*) {
    ScrollBar1->SetPosition(1);
    // Set here as well as on the bar, so the redraw does not depend on the bar reporting a change,
    // for instance when it already stands at 1.
    n = 1;
    Label1->SetCaption("1");
    kresba();
    kresba2();
    Unit3::Form3->ShowModal();
}

void TForm2::BitBtn1Click(TObject*) {
    Application->Terminate();
}

void TForm2::kresba() {
    TCanvas& canvas = *Image1->Canvas();
    DrawGraphFrame(canvas, {0, 0, Image1->Width(), Image1->Height()});
    // Set on each redraw, because vzorec leaves the same canvas with a red font.
    canvas.Font.Color = clBlue;
    canvas.Font.Height = 30;
    canvas.TextOut(8, 19, "v");
    canvas.Font.Height = 20;
    canvas.TextOut(925, 432, "t");
    canvas.Font.Height = 14;
    canvas.TextOut(18, 32, "max");
}

void TForm2::ScrollBar1Change(TObject*) {
    n = ScrollBar1->Position();
    Label1->SetCaption(std::to_string(n));
    kresba();
    kresba2();
}

// The staircase: n steps standing on the time axis, each as high as the
// velocity at the end of its time slice.
void TForm2::kresba2() {
    TCanvas& canvas = *Image1->Canvas();
    // Needs n of at least 1. With n = 4 a step is 222.5 wide and 100 high; the doubles keep the
    // half pixel.
    dx = ToDouble(Extended(890) / n);
    dy = ToDouble(Extended(400) / n);
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = 1;
    canvas.Pen.Style = psSolid;
    canvas.Brush.Color = clSkyBlue;
    for (i = 1; i <= n; ++i) {
        DrawSlice(canvas, sum, i, n, dx, dy, 430, x1, y1, x2);
    }
    // Each drawing ends by stating what the canvas now holds, here no formula, so that the
    // description and the picture's subscribers agree with it.
    Image1->SetAccessibleDescription(DescribePicture(gkFromRest, n, sum, sfNone));
    PictureShown({gkFromRest, n, sum, sfNone});
}

// s = ½ v_max t over the staircase.
void TForm2::vzorec() {
    TCanvas& canvas = *Image1->Canvas();
    canvas.Font.Color = clRed;
    canvas.Brush.Color = clCream;
    canvas.Font.Height = 30;
    canvas.TextOut(410, 130, "s =");
    canvas.TextOut(450, 115, "1");
    canvas.TextOut(450, 145, "2");
    canvas.TextOut(470, 130, "v");
    canvas.TextOut(495, 130, "t");
    canvas.Font.Height = 12;
    canvas.TextOut(478, 150, "max");
    canvas.Pen.Color = clRed;
    canvas.Pen.Width = 2;
    canvas.Pen.Style = psSolid;
    // The fraction bar between 1 and 2; the flat ellipse after it is the multiplication dot
    // between v and t.
    canvas.MoveTo(449, 144);
    canvas.LineTo(462, 144);
    canvas.Ellipse(487, 147, 490, 148);
    Image1->SetAccessibleDescription(DescribePicture(gkFromRest, n, sum, sfArea));
    PictureShown({gkFromRest, n, sum, sfArea});
}

void TForm2::vzorec1() {
    DrawOneStepFormula(*Image1->Canvas());
    Image1->SetAccessibleDescription(DescribePicture(gkFromRest, n, sum, sfOneStep));
    PictureShown({gkFromRest, n, sum, sfOneStep});
}

void TForm2::Button1Click(TObject*) {
    if (n == 1) {
        vzorec1();
    } else {
        vzorec();
    }
}

// Runs once, as the window first appears: the one-step picture.
void TForm2::FormActivate(TObject*) {
    ScrollBar1->SetPosition(1);
    // The module's n starts at 0, which kresba2 cannot divide by, so it is set before the first
    // drawing.
    n = 1;
    Label1->SetCaption(std::to_string(n));
    kresba();
    kresba2();
}

} // namespace velmora
