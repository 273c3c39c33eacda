#include "Unit3.h"

#include "graph.h"
#include "picture_shown.h"

#include <application.h>
#include <extended.h>
#include <string>
#include <translate.h>

extern const unsigned char velmora_form_TFORM3[];
extern const std::size_t velmora_form_TFORM3_size;

namespace velmora {

namespace Unit3 {
TForm3* Form3 = nullptr;
std::int32_t n = 0;
double dx = 0;
double dy = 0;
std::int32_t i = 0;
std::int32_t x1 = 0;
std::int32_t x2 = 0;
std::int32_t y1 = 0;
TSumKind sum = skRight;
} // namespace Unit3

using namespace Unit3;

TForm3::TForm3() {
    Field("BitBtn2", BitBtn2);
    Field("BitBtn1", BitBtn1);
    Field("Label2", Label2);
    Field("ScrollBar1", ScrollBar1);
    Field("Label1", Label1);
    Field("Image1", Image1);
    Field("Button1", Button1);
    Method("BitBtn2Click", &TForm3::BitBtn2Click);
    Method("BitBtn1Click", &TForm3::BitBtn1Click);
    Method("ScrollBar1Change", &TForm3::ScrollBar1Change);
    Method("FormActivate", &TForm3::FormActivate);
    Method("Button1Click", &TForm3::Button1Click);
    Load("TFORM3", {reinterpret_cast<const char*>(velmora_form_TFORM3), velmora_form_TFORM3_size});
    ScrollBar1->SetAccessibleName(Translate("TForm3", "Počet schodů"));
    Image1->SetAccessibleName(PictureName(gkInitialVelocity));
}

// Back to the main window: for a modal showing, closing only ends it.
void TForm3::BitBtn2Click(TObject*) {
    Form3->Close();
}

// The click has already copied the abort result, so the modal showing ends
// first and then the main loop takes the termination.
void TForm3::BitBtn1Click(TObject*) {
    Application->Terminate();
}

void TForm3::ScrollBar1Change(TObject*) {
    n = ScrollBar1->Position();
    Label1->SetCaption(std::to_string(n));
    kresba();
    kresba2();
}

void TForm3::kresba() {
    TCanvas& canvas = *Image1->Canvas();
    DrawGraphFrame(canvas, {0, 0, Image1->Width(), Image1->Height()});
    canvas.Font.Color = clBlue;
    canvas.Font.Height = 30;
    canvas.TextOut(20, 19, "v");
    canvas.TextOut(20, 320, "v");
    canvas.Font.Height = 20;
    canvas.TextOut(925, 432, "t");
    canvas.Font.Height = 10;
    canvas.TextOut(30, 35, "2");
    canvas.TextOut(30, 336, "1");
}

// The base rectangle of the initial velocity, then n steps standing on it.
void TForm3::kresba2() {
    TCanvas& canvas = *Image1->Canvas();
    dx = ToDouble(Extended(890) / n);
    dy = ToDouble(Extended(300) / n);
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = 1;
    canvas.Pen.Style = psSolid;
    canvas.Brush.Color = clSkyBlue;
    canvas.Rectangle(40, 329, 931, 431);
    for (i = 1; i <= n; ++i) {
        DrawSlice(canvas, sum, i, n, dx, dy, 330, x1, y1, x2);
    }
    Image1->SetAccessibleDescription(DescribePicture(gkInitialVelocity, n, sum, sfNone));
    PictureShown({gkInitialVelocity, n, sum, sfNone});
}

// Runs each time the window opens: back to one step.
void TForm3::FormActivate(TObject*) {
    ScrollBar1->SetPosition(1);
    n = 1;
    Label1->SetCaption("1");
    kresba();
    kresba2();
}

// s = ½ (v₂ − v₁) t + v₁ t. Later texts paint their cream boxes over earlier
// ones, so the order of the texts decides which glyph edges stay visible.
void TForm3::vzorec() {
    TCanvas& canvas = *Image1->Canvas();
    canvas.Brush.Color = clCream;
    canvas.Font.Color = clRed;
    canvas.Font.Height = 30;
    canvas.TextOut(330, 90, "s =");
    canvas.TextOut(370, 75, "1");
    canvas.TextOut(370, 105, "2");
    canvas.TextOut(390, 90, "(v");
    canvas.TextOut(441, 90, ")");
    canvas.TextOut(427, 90, "v");
    canvas.TextOut(480, 90, "v");
    canvas.TextOut(457, 90, "t");
    canvas.TextOut(499, 90, "t");
    canvas.Font.Height = 12;
    canvas.TextOut(406, 110, "2");
    canvas.TextOut(436, 110, "1");
    canvas.TextOut(489, 110, "1");
    canvas.Pen.Color = clRed;
    canvas.Pen.Width = 2;
    canvas.Pen.Style = psSolid;
    canvas.MoveTo(369, 104);
    canvas.LineTo(382, 104);
    canvas.MoveTo(413, 104);
    canvas.LineTo(423, 104);
    canvas.MoveTo(465, 104);
    canvas.LineTo(475, 104);
    canvas.MoveTo(471, 99);
    canvas.LineTo(471, 109);
    canvas.Ellipse(450, 104, 453, 105);
    canvas.Ellipse(494, 104, 497, 105);
    Image1->SetAccessibleDescription(DescribePicture(gkInitialVelocity, n, sum, sfArea));
    PictureShown({gkInitialVelocity, n, sum, sfArea});
}

void TForm3::vzorec1() {
    DrawOneStepFormula(*Image1->Canvas());
    Image1->SetAccessibleDescription(DescribePicture(gkInitialVelocity, n, sum, sfOneStep));
    PictureShown({gkInitialVelocity, n, sum, sfOneStep});
}

void TForm3::Button1Click(TObject*) {
    if (n == 1) {
        vzorec1();
    } else {
        vzorec();
    }
}

} // namespace velmora
