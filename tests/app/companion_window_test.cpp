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
    void placedWhollyOnTheScreen_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPoint>("topLeft");
        QTest::newRow("1920x1080") << QSize(1920, 1080) << QPoint(1004, 116); // beside
        QTest::newRow("1024x1200") << QSize(1024, 1200) << QPoint(29, 649);   // below
        // Over the main window's right side, at the screen's right edge.
        QTest::newRow("1366x768") << QSize(1366, 768) << QPoint(881, 116);
        QTest::newRow("1280x720") << QSize(1280, 720) << QPoint(795, 116);
        // Raised from the main window's top to keep its foot on the screen.
        QTest::newRow("1024x600") << QSize(1024, 600) << QPoint(539, 56);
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
