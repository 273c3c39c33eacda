// The Qt widgets behind forms and controls, for the Qt backend's own sources
// and for tests that click at computed points. Private to the backend.
#pragma once

#include "backend.h"
#include "controls.h"
#include "form.h"

#include <QEventLoop>
#include <QWidget>

class QScrollBar;

namespace velmora {

// The top-level window of a form: its caption's close button, Alt+F4 and the
// window menu's close all go through TForm::Close.
class FormWindow : public QWidget {
public:
    explicit FormWindow(TForm& form);
    void closeEvent(QCloseEvent* event) override;

    TForm& form;
    QEventLoop* modalLoop = nullptr;
};

// The peers keep their widgets where the rest of the backend finds them.
class QtFormPeerBase : public backend::FormPeer {
public:
    FormWindow* window = nullptr;
};
class QtControlPeerBase : public backend::ControlPeer {
public:
    QWidget* widget = nullptr; // owned by the form's window
};

inline QWidget* QtWindow(const TForm& form) {
    return static_cast<QtFormPeerBase&>(backend::PeerOf(form)).window;
}
inline QWidget* QtWidget(const TControl& control) {
    return static_cast<QtControlPeerBase&>(backend::PeerOf(control)).widget;
}
QScrollBar* QtScrollBar(const TScrollBar& bar);

} // namespace velmora
