/*
 * Gives both windows one interface, reading count and sum from the module of the window that
 * graph_ names. Changes go through the form's own scroll bar, button and drawing methods.
 */
#include "picture_window.h"

#include <translate.h>

namespace velmora {

PictureWindow::PictureWindow(TForm2& form)
    : graph_(gkFromRest), form_(form), image_(*form.Image1), steps_(*form.ScrollBar1),
      formula_(*form.Button1), main_(&form) {}

PictureWindow::PictureWindow(TForm3& form)
    : graph_(gkInitialVelocity), form_(form), image_(*form.Image1), steps_(*form.ScrollBar1),
      formula_(*form.Button1), second_(&form) {}

TShownPicture PictureWindow::Shown() const {
    return graph_ == gkFromRest ? TShownPicture{graph_, Unit2::n, Unit2::sum, FormulaShown(graph_)}
                                : TShownPicture{graph_, Unit3::n, Unit3::sum, FormulaShown(graph_)};
}

void PictureWindow::SetCount(std::int32_t n) {
    steps_.SetPosition(n);
}

void PictureWindow::SetSum(TSumKind kind) {
    (graph_ == gkFromRest ? Unit2::sum : Unit3::sum) = kind;
    // A count below 1 marks a window that has drawn nothing yet; the stored kind then waits for
    // its first picture.
    if (Shown().n >= 1) {
        Redraw();
    }
}

void PictureWindow::SetFormula(bool shown) {
    if (shown) {
        formula_.Click();
    } else {
        Redraw();
    }
}

void PictureWindow::Reword() {
    image_.SetAccessibleName(PictureName(graph_));
    steps_.SetAccessibleName(graph_ == gkFromRest ? Translate("TForm2", "Počet schodů")
                                                  : Translate("TForm3", "Počet schodů"));
    // The description is renewed only once a picture exists, while the names are set in either
    // case.
    const TShownPicture shown = Shown();
    if (shown.n >= 1) {
        image_.SetAccessibleDescription(DescribePicture(graph_, shown.n, shown.sum, shown.formula));
    }
}

void PictureWindow::Repaint() {
    // The state is copied before Redraw, so the test below uses the formula that stood before the
    // drawing; clicking the button then writes it again.
    const TShownPicture shown = Shown();
    if (shown.n < 1) {
        return;
    }
    Redraw();
    if (shown.formula != sfNone) {
        formula_.Click();
    }
}

// As the windows draw it: the frame, then the slices.
void PictureWindow::Redraw() {
    // Each constructor sets just one of the two pointers, so second_ is valid whenever main_ is
    // null.
    if (main_ != nullptr) {
        main_->kresba();
        main_->kresba2();
    } else {
        second_->kresba();
        second_->kresba2();
    }
}

} // namespace velmora
