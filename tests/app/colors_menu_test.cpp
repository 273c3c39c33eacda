// The picture's menu's colour profiles on the real windows: a choice in
// either window's menu redraws both windows and the companion's graph in
// it, keeps their steps and formulas, checks its item in both menus, and
// the designed colours give back the very same pictures.
#include "app_fixture.h"
#include "menu_item.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QRegularExpression>
#include <extras/companion.h>
#include <extras/companion_form.h>
#include <string>

using namespace velmora;
using namespace velmora::testing;
using velmora::Unit2::Form2;
using velmora::Unit3::Form3;

namespace {

// The background's pixel in each profile, written out here, and a point of
// each picture where the background shows.
constexpr Pixel kCreamPixel = 0xFFFFFBF0;
constexpr Pixel kContrastGround = 0xFFFFFFFF;
constexpr Pixel kDarkGround = 0xFF0A0F1A;
constexpr TPoint kWindowGround{20, 200};
constexpr TPoint kGraphGround{200, 10};

void Choose(TGraphKind graph, const std::string& caption) {
    TPopupMenu& menu = Extras->PictureMenuOf(graph).Menu();
    menu.Click(ItemIndex(menu, caption));
}

Pixel At(const Raster& picture, TPoint point) {
    return picture.At(point.X, point.Y);
}

// The checked items of the window's menu as its menu shows them, opened by
// the Menu key and closed again.
QStringList CheckedColours(TForm* form) {
    QTest::keyClick(QtWindow(*form)->windowHandle(), Qt::Key_Menu);
    QStringList checked;
    if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; })) {
        return {"no menu"};
    }
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    for (QAction* action : menu->actions()) {
        if (action->isChecked() && action->text().startsWith("Barvy")) {
            checked << action->text().remove('&');
        }
    }
    QTest::keyClick(menu, Qt::Key_Escape);
    if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; })) {
        checked << "menu stays open";
    }
    return checked;
}

} // namespace

class ColorsMenuTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression("^(?!This plugin does not support )")); }

    void startsInTheDesignedColours() {
        QVERIFY(Start());
        QCOMPARE(At(*Form2->Image1->Picture(), kWindowGround), kCreamPixel);
        QCOMPARE(CheckedColours(Form2), QStringList{"Barvy: výchozí"});
    }

    void aChoiceRedrawsBothWindowsAndTheCompanion() {
        QVERIFY(Start());
        Form2->ScrollBar1->SetPosition(12);
        UserClick(Form2->Button1);
        const Raster designed = *Form2->Image1->Picture();
        Choose(gkFromRest, "Čísla a graf dráhy");
        TCompanionForm* companion = CompanionWindow();
        QVERIFY(companion != nullptr);
        QCOMPARE(At(*companion->DistanceGraph->Picture(), kGraphGround), kCreamPixel);

        Choose(gkFromRest, "Barvy: vysoký kontrast");
        QCOMPARE(At(*Form2->Image1->Picture(), kWindowGround), kContrastGround);
        QCOMPARE(Unit2::n, 12);
        QCOMPARE(FormulaShown(gkFromRest), sfArea);
        QCOMPARE(At(*companion->DistanceGraph->Picture(), kGraphGround), kContrastGround);
        QCOMPARE(CheckedColours(Form2), QStringList{"Barvy: vysoký kontrast"});

        // The second window opens in the profile, and its own menu's choice
        // reaches the main window under it.
        bool checked = false;
        InsideModal(Form3, [&] {
            QCOMPARE(At(*Form3->Image1->Picture(), kWindowGround), kContrastGround);
            Form3->ScrollBar1->SetPosition(4);
            UserClick(Form3->Button1);
            QCOMPARE(CheckedColours(Form3), QStringList{"Barvy: vysoký kontrast"});
            Choose(gkInitialVelocity, "Barvy: tmavé");
            QCOMPARE(At(*Form3->Image1->Picture(), kWindowGround), kDarkGround);
            QCOMPARE(Unit3::n, 4);
            QCOMPARE(FormulaShown(gkInitialVelocity), sfArea);
            QCOMPARE(At(*Form2->Image1->Picture(), kWindowGround), kDarkGround);
            QCOMPARE(At(*companion->DistanceGraph->Picture(), kGraphGround), kDarkGround);
            QVERIFY(companion->Follows(gkInitialVelocity, 4, skRight));
            checked = true;
            Form3->Close();
        });
        UserClick(Form2->BitBtn2);
        QVERIFY(checked);
        QCOMPARE(CheckedColours(Form2), QStringList{"Barvy: tmavé"});

        // Back to the designed colours: the very same picture as before.
        Form2->ScrollBar1->SetPosition(12);
        UserClick(Form2->Button1);
        Choose(gkFromRest, "Barvy: výchozí");
        QVERIFY(*Form2->Image1->Picture() == designed);
        Choose(gkFromRest, "Čísla a graf dráhy");
    }
};

int main(int argc, char** argv) {
    ColorsMenuTest tests;
    return RunTests(&tests, argc, argv);
}

#include "colors_menu_test.moc"
