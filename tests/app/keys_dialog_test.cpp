// How a user finds the picture's menu and the program's keys on the
// desktop: the pictures' tip and description say how the menu opens, and
// "Klávesy" in either menu or F1 lists the keys with a few lines of help,
// closed by Esc.
#include "app_fixture.h"
#include "menu_item.h"

#include <QApplication>
#include <QLabel>

using namespace velmora;
using namespace velmora::testing;
using velmora::Unit2::Form2;
using velmora::Unit3::Form3;

namespace {

const QString kHint = "Nabídka: pravé tlačítko myši nebo Shift+F10";

// The list of keys' window while it is shown, else null.
QWidget* KeysWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowTitle() == "Velmora – klávesy a nápověda") {
            return widget;
        }
    }
    return nullptr;
}

QString LabelText(QWidget* window, const char* name) {
    auto* label = window->findChild<QLabel*>(name);
    return label != nullptr ? label->text() : QString();
}

} // namespace

class KeysDialogTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(Start()); }

    void bothPicturesSayHowTheirMenuOpens() {
        for (QWidget* picture : {QtWidget(*Form2->Image1), QtWidget(*Form3->Image1)}) {
            QCOMPARE(picture->toolTip(), kHint);
            QVERIFY2(picture->accessibleDescription().endsWith(kHint),
                     qPrintable(picture->accessibleDescription()));
        }
        // The picture's own description comes first, whole, on a line of its own.
        QCOMPARE(QtWidget(*Form2->Image1)->accessibleDescription(),
                 QString::fromStdString(DescribePicture(gkFromRest, Unit2::n, skRight, sfNone)) +
                     "\n" + kHint);
    }

    void eachMenuOffersTheKeysOnF1() {
        for (TGraphKind graph : {gkFromRest, gkInitialVelocity}) {
            const TPopupMenu& menu = Extras->PictureMenuOf(graph).Menu();
            QCOMPARE(menu.Item(ItemIndex(menu, "Klávesy")).ShortCut, std::string("F1"));
        }
    }

    // F1 in the main window lists the keys of the windows, the menu and the
    // presentation view as they are, and the help; Esc closes the list.
    void f1ListsTheKeysAndEscClosesThem() {
        QString keys;
        QString help;
        bool escapeFailed = false;
        Later([&] {
            QWidget* window = KeysWindow();
            if (window == nullptr) {
                return; // F1 opened nothing: the checks below fail
            }
            keys = LabelText(window, "KeysList");
            help = LabelText(window, "HelpText");
            escapeFailed = !QTest::qWaitForWindowActive(window);
            QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
            Later([&escapeFailed, window] {
                if (window->isVisible() || escapeFailed) {
                    escapeFailed = true;
                    window->close();
                }
            });
        });
        UserKey(Form2, Qt::Key_F1);
        QVERIFY(!escapeFailed);
        QTRY_VERIFY(KeysWindow() == nullptr);
        const QStringList lines = keys.split('\n');
        for (const char* line : {
                 "V obou oknech, na posuvníku počtu schodů:",
                 "    →, ↓, PgDown: o schod víc",
                 "    ←, ↑, PgUp: o schod méně",
                 "    Home: jeden schod",
                 "    End: nejvíc schodů",
                 "Nabídka obrázku:",
                 "    Menu, Shift+F10: otevře nabídku (také pravé tlačítko myši)",
                 "    F11: Prezentace",
                 "    Ctrl+C: Kopírovat obrázek",
                 "    Ctrl+S: Uložit obrázek…",
                 "    Ctrl+P: Tisk…",
                 "    F1: Klávesy",
                 "Prezentace:",
                 "    →, +, PgDown: o schod víc",
                 "    ←, -, PgUp: o schod méně",
                 "    F, Enter, Return: vzorec zapne a nechá při změnách schodů, nebo vypne",
                 "    P, Mezerník: přehraje schody, pozastaví je nebo v nich pokračuje",
                 "    Esc, F11: ukončí prezentaci",
             }) {
            QVERIFY2(lines.contains(line), qPrintable(QString(line) + " is not in\n" + keys));
        }
        const QString joined = QString(help).replace('\n', ' ');
        for (const char* part : {"dráha rovnoměrně zrychleného pohybu je obsah plochy",
                                 "Horní součet: každý schod je vysoký jako rychlost na konci",
                                 "Dolní součet: každý schod je vysoký jako rychlost na začátku",
                                 "Středy intervalů:", "Lichoběžníky:"}) {
            QVERIFY2(joined.contains(part), qPrintable(QString(part) + " is not in\n" + help));
        }
        for (const QString& line : help.split('\n')) {
            QVERIFY2(line.size() <= 72, qPrintable("a help line too long: " + line));
        }
    }

    // Opened from the second window, itself a modal showing, the list ends
    // back in that showing, which still blocks the main window.
    void fromTheSecondWindowTheListEndsBackInIt() {
        bool listed = false;
        bool secondBlocksMain = false;
        InsideModal(Form3, [&] {
            Later([&] {
                listed = KeysWindow() != nullptr;
                if (listed) {
                    KeysWindow()->close();
                }
            });
            Extras->PictureMenuOf(gkInitialVelocity)
                .Menu()
                .Click(ItemIndex(Extras->PictureMenuOf(gkInitialVelocity).Menu(), "Klávesy"));
            secondBlocksMain = Form3->Modal() && QtWindow(*Form3)->isVisible() &&
                               QApplication::activeModalWidget() == QtWindow(*Form3);
            Form3->Close();
        });
        Form3->ShowModal();
        QVERIFY(listed);
        QVERIFY(secondBlocksMain);
    }
};

int main(int argc, char** argv) {
    KeysDialogTest tests;
    return RunTests(&tests, argc, argv);
}

#include "keys_dialog_test.moc"
