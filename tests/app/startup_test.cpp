// The program as a user starts it: without a display, with arguments.
#include "../shared/sum_kind_oracles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Runs the built program as a child process and judges it from outside, by its exit status,
// standard output and standard error. A test takes the environment from WithoutDisplay, adds back
// the variables its case needs and passes it with the arguments to Start, which returns a Result.
// Where a picture must appear, the renderer first writes a reference PNG; a driver plugin named in
// Qt's environment variables then works inside the started program. A Result begins at status -1,
// so a run that never started or never ended cannot pass for an expected 0, 1 or 2.
struct Result {
    int status = -1;
    QString out;
    QString err;
};

// Blocks until the program ends, for at most 20 seconds. On a timeout the output gathered so far
// is dropped and the caller sees status -1 with empty strings.
Result Start(const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VELMORA_PATH), arguments);
    Result result;
    // Also false when the program could not be started at all, in which case there is nothing to
    // kill.
    if (!process.waitForFinished(20000)) {
        process.kill();
        // Waits for the killed child to be gone, so that the QProcess is not destroyed while it
        // still runs.
        process.waitForFinished();
        return result;
    }
    // The exit code means something only after a normal exit, so a crash becomes -2.
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// Starts from the caller's own environment, so paths and locale stay, and takes out the variables
// by which Qt picks a platform or finds a display. Without this the results would depend on the
// desktop session the tests are run from.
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
    // Each row: variables set besides none at all, and what the one line
    // must name of what was tried and why it failed.
    void withoutADisplayOneLineAndStatusOne_data() {
        // Entries of the form NAME=value, set on top of the environment without a display.
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<QStringList>("named");
        QTest::newRow("DISPLAY unset")
            << QStringList{} << QStringList{"DISPLAY is not set", "WAYLAND_DISPLAY is not set"};
        // The second fragment is the logging category of Qt's X11 plugin, so the line has to carry
        // Qt's own message and not just the variable's value.
        QTest::newRow("DISPLAY names no server")
            << QStringList{"DISPLAY=:31999"} << QStringList{"DISPLAY=:31999", "qt.qpa.xcb"};
        QTest::newRow("only a Wayland session")
            << QStringList{"WAYLAND_DISPLAY=velmora-none"}
            << QStringList{"DISPLAY is not set", "WAYLAND_DISPLAY=velmora-none"};
        // QT_QPA_PLATFORM forces the plugin, so this row expects that choice to be named along
        // with the display variable.
        QTest::newRow("Wayland chosen, no compositor")
            << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=velmora-none"}
            << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=velmora-none", "wl_display"};
        QTest::newRow("unknown platform")
            << QStringList{"QT_QPA_PLATFORM=bogus"}
            << QStringList{"QT_QPA_PLATFORM=bogus", "platform plugin \"bogus\""};
    }
    void withoutADisplayOneLineAndStatusOne() {
        QFETCH(QStringList, variables);
        QFETCH(QStringList, named);
        QProcessEnvironment environment = WithoutDisplay();
        for (const QString& variable : variables) {
            // Splits at the first '=' only: "DISPLAY=:31999" gives the name "DISPLAY" and the
            // value ":31999", and a value could itself hold a further '='.
            environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
        }
        const Result result = Start({}, environment);
        QCOMPARE(result.status, 1);
        // One newline means one line: a stray Qt warning beside the program's message would make
        // the count 2.
        QCOMPARE(result.err.count('\n'), 1);
        QVERIFY2(result.err.startsWith("velmora: cannot open a display"), qPrintable(result.err));
        QVERIFY(result.err.contains("velmora-render"));
        for (const QString& name : named) {
            QVERIFY2(result.err.contains(name), qPrintable(name + " missing in " + result.err));
        }
    }

    // The same answer with a display and without one: arguments are checked
    // before the display is opened. Qt's own options stay the toolkit's.
    void anArgumentIsRefusedWithStatusTwo_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("display");
        QTest::addColumn<QString>("refused");
        // The option is named and not its value: "--scale" is refused before "2" is looked at.
        QTest::newRow("option, display") << QStringList{"--scale", "2"} << true << "--scale";
        QTest::newRow("option, no display") << QStringList{"--bogus"} << false << "--bogus";
        QTest::newRow("word, no display") << QStringList{"picture.png"} << false << "picture.png";
        // Qt's option and its value must both be passed over; the refusal names "--bogus", not
        // "offscreen".
        QTest::newRow("after a Qt option")
            << QStringList{"-platform", "offscreen", "--bogus"} << false << "--bogus";
        // With no value following, "-platform" is itself the argument refused.
        QTest::newRow("Qt option without its value")
            << QStringList{"-platform"} << false << "-platform";
    }
    void anArgumentIsRefusedWithStatusTwo() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, display);
        QFETCH(QString, refused);
        QProcessEnvironment environment = WithoutDisplay();
        if (display) {
            environment.insert("QT_QPA_PLATFORM", "offscreen");
        }
        const Result result = Start(arguments, environment);
        QCOMPARE(result.status, 2);
        // Compares the whole of standard error, so nothing may be printed before or after the
        // refusal.
        QCOMPARE(result.err,
                 "velmora: unexpected argument '" + refused + "'; see velmora --help\n");
    }

    // A picture's option with a value it does not take: one line and status
    // 2, with a display or without, before any window shows.
    void aBadPictureOptionIsRefusedWithStatusTwo_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("display");
        QTest::addColumn<QString>("error");
        // 201 is the first value above the allowed range of 1 to 200.
        QTest::newRow("too many steps") << QStringList{"--steps", "201"} << true
                                        << "--steps takes a whole number from 1 to 200, not '201'";
        QTest::newRow("steps as a word, joined")
            << QStringList{"--steps=many"} << false
            << "--steps takes a whole number from 1 to 200, not 'many'";
        // The list of words comes from the shared test helper, so this expectation follows the
        // helper when a kind of sum is added. The valid "--formula" in front must not hide the
        // error.
        QTest::newRow("unknown kind of sum")
            << QStringList{"--formula", "--sum", "upper"} << true
            << "--sum takes " + QString::fromStdString(velmora::testing::SumWordsListed()) +
                   ", not 'upper'";
        QTest::newRow("unknown window")
            << QStringList{"-platform", "offscreen", "--window", "third"} << false
            << "--window takes main or second, not 'third'";
        // Differs from an empty value: here no argument follows "--steps" at all, while "--task="
        // below does give a value, with nothing in it.
        QTest::newRow("value missing")
            << QStringList{"--steps"} << false << "--steps needs a value";
        QTest::newRow("flag with a value")
            << QStringList{"--presentation=1"} << true << "--presentation takes no value";
        QTest::newRow("unknown colours") << QStringList{"--colors", "grey"} << false
                                         << "--colors takes default, contrast or dark, not 'grey'";
        // The first question is well formed and the second has zero steps; the message must quote
        // the second alone, not the whole list.
        QTest::newRow("a question that cannot be read")
            << QStringList{"--task", "area:6:right,area:0:right"} << true
            << "--task takes area:N:SUM, error:N:SUM, steps:P:SUM, exercise:T:V, "
               "exercise:T:V1:V2, predict:N:SUM or sum:N, each maybe with :second, not "
               "'area:0:right'";
        QTest::newRow("a task with no question")
            << QStringList{"--task="} << false << "--task needs at least one question";
        QTest::newRow("lock with a value")
            << QStringList{"--lock=1"} << true << "--lock takes no value";
    }
    void aBadPictureOptionIsRefusedWithStatusTwo() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, display);
        QFETCH(QString, error);
        QProcessEnvironment environment = WithoutDisplay();
        if (display) {
            environment.insert("QT_QPA_PLATFORM", "offscreen");
        }
        const Result result = Start(arguments, environment);
        QCOMPARE(result.status, 2);
        QCOMPARE(result.err, "velmora: " + error + "; see velmora --help\n");
        QCOMPARE(result.out, QString());
    }

    // The picture's options show what velmora-render draws for them: the
    // konec driver compares the window in use with it once it is shown.
    void pictureOptionsShowThePicture_data() {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("steps") << QStringList{"--steps", "37"};
        QTest::newRow("kind and formula, joined")
            << QStringList{"--steps=12", "--sum=midpoint", "--formula"};
        QTest::newRow("second window")
            << QStringList{"--window", "second", "--steps", "8", "--sum", "trapezoid"};
        QTest::newRow("second window, formula at one step")
            << QStringList{"--formula", "--window=second"};
        QTest::newRow("high contrast, formula at one step")
            << QStringList{"--colors", "contrast", "--formula"};
        QTest::newRow("dark, second window")
            << QStringList{"--colors=dark", "--window", "second", "--steps", "5", "--formula"};
    }
    void pictureOptionsShowThePicture() {
        QFETCH(QStringList, options);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString picture = folder.filePath("picture.png");
        // The same options go to the renderer and to the program, so the reference is drawn for
        // exactly this row. It must exist before the program starts, as the driver is given its
        // path. Any result but 0, including a renderer that cannot be started, ends the test here.
        QCOMPARE(QProcess::execute(VELMORA_RENDER_PATH, options + QStringList{"-o", picture}), 0);
        QProcessEnvironment environment = WithoutDisplay();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("XDG_RUNTIME_DIR", folder.path());
        environment.insert("QT_PLUGIN_PATH", VELMORA_DRIVER_PLUGIN_PATH);
        // Qt takes the text before the first colon as the plugin's name and hands it the rest,
        // here the platform and the reference picture's path.
        environment.insert("QT_QPA_GENERIC_PLUGINS", "velmorakonec:offscreen:" + picture);
        const Result result = Start(options, environment);
        // Checked before the status, so that a failure prints what the program said. Status 0
        // alone would not show that the driver ran.
        QVERIFY2(result.out.contains("the first picture shown, Konec clicked"),
                 qPrintable(result.out + result.err));
        QCOMPARE(result.status, 0);
    }

    // Qt's complaint about the runtime folder is no news for a user: the
    // program starts, shows its first picture and ends on Konec (clicked by
    // the konec driver) without it.
    void runtimeFolderGoesUnmentioned_data() {
        QTest::addColumn<QString>("runtime"); // "-": XDG_RUNTIME_DIR unset
        // "-" is needed as a marker because an empty string is a case of its own in the next row.
        QTest::newRow("unset") << "-";
        QTest::newRow("empty") << "";
        QTest::newRow("missing folder") << "missing";
        QTest::newRow("open to all") << "open";
        QTest::newRow("a file") << "file";
    }
    void runtimeFolderGoesUnmentioned() {
        QFETCH(QString, runtime);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(QDir(folder.path()).mkdir("open"));
        // Read and enter rights for others make the folder one that Qt complains about, since it
        // expects a runtime folder open to its owner only.
        QVERIFY(QFile::setPermissions(folder.filePath("open"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadOther | QFile::ExeOther));
        // An empty regular file, for the row where the variable names something that is not a
        // folder. Nothing creates "missing".
        QFile file(folder.filePath("file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString picture = folder.filePath("one-step.png");
        QCOMPARE(QProcess::execute(VELMORA_RENDER_PATH, {"--steps", "1", "-o", picture}), 0);
        QProcessEnvironment environment = WithoutDisplay();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        // With no runtime folder given, Qt falls back to one under the temporary path; this keeps
        // it inside the test's folder, which is deleted at the end.
        environment.insert("TMPDIR", folder.path());
        environment.insert("QT_PLUGIN_PATH", VELMORA_DRIVER_PLUGIN_PATH);
        environment.insert("QT_QPA_GENERIC_PLUGINS", "velmorakonec:offscreen:" + picture);
        if (runtime == "-") {
            // WithoutDisplay leaves this variable as the session has it, so unsetting it takes an
            // explicit step.
            environment.remove("XDG_RUNTIME_DIR");
        } else {
            // The empty value is passed on as it is, because filePath of an empty name would give
            // the test's folder itself.
            environment.insert("XDG_RUNTIME_DIR",
                               runtime.isEmpty() ? runtime : folder.filePath(runtime));
        }
        const Result result = Start({}, environment);
        QVERIFY2(result.out.contains("the first picture shown, Konec clicked"),
                 qPrintable(result.out + result.err));
        QVERIFY2(!result.err.contains("QStandardPaths"), qPrintable(result.err));
        QVERIFY2(!result.err.contains("XDG_RUNTIME_DIR"), qPrintable(result.err));
        QCOMPARE(result.status, 0);
    }

    void helpAndVersionNeedNoDisplay() {
        const Result help = Start({"--help"}, WithoutDisplay());
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.startsWith("Usage: velmora"));
        for (const char* option :
             {"--window main|second", "--steps N", "--sum right|left|midpoint|trapezoid",
              "--formula", "--presentation"}) {
            // The newline and two spaces tie each option to the start of its own entry, so a
            // mention inside a sentence does not count.
            QVERIFY2(help.out.contains(QLatin1String("\n  ") + QLatin1String(option)), option);
        }
        const Result version = Start({"--version"}, WithoutDisplay());
        QCOMPARE(version.status, 0);
        // The pattern is anchored at the start of the output, so nothing may come before the
        // version line.
        QVERIFY(version.out.contains(QRegularExpression("^velmora \\d+\\.\\d+\\.\\d+\n$")));
    }

    // --help names the languages as translations/ has them: Czech, then one
    // for each velmora_<language>.ts.
    void helpNamesTheLanguagesOfTheBuild() {
        QStringList languages{"cs"};
        for (const QString& file : QDir(QStringLiteral(VELMORA_SOURCE_DIR "/translations"))
                                       .entryList({"velmora_*.ts"}, QDir::Files, QDir::Name)) {
            // Keeps what lies between the first underscore and the next dot: "velmora_en.ts" gives
            // "en".
            languages << file.section('_', 1).section('.', 0, 0);
        }
        // Guards the search itself: with a wrong folder the list would hold just "cs".
        QVERIFY(languages.contains("en"));
        const Result help = Start({"--help"}, WithoutDisplay());
        QCOMPARE(help.status, 0);
        const QString line = "Its languages: " + languages.join(", ") + ".";
        // Line breaks and runs of spaces are collapsed first, so the sentence is found even where
        // the help text wraps it.
        QVERIFY2(help.out.simplified().contains(line), qPrintable(line + " not in\n" + help.out));
    }

    // --help or -h anywhere among the arguments is the usage, status 0 and
    // nothing else, whatever the other arguments are.
    void helpInAnyPositionIsTheUsage_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("after an option") << QStringList{"--steps", "12", "--help"};
        QTest::newRow("short, last") << QStringList{"--formula", "-h"};
        QTest::newRow("after a Qt option") << QStringList{"-platform", "offscreen", "--help"};
        // "--sum upper" alone ends with status 2, so this row shows that help is looked for before
        // values are judged.
        QTest::newRow("after a bad value") << QStringList{"--sum", "upper", "--help"};
        QTest::newRow("after an unknown argument") << QStringList{"--bogus", "-h"};
        QTest::newRow("before --version") << QStringList{"--help", "--version"};
    }
    void helpInAnyPositionIsTheUsage() {
        QFETCH(QStringList, arguments);
        const Result result = Start(arguments, WithoutDisplay());
        QCOMPARE(result.status, 0);
        QVERIFY2(result.out.startsWith("Usage: velmora"), qPrintable(result.out));
        QVERIFY(result.out.contains("\n  --help, -h "));
        QCOMPARE(result.err, QString());
    }
};

// Uses a core application without a GUI, so the test program itself runs where there is no
// display.
QTEST_GUILESS_MAIN(StartupTest)

#include "startup_test.moc"
