// The Qt widgets behind forms and controls, for code that works on the Qt
// backend directly: its own sources, tests that click at computed points.
#pragma once

#include "controls.h"
#include "form.h"

#include <QEventLoop>
#include <QWidget>

class QScrollBar;

namespace velmora {

// The top-level window of a form: its caption's close button, Alt+F4 and the
// window menu's close all go through TForm::Close.
struct TForm::Native : QWidget {
    explicit Native(TForm& form);
    void closeEvent(QCloseEvent* event) override;

    TForm& form;
    QEventLoop* modalLoop = nullptr;
};

struct TControl::Native {
    QWidget* widget; // owned by the form's window
};

inline QWidget* QtWindow(const TForm& form) {
    return &form.GetNative();
}
inline QWidget* QtWidget(const TControl& control) {
    return control.GetNative().widget;
}
QScrollBar* QtScrollBar(const TScrollBar& bar);

} // namespace velmora
