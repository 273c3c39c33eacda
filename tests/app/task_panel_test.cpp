// The task panel on the desktop's real windows: the menu's "Úloha", a
// teacher's task, right and wrong answers, the results, the lock, and what
// waits while a question is open.
#include "app_fixture.h"
#include "menu_item.h"
#include "open_companion.h"

#include <QLineEdit>
#include <extras/companion.h>
#include <extras/companion_form.h>
#include <extras/task_panel.h>
#include <picture_shown.h>
#include <presentation.h>
#include <task_question.h>

using namespace velmora;
using namespace velmora::testing;
using velmora::Unit2::Form2;
using velmora::Unit3::Form3;

namespace {

// The seed the menu's draw is held at here, and the five it gives (worked
// out once and written down: the lesson's tests pin the same draw).
constexpr const char* kSeed = "20240917";
constexpr const char* kDrawn =
    "exercise:6:19,predict:38:right,sum:60,area:10:trapezoid:second,error:2:left";

TaskPanel& Panel() {
    return Extras->Task();
}

TTaskForm* Form() {
    return Panel().Form();
}

std::vector<TQuestion> Questions(const char* written) {
    return ReadTask(written).questions;
}

QString Spoken(TLabel* label) {
    return QtWidget(*label)->accessibleName();
}

// Types `text` into the answer field and presses Enter, as a student does.
void Type(const QString& text) {
    auto* field = static_cast<QLineEdit*>(QtWidget(*Form()->AnswerEdit));
    field->clear();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

TPopupMenu& Menu() {
    return Extras->PictureMenuOf(gkFromRest).Menu();
}

} // namespace

class TaskPanelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        qputenv("VELMORA_TASK_SEED", kSeed);
        QVERIFY(Start());
    }
    void cleanup() {
        if (Form() != nullptr && Form()->Visible()) {
            Form()->Close();
        }
        ShowCompanion(false, *Form2, gkFromRest, 1, skRight);
    }

    // The menu's item poses five drawn questions, the first over its own
    // picture, with the formula button waiting.
    void theMenuPosesFiveDrawnQuestions() {
        Menu().Click(ItemIndex(Menu(), "Úloha"));
        QVERIFY2(Form() != nullptr && Form()->Visible(), kSeed);
        QCOMPARE(Form()->ProgressLabel->Caption(), "Otázka 1 z 5");
        QCOMPARE(Form()->AnswerLabel->Caption(), "Odpověď");
        QCOMPARE(QtWidget(*Form()->AnswerEdit)->accessibleName(), "Odpověď");
        const std::vector<TQuestion> drawn = Questions(kDrawn);
        QCOMPARE(QtWidget(*Form()->AnswerEdit)->accessibleDescription(),
                 QString::fromStdString(QuestionText(drawn[0])));
        // exercise:6:19 shows the main window's one midpoint step.
        QCOMPARE(Unit2::n, 1);
        QCOMPARE(Unit2::sum, skMidpoint);
        QVERIFY(!QtWidget(*Form2->Button1)->isEnabled());
        // Chosen again, the item raises the running task.
        Menu().Click(ItemIndex(Menu(), "Úloha"));
        QCOMPARE(Form()->ProgressLabel->Caption(), "Otázka 1 z 5");
    }

    // A right answer: the verdict, then the formula and the explanation.
    void aRightAnswerRevealsEverything() {
        Extras->StartTask(Questions("area:6:right"), false);
        QCOMPARE(Unit2::n, 6);
        QCOMPARE(Unit2::sum, skRight);
        QCOMPARE(FormulaShown(gkFromRest), sfNone);
        QVERIFY(!QtWidget(*Form2->Button1)->isEnabled());
        Type("sedm");
        QCOMPARE(Spoken(Form()->VerdictLabel), "Napiš číslo, zlomek nebo procenta.");
        QVERIFY(!QtWidget(*Form2->Button1)->isEnabled());
        Type("7/12");
        QCOMPARE(Spoken(Form()->VerdictLabel), "Správně.");
        QVERIFY(QtWidget(*Form2->Button1)->isEnabled());
        QVERIFY(FormulaShown(gkFromRest) != sfNone);
        QVERIFY(Spoken(Form()->ExplanationLabel).startsWith("Správná odpověď: 7/12 ≈ 0,5833 S₆ ="));
        QVERIFY(QtWidget(*Form()->NextButton)->isVisible());
        QVERIFY(!QtWidget(*Form()->AnswerButton)->isVisible());
    }

    // Three wrong answers use the tries; the third shows the answer. Input
    // that is no number costs none.
    void threeWrongAnswersShowTheAnswer() {
        Extras->StartTask(Questions("sum:12"), false);
        Type("abc");
        QCOMPARE(Spoken(Form()->VerdictLabel), "Napiš číslo nebo zlomek.");
        Type("70");
        QCOMPARE(Spoken(Form()->VerdictLabel),
                 "Špatně: tvoje odpověď je menší, než má být. Zkus to znovu.");
        Type("80");
        QCOMPARE(Spoken(Form()->VerdictLabel),
                 "Špatně: tvoje odpověď je větší, než má být. Zkus to znovu.");
        QVERIFY(!QtWidget(*Form()->NextButton)->isVisible());
        Type("79");
        QCOMPARE(Spoken(Form()->VerdictLabel), "Špatně: tvoje odpověď je větší, než má být.");
        QVERIFY(Spoken(Form()->ExplanationLabel).startsWith("Správná odpověď: 78 "));
        QVERIFY(QtWidget(*Form()->NextButton)->isVisible());
    }

    // After the last question: each question, its answers and tries, the
    // verdict and the right answer, and the line that counts.
    void theResultsCountTheRightOnes() {
        Extras->StartTask(Questions("sum:4,area:6:right"), false);
        Type("10");
        QTest::keyClick(QtWindow(*Form())->windowHandle(), Qt::Key_Space); // Další, focused
        QCOMPARE(Form()->ProgressLabel->Caption(), "Otázka 2 z 2");
        QCOMPARE(Unit2::n, 6);
        for (const char* wrong : {"1/2", "2/3", "3/4"}) {
            Type(wrong);
        }
        UserClick(Form()->NextButton);
        QCOMPARE(Form()->ProgressLabel->Caption(), "Správně 1 z 2");
        const QString results = Spoken(Form()->ResultsLabel);
        QVERIFY2(results.contains("1. Kolik je 1 + 2 + … + 4?\nOdpovědi: 10 (pokusů: 1)\n"
                                  "Správně. Správná odpověď: 10\n"),
                 qPrintable(results));
        QVERIFY2(results.contains("Odpovědi: 1/2; 2/3; 3/4 (pokusů: 3)\nŠpatně. Správná odpověď: "
                                  "7/12 ≈ 0,5833\nSprávně 1 z 2"),
                 qPrintable(results));
        QVERIFY(QtWidget(*Form()->ResultsLabel)->isVisible());
        QVERIFY(QtWidget(*Form()->CopyButton)->isVisible());
    }

    // While the question is open the companion's numbers and graph wait;
    // the verdict shows them.
    void theCompanionsNumbersWait() {
        OpenCompanion();
        Extras->StartTask(Questions("predict:20:midpoint"), false);
        QCOMPARE(Caption(CompanionWindow()->Line1), "Čísla se ukážou po odpovědi.");
        QVERIFY(!QtWidget(*CompanionWindow()->DistanceGraph)->isVisible());
        Type("=");
        QCOMPARE(Spoken(Form()->VerdictLabel), "Správně.");
        QVERIFY(Caption(CompanionWindow()->Line1) != "Čísla se ukážou po odpovědi.");
        QVERIFY(QtWidget(*CompanionWindow()->DistanceGraph)->isVisible());
        QCOMPARE(CompanionWindow()->Steps(), 20);
    }

    // A question that fixes the sum keeps the menu's sums waiting; one that
    // does not leaves them.
    void theSumsWaitWhenTheQuestionFixesThem() {
        Extras->StartTask(Questions("area:6:left,sum:5"), false);
        QVERIFY(!Menu().Item(0).Enabled);
        QVERIFY(Menu().Item(ItemIndex(Menu(), "Čísla")).Enabled);
        Type("5/12");
        QVERIFY(Menu().Item(0).Enabled);
        UserClick(Form()->NextButton);
        QVERIFY(Menu().Item(0).Enabled);
    }

    // Locked, the menu keeps to the task; closed with Esc, it is free again.
    void theLockKeepsTheMenuToTheTask() {
        Extras->StartTask(Questions("sum:5"), true);
        for (const char* caption : {"Čísla", "Prezentace", "Přehrát", "Kopírovat obrázek"}) {
            QVERIFY2(!Menu().Item(ItemIndex(Menu(), caption)).Enabled, caption);
        }
        QVERIFY(Menu().Item(ItemIndex(Menu(), "Úloha")).Enabled);
        // A disabled item's shortcut does nothing either.
        QTest::keyClick(QtWindow(*Form2)->windowHandle(), Qt::Key_F11);
        QVERIFY(!TPresentation::Shown());
        UserKey(Form(), Qt::Key_Escape);
        QVERIFY(!Form()->Visible());
        QVERIFY(Menu().Item(ItemIndex(Menu(), "Čísla")).Enabled);
        QVERIFY(QtWidget(*Form2->Button1)->isEnabled());
    }

    // A question about the second window opens it; the next about the main
    // window leaves it.
    void aQuestionOfTheSecondWindowOpensIt() {
        InsideModal(Form3, [] {
            QCOMPARE(Unit3::n, 10);
            QCOMPARE(Unit3::sum, skMidpoint);
            QVERIFY(!QtWidget(*Form3->Button1)->isEnabled());
            Type("5/8");
            QCOMPARE(Spoken(Form()->VerdictLabel), "Správně.");
            QVERIFY(FormulaShown(gkInitialVelocity) != sfNone);
            UserClick(Form()->NextButton);
            QCOMPARE(Form3->ModalResult(), int(mrCancel));
        });
        Extras->StartTask(Questions("area:10:midpoint:second,sum:7"), false);
        QVERIFY(!Form3->Visible());
        QCOMPARE(Form()->ProgressLabel->Caption(), "Otázka 2 z 2");
        QCOMPARE(Unit2::n, 7);
    }
};

int main(int argc, char** argv) {
    TaskPanelTest tests;
    return RunTests(&tests, argc, argv);
}

#include "task_panel_test.moc"
