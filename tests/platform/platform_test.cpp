// The form framework on real widgets (offscreen platform): the contract's
// table that every backend runs (contract_cases.h), then what only real
// widgets show: palettes, geometry, focus, input as the window system
// delivers it, and the loops that wait for it.
#include "contract_cases.h"
#include "test_form.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <application.h>
#include <memory>
#include <qt_native.h>
#include <string>

using namespace velmora;

namespace {

// Queues an action for the next turn of an event loop. Tests call it before a call that blocks,
// such as ShowModal or Run, whose own loop then carries the action out. What the action captures
// by reference must live until then.
void Later(std::function<void()> action) {
    QTimer::singleShot(0, qApp, std::move(action));
}

// A point inside the arrow button at either end, halfway down the bar. Both are the third pixel
// from their end: on a bar 200 wide, x is 2 or 197.
QPoint ArrowPoint(QScrollBar* bar, bool right) {
    const int y = bar->height() / 2;
    return right ? QPoint(bar->width() - 3, y) : QPoint(2, y);
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot of the same name with
// _data. The forms are made anew in each test, but the Application is the one from main, shared by
// them all.
class PlatformTest : public QObject {
    Q_OBJECT

private slots:
    // The pattern "." fits any message that is not empty. Qt Test forgets the pattern when a test
    // function ends, so it is set before each one.
    void init() { QTest::failOnWarning(QRegularExpression(".")); } // a Qt warning fails

    // A row carries its index in kCases, not its place among the Qt rows: if cases 0 and 2 have
    // the kQt bit, the rows carry 0 and 2. contractHolds can then look the case up directly.
    void contractHolds_data() {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < std::size(contract::kCases); ++i) {
            if (contract::kCases[i].backends & contract::kQt) {
                QTest::newRow(contract::kCases[i].name) << static_cast<int>(i);
            }
        }
    }
    void contractHolds() {
        QFETCH(int, index);
        contract::Findings findings;
        contract::kCases[index].run(findings);
        QVERIFY2(findings.Held(), findings.Text().c_str());
    }

    // The form is not shown here, so colours and geometry must be in place once the constructor is
    // done, and constructing must not show the window.
    void definitionReachesTheWidgets() {
        TTestForm form;
        QCOMPARE(QtWindow(form)->palette().color(QPalette::Window), QColor(255, 251, 240));
        QCOMPARE(QtWidget(*form.Button1)->geometry(), QRect(90, 200, 75, 25));
        QCOMPARE(QtWidget(*form.Image1)->geometry(), QRect(0, 24, 200, 100));
        QVERIFY(!QtWindow(form)->isVisible());
    }

    // The count must be 0 after construction and 1 after showing.
    void activationRunsEachTimeTheFormIsShown() {
        TTestForm form;
        QCOMPARE(form.activations, 0);
        form.ShowAndActivate();
        QCOMPARE(form.activations, 1);
        QVERIFY(form.Visible());
        QtWindow(form)->activateWindow();
        // Lets the activation just asked for arrive; without this the next check could pass merely
        // because nothing had happened yet.
        QCoreApplication::processEvents();
        QCOMPARE(form.activations, 1); // focus alone does not activate
    }

    // Walks the whole ring: BitBtn1, Button1, ScrollBar1, Button2 and back to BitBtn1, then one
    // step backwards over the same seam.
    void firstControlInTabOrderHasTheFocusAndTabWraps() {
        TTestForm form;
        form.ShowAndActivate();
        QVERIFY(QTest::qWaitForWindowActive(QtWindow(form)));
        // Focus may come with events after the window is active, hence the waiting compare. The
        // later ones need no wait, as keyClick delivers its key before it returns.
        QTRY_COMPARE(QApplication::focusWidget(), QtWidget(*form.BitBtn1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), QtWidget(*form.Button1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), QtWidget(*form.ScrollBar1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), QtWidget(*form.Button2));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), QtWidget(*form.BitBtn1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), QtWidget(*form.Button2));
    }

    // Return and Enter are two keys to Qt, the main one and the keypad's, so each is tried, and
    // each press must give exactly one click.
    void enterAndSpaceClickTheFocusedButtonAndEscDoesNothing() {
        TTestForm form;
        form.ShowAndActivate();
        QVERIFY(QTest::qWaitForWindowActive(QtWindow(form)));
        QTRY_COMPARE(QApplication::focusWidget(), QtWidget(*form.BitBtn1));
        QTest::keyClick(QtWidget(*form.BitBtn1), Qt::Key_Return);
        QCOMPARE(form.bitBtnClicks, 1);
        QTest::keyClick(QtWidget(*form.BitBtn1), Qt::Key_Enter);
        QCOMPARE(form.bitBtnClicks, 2);
        QTest::keyClick(QtWidget(*form.BitBtn1), Qt::Key_Space);
        QCOMPARE(form.bitBtnClicks, 3);
        // Escape goes to the button and to the window, since either could act on it; a QDialog,
        // for one, hides on Escape by default.
        QTest::keyClick(QtWidget(*form.BitBtn1), Qt::Key_Escape);
        QTest::keyClick(QtWindow(form), Qt::Key_Escape);
        QCOMPARE(form.bitBtnClicks, 3);
        QVERIFY(form.Visible());
        // The keys must have reached the focused button alone.
        QCOMPARE(form.button1Clicks, 0);
    }

    void abortKindGivesTheButtonItsGlyph() {
        TTestForm form;
        auto* button = static_cast<QPushButton*>(QtWidget(*form.BitBtn1));
        QVERIFY(!button->icon().isNull());
        QCOMPARE(button->iconSize(), QSize(18, 18));
        // In a QDialog a default button is clicked by Return pressed elsewhere; the glyph's kind
        // must not bring that along.
        QVERIFY(!button->isDefault());
    }

    // The corner stays at 300, 200, while the size is compared with what the label itself reports,
    // so control and widget must agree after the caption has changed.
    void labelCaptionReachesItsWidget() {
        TTestForm form;
        form.Label1->SetCaption("200");
        QCOMPARE(static_cast<QLabel*>(QtWidget(*form.Label1))->text(), QString("200"));
        QCOMPARE(QtWidget(*form.Label1)->geometry(),
                 QRect(300, 200, form.Label1->Width(), form.Label1->Height()));
    }

    // The bar starts at 1 and runs to 200. Arrow, track and page keys each move it by one, so the
    // expected positions run 2, 3, 2, 3, 2, 3 before End.
    void scrollBarMovesByOneForArrowsTrackAndKeys() {
        TTestForm form;
        form.ShowAndActivate();
        QVERIFY(QTest::qWaitForWindowExposed(QtWindow(form)));
        QScrollBar* bar = QtScrollBar(*form.ScrollBar1);
        QTest::mouseClick(bar, Qt::LeftButton, {}, ArrowPoint(bar, true));
        QCOMPARE(form.ScrollBar1->Position(), 2);
        QCOMPARE(form.changes, 1);
        // Three quarters along is track, as the thumb is still near the left end at 2 of 200. A
        // click there is a page step, which must be one as well.
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() * 3 / 4, bar->height() / 2));
        QCOMPARE(form.ScrollBar1->Position(), 3);
        QCOMPARE(form.changes, 2);
        QTest::mouseClick(bar, Qt::LeftButton, {}, ArrowPoint(bar, false));
        QCOMPARE(form.ScrollBar1->Position(), 2);
        bar->setFocus();
        QTest::keyClick(bar, Qt::Key_Right);
        QCOMPARE(form.ScrollBar1->Position(), 3);
        QTest::keyClick(bar, Qt::Key_Left);
        QCOMPARE(form.ScrollBar1->Position(), 2);
        QTest::keyClick(bar, Qt::Key_PageDown);
        QCOMPARE(form.ScrollBar1->Position(), 3);
        QTest::keyClick(bar, Qt::Key_End);
        QCOMPARE(form.ScrollBar1->Position(), 200);
        // Counted from here, Right at the end adds nothing, and PageUp (to 199) and Home (to 1)
        // add one each, hence before + 2.
        const int before = form.changes;
        QTest::keyClick(bar, Qt::Key_Right); // already at the end: no change
        QCOMPARE(form.ScrollBar1->Position(), 200);
        QTest::keyClick(bar, Qt::Key_PageUp);
        QCOMPARE(form.ScrollBar1->Position(), 199);
        QTest::keyClick(bar, Qt::Key_Home);
        QCOMPARE(form.ScrollBar1->Position(), 1);
        QCOMPARE(form.changes, before + 2);
    }

    // Steps the slider as a held thumb would, from 1 through 2 to 20: 19 new values. The spy
    // counts Qt's signals and form.changes the handler's calls, so a lost or doubled report shows
    // as a difference. Letting go at 20 changes no value and must add none.
    void thumbDragReportsEveryNewValue() {
        TTestForm form;
        form.ShowAndActivate();
        QVERIFY(QTest::qWaitForWindowExposed(QtWindow(form)));
        QScrollBar* bar = QtScrollBar(*form.ScrollBar1);
        QSignalSpy spy(bar, &QScrollBar::valueChanged);
        bar->setSliderDown(true);
        for (int value = 2; value <= 20; ++value) {
            bar->setSliderPosition(value);
        }
        bar->setSliderDown(false);
        QCOMPARE(spy.count(), 19);
        QCOMPARE(form.changes, 19);
        QCOMPARE(form.ScrollBar1->Position(), 20);
    }

    // Draws before the form is shown, so the raster has to keep the picture until the widget first
    // paints.
    void imageWidgetShowsTheRasterOneToOne() {
        TTestForm form;
        TCanvas* canvas = form.Image1->Canvas();
        canvas->Brush.Color = clSkyBlue;
        canvas->FillRect({0, 0, 200, 100});
        canvas->Pen.Color = clRed;
        canvas->MoveTo(10, 5);
        // The line leaves out its end point: from 10 to 11 it colours pixel 10 alone, and pixel 11
        // keeps the sky blue of the fill.
        canvas->LineTo(11, 5);
        form.ShowAndActivate();
        QVERIFY(QTest::qWaitForWindowExposed(QtWindow(form)));
        const QImage shot = QtWidget(*form.Image1)->grab().toImage();
        QCOMPARE(shot.size(), QSize(200, 100));
        QCOMPARE(shot.pixelColor(10, 5), QColor(255, 0, 0));
        QCOMPARE(shot.pixelColor(11, 5), QColor(166, 202, 240));
    }

    // The handler must already find 1 in the form's modal result, so the copy has to come before
    // the call. The form is not shown modally here; the result is set all the same.
    void clickCopiesTheModalResultBeforeOnClick() {
        TTestForm form;
        QTest::mouseClick(QtWidget(*form.Button1), Qt::LeftButton);
        QCOMPARE(form.button1Clicks, 1);
        QCOMPARE(form.modalResultSeenByClick, 1);
        QCOMPARE(form.ModalResult(), 1);
    }

    // The queued block runs inside ShowModal's loop, the one place where the dialog can be seen
    // both visible and modal. Its click on Button1 sets the result to 1, which ends the loop and
    // is returned.
    void modalShowingEndsWithTheButtonsModalResult() {
        TTestForm main;
        main.ShowAndActivate();
        TTestForm dialog;
        int seenVisible = 0;
        Later([&] {
            seenVisible = dialog.Visible() && dialog.Modal() ? 1 : 0;
            QTest::mouseClick(QtWidget(*dialog.Button1), Qt::LeftButton);
        });
        const int result = dialog.ShowModal();
        QCOMPARE(seenVisible, 1);
        QCOMPARE(result, 1);
        QCOMPARE(dialog.activations, 1);
        QCOMPARE(dialog.button1Clicks, 1);
        QVERIFY(!dialog.Visible());
        QVERIFY(!dialog.Modal());
    }

    void otherWindowsTakeNoInputDuringAModalShowing() {
        TTestForm* main = nullptr;
        Application->CreateForm(main);
        main->ShowAndActivate();
        QVERIFY(QTest::qWaitForWindowExposed(QtWindow(*main)));
        TTestForm dialog;
        // Input as the window system delivers it, not sent to the widget directly.
        QWindow* window = QtWindow(*main)->windowHandle();
        // Button1 lies at 90, 200 and is 75 by 25, so this is 127, 212, used as a point in the
        // window.
        const QPoint button = QtWidget(*main->Button1)->geometry().center();
        Later([&] {
            QTest::mouseClick(window, Qt::LeftButton, {}, button);
            // Space would click the focused BitBtn1 if it came through, which is why bitBtnClicks
            // is checked below.
            QTest::keyClick(window, Qt::Key_Space);
            dialog.Close();
        });
        QCOMPARE(dialog.ShowModal(), static_cast<int>(mrCancel));
        QCOMPARE(main->button1Clicks, 0);
        QCOMPARE(main->bitBtnClicks, 0);
        // The same click at the same point now counts, which shows that the zero above came from
        // the modal showing and not from a point that misses the button.
        QTest::mouseClick(window, Qt::LeftButton, {}, button);
        QCOMPARE(main->button1Clicks, 1); // and input comes back afterwards
    }

    void closeButtonOfAModalFormCancels() {
        TTestForm dialog;
        // Closes the window from Qt's side, not through the form's Close, and must still end
        // ShowModal with mrCancel.
        Later([&] { QtWindow(dialog)->close(); });
        QCOMPARE(dialog.ShowModal(), static_cast<int>(mrCancel));
        QVERIFY(!dialog.Visible());
    }

    void modalFormIsCentredOnTheMainFormThenStaysWhereLeft() {
        TTestForm* main = nullptr;
        Application->CreateForm(main);
        main->ShowAndActivate();
        QVERIFY(QTest::qWaitForWindowExposed(QtWindow(*main)));
        TTestForm dialog(Edited("Position = poDesigned", "Position = poMainFormCenter"));
        QPoint first;
        Later([&] {
            first = QtWindow(dialog)->frameGeometry().topLeft();
            // Moves the dialog during its first showing; the second must open there and not be
            // centred again. move() places the frame's corner, hence frameGeometry in the checks.
            QtWindow(dialog)->move(300, 200);
            dialog.Close();
        });
        dialog.ShowModal();
        QCOMPARE(first, QtWindow(*main)->frameGeometry().topLeft()); // same size: exactly over it
        QPoint second;
        Later([&] {
            second = QtWindow(dialog)->frameGeometry().topLeft();
            dialog.Close();
        });
        dialog.ShowModal();
        QCOMPARE(second, QPoint(300, 200));
        QCOMPARE(dialog.activations, 2);
    }

    // The last character is compared with the full stop, which is 46 in ASCII. "!" (33) and ")"
    // (41) sort before it and get none; "3" (51), "?" (63) and letters sort after it and get one.
    // A text that ends in a full stop, or is empty, stays as it is.
    void exceptionMessageAppendsAFullStopOnlyAfterHigherCharacters_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("letter") << "Boom"
                                << "Boom.";
        QTest::newRow("full stop") << "Done."
                                   << "Done.";
        QTest::newRow("question mark sorts after") << "Why?"
                                                   << "Why?.";
        QTest::newRow("exclamation sorts before") << "Stop!"
                                                  << "Stop!";
        QTest::newRow("parenthesis sorts before") << "(n)"
                                                  << "(n)";
        QTest::newRow("digit") << "n = 3"
                               << "n = 3.";
    }
    void exceptionMessageAppendsAFullStopOnlyAfterHigherCharacters() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QCOMPARE(QString::fromStdString(ExceptionMessage(text.toStdString())), message);
    }

    void exceptionInAHandlerShowsACriticalBoxAndTheLoopGoesOn_data() {
        QTest::addColumn<bool>("standard");
        QTest::addColumn<QString>("message");
        QTest::newRow("a standard exception shows its text") << true << "Division by zero.";
        QTest::newRow("anything else is an unknown error") << false << "Došlo k neznámé chybě.";
    }
    // The handler's exception must be caught before it passes through Qt's event code. The box has
    // a loop of its own, so the block that reads and closes it is queued before the click.
    void exceptionInAHandlerShowsACriticalBoxAndTheLoopGoesOn() {
        QFETCH(bool, standard);
        QFETCH(QString, message);
        Application->SetTitle("Velmora");
        TTestForm form;
        form.button2Action = [standard] {
            if (standard) {
                throw std::runtime_error("Division by zero");
            }
            // An int has no what(), so the box can show just the general message.
            throw 42;
        };
        // The offscreen platform cannot size a message box to its hints.
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support propagateSizeHints()");
        QString text;
        QString title;
        // No icon has this value, so the checks fail if the box never came up.
        int icon = -1;
        Later([&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box != nullptr) {
                text = box->text();
                title = box->windowTitle();
                icon = box->icon();
                // Ends the box's loop; without it the Click below would not return.
                box->button(QMessageBox::Ok)->click();
            }
        });
        form.Button2->Click(); // returns once the box is closed
        QCOMPARE(text, message);
        QCOMPARE(title, QString("Velmora"));
        QCOMPARE(icon, static_cast<int>(QMessageBox::Critical));
        // A further click must still reach its handler after the exception.
        QTest::mouseClick(QtWidget(*form.Button1), Qt::LeftButton);
        QCOMPARE(form.button1Clicks, 1);
    }

    // The first form created is the main form, and creating a second does not change that. Neither
    // is visible until Run, which shows the main one and returns once it is closed.
    void runShowsTheMainFormActivatesOnceAndEndsWhenItCloses() {
        TTestForm* main = nullptr;
        Application->CreateForm(main);
        TTestForm* second = nullptr;
        Application->CreateForm(second);
        QCOMPARE(Application->MainForm(), static_cast<TForm*>(main));
        QVERIFY(!main->Visible() && !second->Visible());
        // Stays at -1 if the loop never ran the block.
        int activationsWhenLoopRan = -1;
        Later([&] {
            activationsWhenLoopRan = main->activations;
            // Asks for the window's activation once more; the count must still be 1 after Run.
            QtWindow(*main)->activateWindow();
            QtWindow(*main)->close(); // the caption's close button
        });
        Application->Run();
        QCOMPARE(activationsWhenLoopRan, 1);
        QCOMPARE(main->activations, 1);
        QVERIFY(Application->Terminated());
    }

    // Run's argument is called between showing the main form and the first event, so the start
    // function sees one activation, a visible form and loopRan still false, though the block that
    // sets it was queued earlier.
    void runStartsTheRestOnceTheMainFormIsShownBeforeAnyEvent() {
        TTestForm* main = nullptr;
        Application->CreateForm(main);
        TTestForm* second = nullptr;
        bool loopRan = false;
        Later([&] {
            loopRan = true;
            QtWindow(*main)->close();
        });
        // Each default is the opposite of what is expected, so a start function that is never
        // called fails the checks.
        struct {
            int activations = -1;
            bool shown = false;
            bool loopRan = true;
        } atStart;
        Application->Run([&] {
            atStart = {main->activations, main->Visible(), loopRan};
            Application->CreateForm(second);
        });
        QCOMPARE(atStart.activations, 1);
        QVERIFY(atStart.shown);
        QVERIFY(!atStart.loopRan);
        QVERIFY(loopRan);
        // The form made by the start function exists but stays hidden, and the main form is still
        // the first one.
        QVERIFY(second != nullptr);
        QVERIFY(!second->Visible());
        QCOMPARE(Application->MainForm(), static_cast<TForm*>(main));
    }

    void terminateInsideAModalShowingEndsItAndTheApplication() {
        TTestForm* main = nullptr;
        Application->CreateForm(main);
        TTestForm* dialog = nullptr;
        Application->CreateForm(dialog);
        // mrCancel below can come only from ShowModal returning, as nothing else writes here.
        int modalResult = -1;
        main->button2Action = [&] { modalResult = dialog->ShowModal(); };
        dialog->button2Action = [] { Application->Terminate(); };
        Later([&] { QTest::mouseClick(QtWidget(*dialog->Button2), Qt::LeftButton); });
        Later([&] { QTest::mouseClick(QtWidget(*main->Button2), Qt::LeftButton); });
        Application->Run();
        QCOMPARE(modalResult, static_cast<int>(mrCancel));
        QVERIFY(Application->Terminated());
        QVERIFY(!dialog->Visible());
    }
};

// The application must exist before the first widget is made and is declared before the test
// object, so it also outlives it. qExec returns the number of failures, which makes the exit code
// 0 when none fail.
int main(int argc, char** argv) {
    TApplication application(argc, argv);
    application.Initialize();
    PlatformTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "platform_test.moc"
