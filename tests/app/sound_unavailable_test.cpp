// Where no audio output can be found (here: a sound server that is not
// there), the picture's "Zvuk" is shown disabled and says why, in both
// windows' menus and on the desktop's own menu.
#include "app_fixture.h"

#include <QAction>
#include <QMenu>

using namespace velmora;
using namespace velmora::testing;

class SoundUnavailableTest : public QObject {
    Q_OBJECT

private slots:
    void theItemIsDisabledAndSaysWhy() {
        QVERIFY(Start());
        for (TGraphKind graph : {gkFromRest, gkInitialVelocity}) {
            TPopupMenu& menu = Extras->PictureMenuOf(graph).Menu();
            int found = 0;
            for (int k = 0; k < menu.Count(); ++k) {
                const TMenuItem& item = menu.Item(k);
                if (item.Caption != "&Zvuk") {
                    continue;
                }
                ++found;
                QVERIFY(!item.Enabled);
                QCOMPARE(item.Description, std::string("Počítač nemá žádný zvukový výstup."));
                menu.Click(k);
                QVERIFY(!Extras->Sound().On());
            }
            QCOMPARE(found, 1);
        }
        int shown = 0;
        for (QMenu* menu : QtWindow(*Unit2::Form2)->findChildren<QMenu*>()) {
            for (QAction* action : menu->actions()) {
                if (action->text() == "&Zvuk") {
                    ++shown;
                    QVERIFY(!action->isEnabled());
                    QCOMPARE(action->toolTip(), QString("Počítač nemá žádný zvukový výstup."));
                }
            }
        }
        QCOMPARE(shown, 1);
    }
};

int main(int argc, char** argv) {
    SoundUnavailableTest tests;
    return RunTests(&tests, argc, argv);
}

#include "sound_unavailable_test.moc"
