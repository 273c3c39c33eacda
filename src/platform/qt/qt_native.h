// The Qt widgets behind forms and controls, for the Qt backend's own sources
// and for tests that click at computed points. Private to the backend.
#pragma once

#include "backend.h"
#include "controls.h"
#include "form.h"

#include <QAccessible>
#include <QEventLoop>
#include <QWidget>

class QScrollBar;

namespace velmora {

// The top-level window of a form: its caption's close button, Alt+F4 and the
// window menu's close all go through TForm::Close. Known by its form while
// it lives.
class FormWindow : public QWidget {
public:
    explicit FormWindow(TForm& form);
    ~FormWindow() override;
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;
    void closeEvent(QCloseEvent* event) override;
    // Esc that the focused control left reaches the form's cancel button.
    void keyPressEvent(QKeyEvent* event) override;

    TForm& form;
    QEventLoop* modalLoop = nullptr;
};

// The window of a form, the widget of a control, while their peers live.
QWidget* QtWindow(const TForm& form);
QWidget* QtWidget(const TControl& control);
QScrollBar* QtScrollBar(const TScrollBar& bar);

// The role a screen reader is told for `widget`, where Qt infers none from
// a plain QWidget (a form's window is a frame, the picture an image).
void SetAccessibleRole(QWidget& widget, QAccessible::Role role);

} // namespace velmora
