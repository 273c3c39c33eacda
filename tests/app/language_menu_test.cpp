// The language menu of each picture's menu, as a student uses it: each
// language by its own name, the shown one checked, and a choice that changes
// the windows, the menus and the companion at once, without a new start.
#include "app_fixture.h"
#include "menu_item.h"
#include "open_companion.h"

#include <QAbstractButton>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <extras/companion_form.h>
#include <translate.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

// Languages by their own names, as a student looks for them.
struct Named {
    const char* code;
    const char* name;
};
const Named kOwnNames[] = {
    {"cs", "Čeština"},    {"de", "Deutsch"},    {"en", "English"}, {"es", "Español"},
    {"fr", "Français"},   {"hu", "Magyar"},     {"pl", "Polski"},  {"sk", "Slovenčina"},
    {"uk", "Українська"}, {"vi", "Tiếng Việt"},
};

TPopupMenu& MenuOf(TGraphKind graph) {
    return Extras->PictureMenuOf(graph).Menu();
}

// The items after the menu's heading "Jazyk" in the language it shows.
QStringList LanguageItems(const TPopupMenu& menu, const std::string& heading) {
    QStringList names;
    int k = 0;
    while (k < menu.Count() && !(menu.Item(k).Separator && menu.Item(k).Caption == heading)) {
        ++k;
    }
    for (++k; k < menu.Count() && menu.Item(k).RadioGroup != 0; ++k) {
        names << QString::fromStdString(menu.Item(k).Caption);
    }
    return names;
}

QString Checked(const TPopupMenu& menu, const std::string& heading) {
    const int first = ItemIndex(menu, heading) + 1;
    for (int k = first; k < menu.Count() && menu.Item(k).RadioGroup != 0; ++k) {
        if (menu.Item(k).Checked) {
            return QString::fromStdString(menu.Item(k).Caption);
        }
    }
    return {};
}

QString ButtonText(TControl* button) {
    return static_cast<QAbstractButton*>(QtWidget(*button))->text();
}

// The texts of the menu's actions on the screen, the headings among them.
QStringList ActionTexts(const TPopupMenu& menu) {
    QStringList texts;
    const QMenu* shown = QtWindow(menu.Control().Owner())->findChildren<QMenu*>().value(0);
    for (const QAction* action : shown ? shown->actions() : QList<QAction*>{}) {
        texts << action->text();
    }
    return texts;
}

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

class LanguageMenuTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(Start()); }

    // Every language of translations/ and Czech, by its own name, in each
    // window's menu; the one shown checked.
    void eachLanguageByItsOwnName() {
        const int files = int(QDir(QStringLiteral(VELMORA_SOURCE_DIR "/translations"))
                                  .entryList({"velmora_*.ts"}, QDir::Files)
                                  .size());
        for (TGraphKind graph : {gkFromRest, gkInitialVelocity}) {
            const QStringList items = LanguageItems(MenuOf(graph), "Jazyk");
            QCOMPARE(items.size(), files + 1);
            for (const Named& language : kOwnNames) {
                QVERIFY2(items.contains(QString::fromUtf8(language.name)),
                         qPrintable(items.join(", ")));
            }
            QCOMPARE(Checked(MenuOf(graph), "Jazyk"), QString("Čeština"));
        }
    }

    // English from the main window's menu: the windows' buttons, both menus,
    // the companion's title, fields and lines change at once; a caption the
    // window's code set (the count) stays; Czech again restores the start.
    void choosingALanguageChangesTheWindowsAtOnce() {
        Unit2::Form2->ScrollBar1->SetPosition(7);
        OpenCompanion();
        TCompanionForm* c = CompanionWindow();
        QVERIFY(c != nullptr);
        UserTypes(c->TimeEdit, "2,5");
        UserTypes(c->FinalVelocityEdit, "x");
        QCOMPARE(Shown(c->Line1), "Δt = t/7 ≈ 0,3571\u00A0s");
        QCOMPARE(Shown(c->ProblemLabel), "v_max: To není číslo.");
        QCOMPARE(ButtonText(Unit2::Form2->BitBtn2), "Nenulová počáteční rychlost");
        QStringList czech[2];
        for (TGraphKind graph : {gkFromRest, gkInitialVelocity}) {
            for (int k = 0; k < MenuOf(graph).Count(); ++k) {
                czech[int(graph)] << QString::fromStdString(MenuOf(graph).Item(k).Caption);
            }
        }
        const QStringList czechActions = ActionTexts(MenuOf(gkFromRest));
        QVERIFY(czechActions.contains("Přeh&rát"));

        MenuOf(gkFromRest).Click(ItemIndex(MenuOf(gkFromRest), "English"));

        QCOMPARE(QString::fromStdString(ShownLanguage()), QString("en"));
        QCOMPARE(ButtonText(Unit2::Form2->BitBtn2), "Non-zero initial velocity");
        QCOMPARE(ButtonText(Unit2::Form2->Button1), "Show formula");
        QCOMPARE(ButtonText(Unit2::Form2->BitBtn1), "Quit");
        QCOMPARE(ButtonText(Unit3::Form3->BitBtn2), "Zero initial velocity");
        QCOMPARE(Shown(Unit2::Form2->Label1), "7");
        QCOMPARE(QtWidget(*Unit2::Form2->Image1)->accessibleDescription(),
                 "Velocity graph: 7 steps\nMenu: right mouse button or Shift+F10");
        QCOMPARE(QtWindow(*c)->windowTitle(), "Velmora – numbers and distance graph");
        QCOMPARE(Shown(c->ValuesLabel), "Real values (optional):");
        QCOMPARE(Shown(c->Line1), "Δt = t/7 ≈ 0.3571\u00A0s");
        QCOMPARE(Shown(c->ProblemLabel), "v_max: That is not a number.");
        // Every caption of both menus is now English, the languages' own
        // names aside, on the screen too.
        for (TGraphKind graph : {gkFromRest, gkInitialVelocity}) {
            const TPopupMenu& menu = MenuOf(graph);
            const QStringList names = LanguageItems(menu, "Language");
            QCOMPARE(names.size(), czech[int(graph)].size() - ItemIndex(menu, "Language") - 1);
            for (int k = 0; k < menu.Count(); ++k) {
                const QString caption = QString::fromStdString(menu.Item(k).Caption);
                if (!caption.isEmpty() && !names.contains(caption)) {
                    QVERIFY2(caption != czech[int(graph)][k], qPrintable(caption));
                }
            }
        }
        MenuOf(gkInitialVelocity).Popup();
        QCOMPARE(Checked(MenuOf(gkInitialVelocity), "Language"), QString("English"));
        QtWindow(*Unit3::Form3)->findChild<QMenu*>()->close();
        const QStringList actions = ActionTexts(MenuOf(gkFromRest));
        QVERIFY2(actions.contains("Pla&y") && actions.contains("Language") &&
                     actions.contains("&Lower sum (left ends)"),
                 qPrintable(actions.join(", ")));

        MenuOf(gkFromRest).Click(ItemIndex(MenuOf(gkFromRest), "Čeština"));

        QCOMPARE(ButtonText(Unit2::Form2->BitBtn2), "Nenulová počáteční rychlost");
        QCOMPARE(Shown(c->Line1), "Δt = t/7 ≈ 0,3571\u00A0s");
        QCOMPARE(Shown(c->ProblemLabel), "v_max: To není číslo.");
        QCOMPARE(QtWindow(*c)->windowTitle(), "Velmora – čísla a graf dráhy");
        QCOMPARE(ActionTexts(MenuOf(gkFromRest)), czechActions);
        for (TGraphKind graph : {gkFromRest, gkInitialVelocity}) {
            QStringList captions;
            for (int k = 0; k < MenuOf(graph).Count(); ++k) {
                captions << QString::fromStdString(MenuOf(graph).Item(k).Caption);
            }
            QCOMPARE(captions, czech[int(graph)]);
        }
    }
};

int main(int argc, char** argv) {
    return RunTests(new LanguageMenuTest, argc, argv);
}

#include "language_menu_test.moc"
