// The program as a native Wayland client. run_under_weston.sh runs each test
// function under a headless Weston of its own, with WAYLAND_DISPLAY set and
// the platform left to Qt.
#include "../app/app_fixture.h"
#include "../app/picture_check.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <vector>

using namespace velmora;
using namespace velmora::testing;
using velmora::Unit2::Form2;

class WaylandTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(".")); } // a Qt warning fails

    // Nothing forces a platform: WAYLAND_DISPLAY alone makes Qt choose it.
    void qtChoosesWaylandItself() {
        QVERIFY(qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"));
        QVERIFY(qEnvironmentVariableIsEmpty("XDG_SESSION_TYPE"));
        QVERIFY(!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
        QCOMPARE(QGuiApplication::platformName(), QString("wayland"));
    }

    void startShowsOneStep() {
        QVERIFY(Start());
        const Raster& picture = *Form2->Image1->Picture();
        const std::vector<TRect> steps{{40, 30, 930, 430}};
        QCOMPARE(CheckStepArea(picture, steps, 430), QString());
        QCOMPARE(CheckRectangle(picture, steps[0], clSkyBlue), QString());
        QCOMPARE(CheckAxesAndGuides(picture, 40), QString());
        // The window paints exactly that picture.
        const QImage want(reinterpret_cast<const uchar*>(picture.Data()), picture.Width(),
                          picture.Height(), static_cast<qsizetype>(picture.BytesPerLine()),
                          QImage::Format_RGB32);
        QCOMPARE(QtWidget(*Form2->Image1)->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 want);
    }

    // A shown window is plain shared memory: no EGL vendor and no DRI
    // driver in the process, whatever the machine has installed.
    void aShownWindowLoadsNoGraphicsDriver() {
        QVERIFY(Start());
        QVERIFY(QTest::qWaitForWindowExposed(QtWindow(*Form2)));
        QFile maps("/proc/self/maps");
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QString mapped = QString::fromUtf8(maps.readAll());
        const QRegularExpression driver(R"([^/\s]*(libEGL_|_dri\.so)[^\s]*)");
        const QRegularExpressionMatch found = driver.match(mapped);
        QVERIFY2(!found.hasMatch(), qPrintable(found.captured()));
    }

    void konecEndsTheRunningProgram() {
        bool exposed = false;
        Later([&exposed] {
            exposed = QTest::qWaitForWindowExposed(QtWindow(*Form2));
            UserClick(Form2->BitBtn1);
        });
        Application->Run();
        QVERIFY(exposed);
        QVERIFY(Application->Terminated());
    }

    // The real program, driven from inside by the konec_driver plugin: it
    // starts on Wayland, shows the one-step picture, and Konec ends it with
    // status 0 and nothing on stderr.
    void theProgramEndsWithStatusZeroOnKonec() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString picture = folder.filePath("one-step.png");
        QCOMPARE(QProcess::execute(VELMORA_RENDER_PATH, {"--steps", "1", "-o", picture}), 0);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_PLUGIN_PATH", VELMORA_DRIVER_PLUGIN_PATH);
        environment.insert("QT_QPA_GENERIC_PLUGINS", "velmorakonec:wayland:" + picture);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(VELMORA_PATH, QStringList{});
        QVERIFY(program.waitForFinished(60000));
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        const QString err = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(program.exitStatus() == QProcess::NormalExit, qPrintable(err));
        QVERIFY2(out.contains("konec-driver: on wayland, the first picture shown, Konec clicked"),
                 qPrintable(out + err));
        QCOMPARE(err, QString());
        QCOMPARE(program.exitCode(), 0);
    }
};

int main(int argc, char** argv) {
    WaylandTest tests;
    return RunTests(&tests, argc, argv);
}

#include "wayland_test.moc"
