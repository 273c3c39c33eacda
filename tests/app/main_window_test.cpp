// The main window: start-up, the staircase, the formula, and ending.
#include "app_fixture.h"
#include "listed_rows.h"
#include "picture_check.h"

#include <QRegularExpression>
#include <QScrollBar>
#include <string>
#include <vector>

using namespace velmora;
using namespace velmora::testing;
using velmora::Unit2::Form2;

namespace {

// The live picture, which later actions redraw; copy it to compare across a change. It must not be
// called before Start(), when the image still has no picture and the pointer is null.
const Raster& Picture() {
    return *Form2->Image1->Picture();
}

} // namespace

// Drives the main window by scroll bar, keys and clicks, and compares the drawn picture with
// expected rectangles, text boxes and single pixels, along with the label and Unit2::n. Most tests
// open the window with Start() and act on it directly. Those about ending the program call
// Application->Run() instead, which blocks, so they queue their action with Later() first.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(".")); } // a Qt warning fails

    void beforeStartNothingIsDrawn() {
        // The caption from the form's design, which the step count replaces at the start.
        QCOMPARE(Caption(Form2->Label1), QString("Label1"));
        QVERIFY(Form2->Image1->Picture() == nullptr);
        QCOMPARE(Unit2::n, 0);
        QVERIFY(!Form2->Visible());
    }

    void startShowsOneStepTheCounterAndFocusOnKonec() {
        QVERIFY(Start());
        QCOMPARE(QtWindow(*Form2)->windowTitle(), QString("Velmora"));
        QCOMPARE(QtWindow(*Form2)->frameGeometry().topLeft(), QPoint(29, 116));
        // size() leaves out the window frame, whereas the position above is that of the frame.
        QCOMPARE(QtWindow(*Form2)->size(), QSize(971, 529));
        QCOMPARE(Caption(Form2->Label2), QString("Orvendal 2008"));
        QCOMPARE(Caption(Form2->Label1), QString("1"));
        QCOMPARE(Form2->ScrollBar1->Position(), 1);
        QCOMPARE(Unit2::n, 1);
        QCOMPARE(Picture().Width(), 969);
        QCOMPARE(Picture().Height(), 465);
        // A single step fills the whole area: 890 pixels wide from 40 to 930, and 400 high from
        // the base line at 430 up to 30.
        const std::vector<TRect> steps{{40, 30, 930, 430}};
        QCOMPARE(CheckStepArea(Picture(), steps, 430), QString());
        QCOMPARE(CheckRectangle(Picture(), steps[0], clSkyBlue), QString());
        QCOMPARE(CheckAxesAndGuides(Picture(), 40), QString());
        // Qt reports no focus widget until the window is active, so this wait comes first.
        QVERIFY(QTest::qWaitForWindowActive(QtWindow(*Form2)));
        QTRY_COMPARE(QApplication::focusWidget(), QtWidget(*Form2->BitBtn1));
    }

    // As the desktop's buttons do: Right and Down move the focus to the next
    // control in tab order, Left and Up to the one before, round the window.
    void anArrowOnAFocusedButtonMovesTheFocusRoundTheTabOrder() {
        QVERIFY(Start());
        // The tab order as a ring. The scroll bar is in it as a place to arrive at, but not as a
        // starting point, because there the arrows change the position.
        TControl* const order[] = {Form2->BitBtn1, Form2->BitBtn2, Form2->ScrollBar1,
                                   Form2->Button1};
        const int count = static_cast<int>(std::size(order));
        const std::pair<Qt::Key, int> arrows[] = {
            {Qt::Key_Right, 1}, {Qt::Key_Down, 1}, {Qt::Key_Left, -1}, {Qt::Key_Up, -1}};
        for (const int at : {0, 1, 3}) { // the buttons
            for (const auto& [key, step] : arrows) {
                order[at]->SetFocus();
                QTRY_COMPARE(QApplication::focusWidget(), QtWidget(*order[at]));
                UserKey(Form2, key);
                // Adding count keeps the index from going negative: from 0 with step -1 it is (0 -
                // 1 + 4) % 4 = 3, and from 3 with step 1 it wraps to 0.
                QCOMPARE(QApplication::focusWidget(),
                         QtWidget(*order[(at + step + count) % count]));
            }
        }
        // Passing the focus on must neither move the scroll bar nor click a button.
        QCOMPARE(Unit2::n, 1);
        QVERIFY(!Application->Terminated());
    }

    // A focused control must be seen, in each style the program may get.
    void theFocusedScrollBarShowsItsFocus_data() {
        QTest::addColumn<QString>("style");
        QTest::newRow("Fusion") << QString("Fusion");
        QTest::newRow("Windows") << QString("Windows");
    }
    void theFocusedScrollBarShowsItsFocus() {
        QFETCH(QString, style);
        QApplication::setStyle(style);
        QVERIFY(Start());
        QWidget* bar = QtWidget(*Form2->ScrollBar1);
        // The start puts the focus on a button, but it is set here again so that the first picture
        // surely shows the bar without it.
        Form2->BitBtn1->SetFocus();
        QTRY_VERIFY(!bar->hasFocus());
        const QImage unfocused = bar->grab().toImage();
        Form2->ScrollBar1->SetFocus();
        QTRY_VERIFY(bar->hasFocus());
        const QImage focused = bar->grab().toImage();
        QCOMPARE(focused.size(), unfocused.size());
        // Starts empty and grows by each differing pixel, so it ends as the bounding box of all
        // that the focus changed.
        QRect changed;
        for (int y = 0; y < focused.height(); ++y) {
            for (int x = 0; x < focused.width(); ++x) {
                if (focused.pixel(x, y) != unfocused.pixel(x, y)) {
                    changed |= QRect(x, y, 1, 1);
                }
            }
        }
        // The mark: on the thumb, which stands at the left at one step.
        QVERIFY2(changed.width() >= 3 && changed.height() >= 8,
                 qPrintable(QString("marked %1x%2").arg(changed.width()).arg(changed.height())));
        QVERIFY(changed.right() < focused.width() / 2);
    }

    void staircaseIsTheListedOne_data() { AddListedRows({kMainBase}, {skRight}); }
    void staircaseIsTheListedOne() {
        QFETCH(ListedSlices, row);
        QVERIFY(Start());
        Form2->ScrollBar1->SetPosition(row.n);
        QCOMPARE(Unit2::n, row.n);
        QCOMPARE(Caption(Form2->Label1), QString::number(row.n));
        for (const TRect& step : row.steps) {
            QCOMPARE(CheckRectangle(Picture(), step, clSkyBlue), QString());
        }
        // The whole area and the axes can be compared only when the row lists all its steps; a
        // partial row is checked slice by slice above.
        if (row.Complete()) {
            QCOMPARE(CheckStepArea(Picture(), row.steps, 430, MainWindowLetters()), QString());
            QCOMPARE(
                CheckAxesAndGuides(Picture(), row.steps.back().Left, -1, -1, MainWindowLetters()),
                QString());
        }
    }

    void eighthOfFourteenStepsStartsAtColumn484() {
        QVERIFY(Start());
        Form2->ScrollBar1->SetPosition(14);
        // Exact arithmetic puts this edge at 40 + 7 · 890 / 14 = 485, but the picture has it at
        // 484, and the test pins that column. A rectangle's right side is exclusive, so the
        // seventh step ends on 483.
        QCOMPARE(Picture().At(483, 300), ToPixel(clBlack)); // the seventh's right outline
        QCOMPARE(Picture().At(484, 300), ToPixel(clBlack)); // the eighth's left outline
        QCOMPARE(Picture().At(485, 300), ToPixel(clSkyBlue));
    }

    void trackClickMovesByOneAndRedrawsOnce() {
        QVERIFY(Start());
        int changes = 0;
        // The original handler is kept and called from the counting one, so the redraw still takes
        // place.
        const TNotifyEvent original = Form2->ScrollBar1->OnChange;
        Form2->ScrollBar1->OnChange = [&](TObject* sender) {
            ++changes;
            original(sender);
        };
        QScrollBar* bar = QtScrollBar(*Form2->ScrollBar1);
        // At one step the thumb stands at the left, so the middle of the bar is free track and the
        // click moves by one page.
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() / 2));
        QCOMPARE(changes, 1);
        QCOMPARE(Form2->ScrollBar1->Position(), 2);
        QCOMPARE(Caption(Form2->Label1), QString("2"));
        // Two steps are 445 wide each, so they meet at 40 + 445 = 485. The first is half as high:
        // 430 - 200 = 230.
        QCOMPARE(CheckStepArea(Picture(), {{40, 230, 485, 430}, {485, 30, 930, 430}}, 430,
                               MainWindowLetters()),
                 QString());
    }

    void scrollBarEndsAndMiddle() {
        QVERIFY(Start());
        QtWidget(*Form2->ScrollBar1)->setFocus();
        UserKey(Form2, Qt::Key_End);
        QCOMPARE(Caption(Form2->Label1), QString("200"));
        QCOMPARE(Unit2::n, 200);
        // At 200 steps each is 4.45 wide, so the last begins at 40 + 199 · 4.45 = 925.55, cut to
        // 925.
        QCOMPARE(CheckRectangle(Picture(), {925, 30, 930, 430}, clSkyBlue), QString());
        Form2->ScrollBar1->SetPosition(37);
        QCOMPARE(Caption(Form2->Label1), QString("37"));
        QCOMPARE(Unit2::n, 37);
        UserKey(Form2, Qt::Key_Home);
        QCOMPARE(Caption(Form2->Label1), QString("1"));
        QCOMPARE(CheckStepArea(Picture(), {{40, 30, 930, 430}}, 430), QString());
    }

    void oneStepFormulaIsRedOnSkyBlueWithADot() {
        QVERIFY(Start());
        UserClick(Form2->Button1);
        // The single step covers the area behind the formula, so the letters stand on sky blue
        // here and not on cream.
        QCOMPARE(CheckTextBox(Picture(), TextBox(410, 130, 38, "s ="), clSkyBlue), QString());
        QCOMPARE(CheckTextBox(Picture(), TextBox(460, 130, 38, "v"), clSkyBlue), QString());
        QCOMPARE(CheckTextBox(Picture(), TextBox(485, 130, 38, "t"), clSkyBlue), QString());
        // The dot is a block of 3 by 3 pixels, from 479, 147 to 481, 149.
        for (int y = 147; y < 150; ++y) {
            for (int x = 479; x < 482; ++x) {
                QCOMPARE(Picture().At(x, y), ToPixel(clRed));
            }
        }
        QCOMPARE(Picture().At(600, 300), ToPixel(clSkyBlue)); // the step elsewhere
    }

    void manyStepFormulaIsHalfVMaxT_data() {
        QTest::addColumn<int>("n");
        // The second step begins at 485, so the "t" at 495 lies over it and must still have a
        // cream ground.
        QTest::newRow("2: partly on the last step") << 2;
        QTest::newRow("4") << 4;
        QTest::newRow("200") << 200;
    }
    void manyStepFormulaIsHalfVMaxT() {
        QFETCH(int, n);
        QVERIFY(Start());
        Form2->ScrollBar1->SetPosition(n);
        UserClick(Form2->Button1);
        for (const TRect& box : {TextBox(410, 130, 30, "s ="), TextBox(450, 115, 30, "1"),
                                 TextBox(450, 145, 30, "2"), TextBox(470, 130, 30, "v"),
                                 TextBox(495, 130, 30, "t"), TextBox(478, 150, 12, "max")}) {
            QCOMPARE(CheckTextBox(Picture(), box, clCream), QString());
        }
        // The bar is 13 pixels wide, from 448 to 460, between the 1 and the 2.
        for (int x = 448; x < 461; ++x) { // the fraction bar, two pixels thick
            QCOMPARE(Picture().At(x, 143), ToPixel(clRed));
            QCOMPARE(Picture().At(x, 144), ToPixel(clRed));
        }
        QCOMPARE(Picture().At(488, 147), ToPixel(clRed)); // the dot
    }

    void secondFormulaClickChangesNothing() {
        QVERIFY(Start());
        Form2->ScrollBar1->SetPosition(9);
        UserClick(Form2->Button1);
        // A copy; a reference would follow the second click and compare the picture with itself.
        const Raster once = Picture();
        UserClick(Form2->Button1);
        QVERIFY(Picture() == once);
    }

    void oneScrollStepRemovesTheFormula() {
        QVERIFY(Start());
        Form2->ScrollBar1->SetPosition(6);
        // The reference is taken before any formula is drawn. Reaching 6 again from 5 with the
        // formula shown must give the same pixels, so nothing of the formula is left behind.
        const Raster six = Picture();
        Form2->ScrollBar1->SetPosition(5);
        UserClick(Form2->Button1);
        QtWidget(*Form2->ScrollBar1)->setFocus();
        UserKey(Form2, Qt::Key_Right);
        QCOMPARE(Unit2::n, 6);
        QVERIFY(Picture() == six);
    }

    void activationRunsOnlyAtStart() {
        QVERIFY(Start());
        Form2->ScrollBar1->SetPosition(37);
        UserClick(Form2->Button1);
        const Raster withFormula = Picture();
        // Were the start-up work to run again on activation, the count would fall back to 1 and
        // the formula would be gone.
        QtWindow(*Form2)->activateWindow();
        QCoreApplication::processEvents();
        QCOMPARE(Caption(Form2->Label1), QString("37"));
        QVERIFY(Picture() == withFormula);
    }

    void keysRightAfterStartClickKonecAndEndTheProgram_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << static_cast<int>(Qt::Key_Return);
        QTest::newRow("Enter") << static_cast<int>(Qt::Key_Enter);
        QTest::newRow("Space") << static_cast<int>(Qt::Key_Space);
    }
    void keysRightAfterStartClickKonecAndEndTheProgram() {
        QFETCH(int, key);
        // Queued before Run(), which returns only when the program ends. The key then meets the
        // focus that the start has put on the first button.
        Later([key] { UserKey(Form2, static_cast<Qt::Key>(key)); });
        Application->Run();
        QVERIFY(Application->Terminated());
        QCOMPARE(Unit2::n, 1);
    }

    void escapeDoesNotEndTheProgram() {
        Later([] {
            UserKey(Form2, Qt::Key_Escape);
            QCoreApplication::processEvents();
            QVERIFY(!Application->Terminated());
            QVERIFY(Form2->Visible());
            // Escape has left the program running, so the test closes the window itself to let
            // Run() return.
            QtWindow(*Form2)->close();
        });
        Application->Run();
        QVERIFY(Application->Terminated());
    }

    void konecEndsTheProgram() {
        Later([] { UserClick(Form2->BitBtn1); });
        Application->Run();
        QVERIFY(Application->Terminated());
    }

    void closingTheMainWindowEndsTheProgram() {
        // Closing the window by itself is enough to end Run(), with no button involved.
        Later([] { QtWindow(*Form2)->close(); });
        Application->Run();
        QVERIFY(Application->Terminated());
    }
};

int main(int argc, char** argv) {
    MainWindowTest tests;
    return RunTests(&tests, argc, argv);
}

#include "main_window_test.moc"
