// One window's picture as what follows it from outside (the lesson's
// extras) sees it, and the few changes they make to it, each made as the
// window's own controls make it: the step count through its scroll bar, the
// kind of sum, the formula through its button. The window's state stays its
// module's (Unit2, Unit3); nothing else refers to it.
#pragma once

#include "Unit2.h"
#include "Unit3.h"
#include "graph.h"
#include "picture_shown.h"

#include <controls.h>
#include <cstdint>
#include <form.h>

namespace velmora {

class PictureWindow {
public:
    explicit PictureWindow(TForm2& form);
    explicit PictureWindow(TForm3& form);

    TGraphKind Graph() const { return graph_; }
    TForm& Form() const { return form_; }
    TImage& Image() const { return image_; }
    TScrollBar& Steps() const { return steps_; }
    // The button that writes the formula, which a task disables while the
    // formula would give its answer away.
    TButton& FormulaButton() const { return formula_; }

    // What the window shows: its step count and kind of sum, and the
    // formula its last picture had.
    TShownPicture Shown() const;

    // The step count set on the scroll bar, as a user sets it: the picture
    // is drawn anew if it changed.
    void SetCount(std::int32_t n);
    // The kind of sum, drawn at once: the picture anew, without the
    // formula. A window that has drawn none yet shows it in its first.
    void SetSum(TSumKind kind);
    // The formula written over the picture, as its button writes it, or
    // the picture drawn anew without it.
    void SetFormula(bool shown);
    // The words the window's code sets, its picture's name and description
    // and its scroll bar's name, anew in the language shown now.
    void Reword();
    // The picture drawn anew as it stands, formula included, in the colour
    // profile now chosen; nothing for a window that has drawn none yet.
    void Repaint();

private:
    void Redraw();

    TGraphKind graph_;
    TForm& form_;
    TImage& image_;
    TScrollBar& steps_;
    TButton& formula_;
    TForm2* main_ = nullptr; // the window itself, as one of the two
    TForm3* second_ = nullptr;
};

} // namespace velmora
