// The companion window on the desktop: where it opens on screens of common
// sizes, and the title the window system shows. CMake runs each screen's row
// on an offscreen screen of that size, and the title on X11 under Xvfb.
#include "app_fixture.h"
#include "open_companion.h"

#include <QProcess>
#include <QScreen>
#include <extras/companion_form.h>
#include <string>

using namespace velmora;
using namespace velmora::testing;
using velmora::Unit2::Form2;
using velmora::Unit3::Form3;

namespace {

// The title of `form`'s window as X11 has it.
QString WindowSystemTitle(TForm* form) {
    QProcess xprop;
    xprop.start("xprop",
                {"-id", QString::number(QtWindow(*form)->winId()), "-notype", "_NET_WM_NAME"});
    if (!xprop.waitForFinished(10000) || xprop.exitCode() != 0) {
        return "xprop failed: " + QString::fromLocal8Bit(xprop.readAllStandardError());
    }
    // _NET_WM_NAME = "title"
    const QString line = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    const qsizetype start = line.indexOf('"');
    return start < 0 ? line : line.mid(start + 1, line.size() - start - 2);
}

} // namespace

class CompanionWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The main window's frame stands at (29, 116), 975 × 533 with the
    // offscreen platform's 2-pixel border; the companion's is 485 × 544.
    // Wherever it goes, the controls under the picture stay in sight.
    void placedWhollyOnTheScreen_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPoint>("topLeft");
        QTest::newRow("1920x1080") << QSize(1920, 1080) << QPoint(1004, 116); // beside
        QTest::newRow("1024x1200") << QSize(1024, 1200) << QPoint(29, 649);   // below
        QTest::newRow("800x1280") << QSize(800, 1280) << QPoint(29, 649);     // below
        // No room outside the main window: over its picture's right side,
        // raised to the screen's top, above the controls.
        QTest::newRow("1366x768") << QSize(1366, 768) << QPoint(881, 0);
        QTest::newRow("1280x720") << QSize(1280, 720) << QPoint(795, 0);
        QTest::newRow("1024x600") << QSize(1024, 600) << QPoint(539, 0);
        QTest::newRow("768x1024") << QSize(768, 1024) << QPoint(283, 0);
    }
    void placedWhollyOnTheScreen() {
        QFETCH(QSize, screen);
        QFETCH(QPoint, topLeft);
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(room, QRect(QPoint(0, 0), screen));
        QVERIFY(Start());
        QCOMPARE(QtWindow(*Form2)->frameGeometry(), QRect(29, 116, 975, 533));
        OpenCompanion();
        const QRect frame = QtWindow(*CompanionWindow())->frameGeometry();
        QCOMPARE(frame, QRect(topLeft, QSize(485, 544)));
        QVERIFY(room.contains(frame));
        // The scroll bar, the count and the buttons: all under the picture.
        QWidget* picture = QtWidget(*Form2->Image1);
        const int pictureBottom = picture->mapToGlobal(QPoint(0, picture->height())).y();
        int controls = 0;
        for (QWidget* control : QtWindow(*Form2)->findChildren<QWidget*>()) {
            const QRect place(control->mapToGlobal(QPoint(0, 0)), control->size());
            if (!control->isVisible() || place.top() < pictureBottom) {
                continue;
            }
            ++controls;
            QVERIFY2(!frame.intersects(place), qPrintable(control->metaObject()->className()));
        }
        QVERIFY(controls >= 4);
    }

    // Qt would add " — Velmora" to a title; the program's windows name it
    // once, dialogs keep Qt's way.
    void titleNamesTheProgramOnce() {
        QVERIFY(Start());
        QCOMPARE(WindowSystemTitle(Form2), QString("Velmora"));
        OpenCompanion();
        QVERIFY(QTest::qWaitForWindowExposed(QtWindow(*CompanionWindow())));
        QCOMPARE(WindowSystemTitle(CompanionWindow()), QString("Velmora – čísla a graf dráhy"));
        bool checked = false;
        InsideModal(Form3, [&] {
            QVERIFY(QTest::qWaitForWindowExposed(QtWindow(*Form3)));
            QCOMPARE(WindowSystemTitle(Form3), QString("Velmora"));
            checked = true;
            Form3->Close();
        });
        UserClick(Form2->BitBtn2);
        QVERIFY(checked);
    }
};

int main(int argc, char** argv) {
    return RunTests(new CompanionWindowTest, argc, argv);
}

#include "companion_window_test.moc"
