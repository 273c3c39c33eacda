// The program as a user starts it: without a display, with arguments.
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QtTest>

namespace {

struct Result {
    int status = -1;
    QString out;
    QString err;
};

Result Start(const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VELMORA_PATH), arguments);
    Result result;
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

QProcessEnvironment WithoutDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) {
        environment.remove(name);
    }
    return environment;
}

} // namespace

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void withoutADisplayOneLineAndStatusOne_data() {
        QTest::addColumn<QString>("display");
        QTest::newRow("DISPLAY unset") << QString();
        QTest::newRow("DISPLAY names no server") << ":31999";
    }
    void withoutADisplayOneLineAndStatusOne() {
        QFETCH(QString, display);
        QProcessEnvironment environment = WithoutDisplay();
        if (!display.isEmpty()) {
            environment.insert("DISPLAY", display);
        }
        const Result result = Start({}, environment);
        QCOMPARE(result.status, 1);
        QCOMPARE(result.err.count('\n'), 1);
        QVERIFY2(result.err.startsWith("velmora: cannot open a display"), qPrintable(result.err));
        QVERIFY(result.err.contains("velmora-render"));
    }

    void anArgumentIsRefusedWithStatusTwo() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        const Result result = Start({"--steps", "5"}, environment);
        QCOMPARE(result.status, 2);
        QVERIFY2(result.err.contains("velmora: unexpected argument '--steps'"),
                 qPrintable(result.err));
    }

    void helpAndVersionNeedNoDisplay() {
        const Result help = Start({"--help"}, WithoutDisplay());
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.startsWith("Usage: velmora"));
        const Result version = Start({"--version"}, WithoutDisplay());
        QCOMPARE(version.status, 0);
        QVERIFY(version.out.contains(QRegularExpression("^velmora \\d+\\.\\d+\\.\\d+\n$")));
    }
};

QTEST_GUILESS_MAIN(StartupTest)

#include "startup_test.moc"
