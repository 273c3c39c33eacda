// Drives the program's real windows in-process, as a user would.
#pragma once

#include <QLabel>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <Unit2.h>
#include <Unit3.h>
#include <application.h>
#include <extras/lesson_extras.h>
#include <functional>
#include <qt_native.h>
#include <startup.h>

namespace velmora::testing {

// Runs `action` from the event loop, once the current one has been handed
// back to it (inside a modal showing, if one is running by then).
inline void Later(std::function<void()> action) {
    QTimer::singleShot(0, qApp, std::move(action));
}

// The text a label shows.
inline QString Caption(TLabel* label) {
    return static_cast<QLabel*>(QtWidget(*label))->text();
}

// Runs `checks` inside the modal showing of `form` that is about to start.
// Checks that pass end the showing themselves. A failed check returns from
// `checks` early, with the showing still running and no end asked for, so
// it is closed here and the test fails at once instead of waiting for ever.
inline void InsideModal(TForm* form, std::function<void()> checks) {
    Later([form, checks] {
        checks();
        if (form->Modal() && form->ModalResult() == mrNone) {
            form->Close();
        }
    });
}

// A mouse click as the window system delivers it: blocked while another
// window is modal.
inline void UserClick(TControl* control) {
    QWindow* window = QtWindow(control->Owner())->windowHandle();
    QTest::mouseClick(window, Qt::LeftButton, {}, QtWidget(*control)->geometry().center());
}

inline void UserKey(TForm* form, Qt::Key key) {
    QTest::keyClick(QtWindow(*form)->windowHandle(), key);
}

// The start of the program's event loop: the main window shown and
// activated, as TApplication::Run does before it handles events.
inline bool Start() {
    Unit2::Form2->ShowAndActivate();
    return QTest::qWaitForWindowExposed(QtWindow(*Unit2::Form2));
}

// The lesson's extras on the windows of RunTests, for the tests of the
// picture's menu.
inline LessonExtras* Extras = nullptr;

// main()'s start-up, with the rest created before the tests run instead of
// from the event loop: the application, both windows, then the lesson's
// extras.
inline int RunTests(QObject* tests, int argc, char** argv) {
    TApplication application(argc, argv);
    application.OnException = [](const std::string& message) {
        qFatal("exception box: %s", message.c_str());
    };
    Startup startup;
    Extras = &startup.CreateTheRest();
    return QTest::qExec(tests, argc, argv);
}

} // namespace velmora::testing
