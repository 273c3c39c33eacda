// The main window: motion from rest. Its graph is the triangle under the
// velocity line from (40, 430) to (930, 30), filled with n steps.
#pragma once

#include "graph.h"

#include <controls.h>
#include <cstdint>
#include <form.h>

namespace velmora {

class TForm2 : public TForm {
public:
    TForm2();
    const char* ClassName() const override { return "TForm2"; }

    TBitBtn* BitBtn1 = nullptr;
    TBitBtn* BitBtn2 = nullptr;
    TImage* Image1 = nullptr;
    TScrollBar* ScrollBar1 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TButton* Button1 = nullptr;

    void BitBtn2Click(TObject* Sender);
    void BitBtn1Click(TObject* Sender);
    void kresba();
    void ScrollBar1Change(TObject* Sender);
    void kresba2();
    void vzorec();
    void vzorec1();
    void Button1Click(TObject* Sender);
    void FormActivate(TObject* Sender);
};

// The main window's module state.
namespace Unit2 {
extern TForm2* Form2;
extern std::int32_t n;  // step count
extern double dx;       // width of one step, in pixels
extern double dy;       // rise of one step, in pixels
extern std::int32_t i;  // the step being drawn
extern std::int32_t x1; // its left edge
extern std::int32_t x2; // its right edge
extern std::int32_t y1; // its top edge
extern TSumKind sum;    // what the slices show; skRight, the staircase, by default
} // namespace Unit2

} // namespace velmora
