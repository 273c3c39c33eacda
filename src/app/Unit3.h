// The second window: motion with a non-zero initial velocity. Its graph is
// the trapezium of a base rectangle (v1, row 330) with the triangle up to
// (930, 30) on top; the steps stand on the base rectangle.
#pragma once

#include "graph.h"

#include <controls.h>
#include <cstdint>
#include <form.h>

namespace velmora {

class TForm3 : public TForm {
public:
    TForm3();
    const char* ClassName() const override { return "TForm3"; }

    TBitBtn* BitBtn2 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
    TLabel* Label2 = nullptr;
    TScrollBar* ScrollBar1 = nullptr;
    TLabel* Label1 = nullptr;
    TImage* Image1 = nullptr;
    TButton* Button1 = nullptr;

    void BitBtn2Click(TObject* Sender);
    void BitBtn1Click(TObject* Sender);
    void ScrollBar1Change(TObject* Sender);
    void kresba();
    void kresba2();
    void FormActivate(TObject* Sender);
    void vzorec();
    void vzorec1();
    void Button1Click(TObject* Sender);
};

// The second window's module state, separate from the main window's.
namespace Unit3 {
extern TForm3* Form3;
extern std::int32_t n;  // step count
extern double dx;       // width of one step, in pixels
extern double dy;       // rise of one step, in pixels
extern std::int32_t i;  // the step being drawn
extern std::int32_t x1; // its left edge
extern std::int32_t x2; // its right edge
extern std::int32_t y1; // its top edge
extern TSumKind sum;    // what the slices show; skRight, the staircase, by default
} // namespace Unit3

} // namespace velmora
