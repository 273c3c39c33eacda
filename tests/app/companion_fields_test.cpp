// The companion's fields of real values, typed as a user types them: a bad
// field darkens only what needs it, a field not yet typed in is not judged,
// and the reason is written in the numbers' notation.
#include "app_fixture.h"
#include "open_companion.h"

#include <QLineEdit>
#include <extras/companion_form.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

// What the field holds is replaced by `text`, key by key.
void UserTypes(TEdit* edit, const QString& text) {
    QWidget* field = QtWidget(*edit);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

QString Shown(TLabel* label) {
    return QString::fromStdString(label->Caption());
}

} // namespace

class CompanionFieldsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(Start());
        OpenCompanion();
        QVERIFY(CompanionWindow() != nullptr);
        QCOMPARE(CompanionWindow()->Graph(), gkFromRest);
        QCOMPARE(CompanionWindow()->Steps(), 1);
    }
    // Emptied by the user, the fields ask for nothing again.
    void cleanup() {
        TCompanionForm* c = CompanionWindow();
        for (TEdit* edit : {c->TimeEdit, c->FinalVelocityEdit}) {
            UserTypes(edit, "");
        }
        QCOMPARE(Shown(c->ProblemLabel), QString());
        QCOMPARE(Shown(c->Line1), "Δt = t");
    }

    void fieldNotTypedInIsNotJudged() {
        TCompanionForm* c = CompanionWindow();
        UserTypes(c->TimeEdit, "10");
        QVERIFY(!c->TimeEdit->Invalid());
        QVERIFY(!c->FinalVelocityEdit->Invalid());
        QCOMPARE(Shown(c->ProblemLabel), QString());
        QCOMPARE(Shown(c->Line1), "Δt = t = 10\u00A0s");
        QCOMPARE(Shown(c->Line2), "S₁ = v_max·t");
    }

    // t reads well, v_max does not: the width of the slices in seconds and
    // the distances in multiples of v_max·t stay.
    void badFieldKeepsTheNumbersThatDoNotNeedIt() {
        TCompanionForm* c = CompanionWindow();
        UserTypes(c->TimeEdit, "10");
        UserTypes(c->FinalVelocityEdit, "x");
        QVERIFY(c->FinalVelocityEdit->Invalid());
        QVERIFY(!c->TimeEdit->Invalid());
        QCOMPARE(Shown(c->Line1), "Δt = t = 10\u00A0s");
        QCOMPARE(Shown(c->Line2), "S₁ = v_max·t");
        QCOMPARE(Shown(c->Line3), "s = 1/2 · v_max·t = 0,5 · v_max·t");
    }

    void fieldTypedInAndEmptiedIsJudged() {
        TCompanionForm* c = CompanionWindow();
        UserTypes(c->TimeEdit, "10");
        UserTypes(c->FinalVelocityEdit, "5");
        QCOMPARE(Shown(c->Line3), "s = 1/2 · v_max·t = 25\u00A0m");
        UserTypes(c->FinalVelocityEdit, "");
        QVERIFY(c->FinalVelocityEdit->Invalid());
        QCOMPARE(Shown(c->ProblemLabel), "v_max: Zadejte číslo.");
    }

    // v with its subscript, as in the numbers and the field's label.
    void problemNamesTheFieldInTheNumbersNotation() {
        TCompanionForm* c = CompanionWindow();
        UserTypes(c->FinalVelocityEdit, "0");
        QCOMPARE(Shown(c->ProblemLabel), "v_max: Číslo musí být větší než 0.");
        QVERIFY2(Caption(c->ProblemLabel).contains("v<sub>max</sub>"),
                 qPrintable(Caption(c->ProblemLabel)));
    }
};

int main(int argc, char** argv) {
    return RunTests(new CompanionFieldsTest, argc, argv);
}

#include "companion_fields_test.moc"
