// The second window: opening it from the main window, its trapezium with the
// steps on the base rectangle, its formula, and the ways out.
#include "app_fixture.h"
#include "listed_rows.h"
#include "open_companion.h"
#include "picture_check.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <extras/companion_form.h>
#include <string>
#include <vector>

using namespace velmora;
using namespace velmora::testing;
using velmora::Unit2::Form2;
using velmora::Unit3::Form3;

namespace {

const Raster& Picture() {
    return *Form3->Image1->Picture();
}

// The base rectangle (40, 329)-(931, 431): outline on the axes, on row 329
// and on column 930, sky blue inside.
QString CheckBaseRectangle() {
    return CheckRectangle(Picture(), {40, 329, 931, 431}, clSkyBlue);
}

// The second window drawn with n steps, as its handlers draw it.
void ShowSteps(int n) {
    Form3->FormActivate(Form3);
    Form3->ScrollBar1->SetPosition(n);
}

// A click into a text field and a digit typed, as the window system
// delivers them; the field's text after.
QString TypeInto(TEdit* field, char digit) {
    UserClick(field);
    QTest::keyClick(QtWindow(field->Owner())->windowHandle(), digit);
    return static_cast<QLineEdit*>(QtWidget(*field))->text();
}

bool IsOneStepPicture() {
    return CheckStepArea(Picture(), {{40, 30, 930, 330}}, 329).isEmpty() &&
           CheckBaseRectangle().isEmpty();
}

} // namespace

class SecondWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(".")); } // a Qt warning fails

    void caseButtonResetsTheMainWindowThenOpensTheSecondOverIt() {
        QVERIFY(Start());
        const Raster oneStep = *Form2->Image1->Picture();
        Form2->ScrollBar1->SetPosition(50);
        UserClick(Form2->Button1);
        bool checked = false;
        InsideModal(Form3, [&] {
            QVERIFY(Form3->Visible());
            QVERIFY(Form3->Modal());
            QCOMPARE(QtWindow(*Form3)->frameGeometry().topLeft(),
                     QtWindow(*Form2)->frameGeometry().topLeft());
            QCOMPARE(Caption(Form2->Label1), QString("1"));
            QVERIFY(*Form2->Image1->Picture() == oneStep);
            QCOMPARE(Caption(Form3->Label1), QString("1"));
            QCOMPARE(Unit3::n, 1);
            QVERIFY(IsOneStepPicture());
            QTRY_COMPARE(QApplication::focusWidget(), QtWidget(*Form3->BitBtn2));
            checked = true;
            UserClick(Form3->BitBtn2); // "Nulová počáteční rychlost"
        });
        UserClick(Form2->BitBtn2);
        QVERIFY(checked);
        QVERIFY(!Form3->Visible());
        QCOMPARE(Unit2::n, 1);
        QCOMPARE(Form2->ScrollBar1->Position(), 1);
        QVERIFY(*Form2->Image1->Picture() == oneStep);
        QVERIFY(!Application->Terminated());
    }

    void staircaseStandsOnTheBaseRectangle_data() { AddListedRows({kSecondBase}, {skRight}); }
    void staircaseStandsOnTheBaseRectangle() {
        QFETCH(ListedSlices, row);
        ShowSteps(row.n);
        QCOMPARE(Caption(Form3->Label1), QString::number(row.n));
        QCOMPARE(CheckBaseRectangle(), QString());
        for (const TRect& step : row.steps) {
            // Each step's bottom outline is the base rectangle's top edge.
            QCOMPARE(CheckRectangle(Picture(), {step.Left, step.Top, step.Right, step.Bottom},
                                    clSkyBlue),
                     QString());
        }
        if (row.Complete()) {
            QCOMPARE(CheckStepArea(Picture(), row.steps, 329), QString());
            QCOMPARE(CheckAxesAndGuides(Picture(), row.steps.back().Left, 329, 430), QString());
        }
        // The right-hand outline steps by one pixel at row 329.
        QCOMPARE(Picture().At(929, 328), ToPixel(clBlack));
        QCOMPARE(Picture().At(929, 331), ToPixel(clSkyBlue));
        QCOMPARE(Picture().At(930, 331), ToPixel(clBlack));
    }

    void reopeningAfterFiftyRedrawsOnceWithOneThenShowsOneStep() {
        QVERIFY(Start());
        std::vector<int> changes;
        const TNotifyEvent original = Form3->ScrollBar1->OnChange;
        Form3->ScrollBar1->OnChange = [&](TObject* sender) {
            changes.push_back(Form3->ScrollBar1->Position());
            original(sender);
        };
        InsideModal(Form3, [] {
            Form3->ScrollBar1->SetPosition(50);
            QtWindow(*Form3)->move(300, 150); // the user moves it
            UserClick(Form3->BitBtn2);
        });
        UserClick(Form2->BitBtn2);
        QCOMPARE(changes, std::vector<int>{50});
        bool checked = false;
        InsideModal(Form3, [&] {
            QCOMPARE(changes, (std::vector<int>{50, 1}));
            QCOMPARE(Caption(Form3->Label1), QString("1"));
            QCOMPARE(Form3->ScrollBar1->Position(), 1);
            QVERIFY(IsOneStepPicture());
            QCOMPARE(QtWindow(*Form3)->frameGeometry().topLeft(), QPoint(300, 150));
            checked = true;
            QtWindow(*Form3)->close(); // the caption's close button
        });
        UserClick(Form2->BitBtn2);
        QVERIFY(checked);
        QVERIFY(!Form3->Visible());
    }

    void mainWindowTakesNoInputWhileTheSecondIsOpen() {
        QVERIFY(Start());
        const Raster before = *Form2->Image1->Picture();
        InsideModal(Form3, [] {
            UserClick(Form2->Button1);
            UserClick(Form2->BitBtn1);
            UserKey(Form2, Qt::Key_Space);
            QVERIFY(!Application->Terminated());
            UserKey(Form3, Qt::Key_Escape); // does nothing either
            QVERIFY(Form3->Visible());
            Form3->Close();
        });
        UserClick(Form2->BitBtn2);
        QVERIFY(*Form2->Image1->Picture() == before);
        QVERIFY(!Application->Terminated());
    }

    void oneStepFormulaIsTheMainWindows() {
        ShowSteps(1);
        Form3->Button1Click(Form3->Button1);
        QCOMPARE(CheckTextBox(Picture(), TextBox(410, 130, 38, "s ="), clSkyBlue), QString());
        QCOMPARE(Picture().At(480, 148), ToPixel(clRed));
    }

    void trapeziumFormulaReadsInItsOrder_data() {
        QTest::addColumn<int>("n");
        QTest::newRow("3: notches the middle step") << 3;
        QTest::newRow("8") << 8;
        QTest::newRow("200") << 200;
    }
    void trapeziumFormulaReadsInItsOrder() {
        QFETCH(int, n);
        ShowSteps(n);
        Form3->Button1Click(Form3->Button1);
        // The boxes drawn last are whole; earlier ones may be partly covered.
        for (const TRect& box :
             {TextBox(330, 90, 30, "s ="), TextBox(370, 75, 30, "1"), TextBox(370, 105, 30, "2"),
              TextBox(390, 90, 30, "(v"), TextBox(441, 90, 30, ")"), TextBox(427, 90, 30, "v"),
              TextBox(480, 90, 30, "v"), TextBox(457, 90, 30, "t"), TextBox(499, 90, 30, "t"),
              TextBox(406, 110, 12, "2"), TextBox(436, 110, 12, "1"), TextBox(489, 110, 12, "1")}) {
            QCOMPARE(CheckTextBox(Picture(), box, clCream), QString());
        }
        for (int x = 368; x < 381; ++x) { // fraction bar
            QCOMPARE(Picture().At(x, 103), ToPixel(clRed));
        }
        for (int x = 412; x < 422; ++x) { // minus
            QCOMPARE(Picture().At(x, 104), ToPixel(clRed));
        }
        for (int y = 98; y < 108; ++y) { // the plus sign's upright
            QCOMPARE(Picture().At(470, y), ToPixel(clRed));
        }
        const Raster once = Picture();
        Form3->Button1Click(Form3->Button1);
        QVERIFY(Picture() == once);
    }

    // Opened from the modal second window, the companion is part of its
    // showing: typed into, following its picture, and usable after it.
    void theCompanionOpenedInTheSecondWindowTakesInput() {
        QVERIFY(Start());
        InsideModal(Form3, [] {
            OpenCompanion(gkInitialVelocity);
            TCompanionForm* companion = CompanionWindow();
            QVERIFY(companion != nullptr && companion->Visible());
            QCOMPARE(companion->Graph(), gkInitialVelocity);
            QCOMPARE(TypeInto(companion->TimeEdit, '8'), QString("8"));
            UserClick(Form3->ScrollBar1); // the track right of the thumb: a page more
            QVERIFY(Unit3::n > 1);
            QCOMPARE(companion->Steps(), Unit3::n);
            UserClick(Form3->BitBtn2);
        });
        UserClick(Form2->BitBtn2);
        QVERIFY(!Form3->Visible());
        TCompanionForm* companion = CompanionWindow();
        QVERIFY(companion != nullptr && companion->Visible());
        QCOMPARE(companion->Graph(), gkFromRest);
        QCOMPARE(TypeInto(companion->TimeEdit, '9'), QString("89"));
    }

    void konecInTheSecondWindowEndsTheProgram() {
        Later([] { UserClick(Form2->BitBtn2); });
        Later([] { UserClick(Form3->BitBtn1); }); // runs inside the modal showing
        Application->Run();
        QVERIFY(Application->Terminated());
        QVERIFY(!Form3->Visible());
    }
};

int main(int argc, char** argv) {
    SecondWindowTest tests;
    return RunTests(&tests, argc, argv);
}

#include "second_window_test.moc"
