// Where no audio output can be found (here: a sound server that is not
// there), the picture's "Zvuk" is shown disabled and says why, in both
// windows' menus and as the tip of the desktop's menu item. The output is
// asked for only as a menu first opens: the start loads no Qt Multimedia.
#include "app_fixture.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHelpEvent>
#include <QMenu>
#include <QToolTip>

using namespace velmora;
using namespace velmora::testing;

namespace {

bool MultimediaLoaded() {
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
}

} // namespace

class SoundUnavailableTest : public QObject {
    Q_OBJECT

private slots:
    void theItemIsDisabledAndSaysWhy() {
        QVERIFY(Start());
        QVERIFY(!MultimediaLoaded());
        for (TGraphKind graph : {gkFromRest, gkInitialVelocity}) {
            TPopupMenu& menu = Extras->PictureMenuOf(graph).Menu();
            menu.Popup();
            if (QWidget* open = QApplication::activePopupWidget()) {
                open->close();
            }
            QVERIFY(MultimediaLoaded());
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
        // The desktop's menu, opened: the item is dimmed, and the pointer
        // resting on it shows the reason as its tip.
        Extras->PictureMenuOf(gkFromRest).Menu().Popup();
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction* sound = nullptr;
        for (QAction* action : menu->actions()) {
            sound = action->text() == "&Zvuk" ? action : sound;
        }
        QVERIFY(sound);
        QVERIFY(!sound->isEnabled());
        const QPoint at = menu->actionGeometry(sound).center();
        QHelpEvent rest(QEvent::ToolTip, at, menu->mapToGlobal(at));
        QApplication::sendEvent(menu, &rest);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QString("Počítač nemá žádný zvukový výstup."));
        menu->close();
    }
};

int main(int argc, char** argv) {
    SoundUnavailableTest tests;
    return RunTests(&tests, argc, argv);
}

#include "sound_unavailable_test.moc"
