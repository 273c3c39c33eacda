// velmora-render: its files hold the pixels the real windows show, and bad
// input or an unwritable file leaves nothing behind.
#include "../app/app_fixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <filesystem>
#include <string>

using namespace velmora;
using namespace velmora::testing;
namespace fs = std::filesystem;

namespace {

// Where the picture is to be found after velmora-render has written it.
enum class Arrives { InNewFile, InOldFile };

struct Result {
    int status = -1;
    QByteArray out;
    QString err;
};

Result Render(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(VELMORA_RENDER_PATH), arguments);
    Result result;
    if (!process.waitForFinished(30000)) {
        process.kill();
        return result;
    }
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    result.out = process.readAllStandardOutput();
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// Reads a binary PPM into a raster; an empty raster if it is not one.
Raster ReadPpm(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return Raster(0, 0, 0);
    }
    const QByteArray bytes = file.readAll();
    const QByteArray header("P6\n969 465\n255\n");
    if (!bytes.startsWith(header) || bytes.size() != header.size() + 969 * 465 * 3) {
        return Raster(0, 0, 0);
    }
    Raster picture(969, 465, 0);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData()) + header.size();
    for (int y = 0; y < 465; ++y) {
        for (int x = 0; x < 969; ++x, p += 3) {
            picture.At(x, y) = 0xFF000000u | (Pixel{p[0]} << 16) | (Pixel{p[1]} << 8) | p[2];
        }
    }
    return picture;
}

QStringList Files(const QTemporaryDir& dir) {
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Every name below `dir`, links and pipes included, as paths relative to it.
QStringList Entries(const QTemporaryDir& dir) {
    QStringList entries;
    QDirIterator names(dir.path(),
                       QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (names.hasNext()) {
        entries << QDir(dir.path()).relativeFilePath(names.next());
    }
    entries.sort();
    return entries;
}

// The picture in `bytes`, PNG or PPM, in one pixel format for comparing.
QImage Decoded(const QByteArray& bytes) {
    return QImage::fromData(bytes).convertToFormat(QImage::Format_RGB32);
}

} // namespace

Q_DECLARE_METATYPE(Arrives)

class RenderTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(".")); } // a Qt warning fails

    void badInputIsAUsageErrorAndWritesNothing_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("unknown option") << QStringList{"--colour", "red", "-o", "x.png"};
        QTest::newRow("steps 0") << QStringList{"--steps", "0", "-o", "x.png"};
        QTest::newRow("steps 201") << QStringList{"--steps", "201", "-o", "x.png"};
        QTest::newRow("steps not a number") << QStringList{"--steps", "5x", "-o", "x.png"};
        QTest::newRow("steps without value") << QStringList{"-o", "x.png", "--steps"};
        QTest::newRow("scale 0") << QStringList{"--scale", "0", "-o", "x.png"};
        QTest::newRow("scale 9") << QStringList{"--scale", "9", "-o", "x.png"};
        QTest::newRow("unknown window") << QStringList{"--window", "third", "-o", "x.png"};
        QTest::newRow("missing -o") << QStringList{"--steps", "5"};
        QTest::newRow("unknown file type") << QStringList{"-o", "x.jpg"};
        QTest::newRow("no file type") << QStringList{"-o", "x"};
    }
    void badInputIsAUsageErrorAndWritesNothing() {
        QFETCH(QStringList, arguments);
        QTemporaryDir dir;
        QVERIFY(QDir::setCurrent(dir.path()));
        const Result result = Render(arguments);
        QCOMPARE(result.status, 2);
        QVERIFY2(result.err.contains("Usage: velmora-render"), qPrintable(result.err));
        QCOMPARE(result.err.count('\n'), 2); // the reason and the usage line
        QCOMPARE(Files(dir), QStringList());
    }

    void unwritableFileIsNamedAndLeavesNothing_data() {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no such folder") << "missing/picture.png"
                                        << "No such file or directory";
        QTest::newRow("folder is a file") << "plain/picture.ppm"
                                          << "Not a directory";
        QTest::newRow("target is a folder") << "folder.svg"
                                            << "Is a directory";
        QTest::newRow("link to a folder") << "linked.svg"
                                          << "Is a directory";
        QTest::newRow("link to itself") << "loop.png"
                                        << "Too many levels of symbolic links";
    }
    void unwritableFileIsNamedAndLeavesNothing() {
        QFETCH(QString, relative);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QFile plain(dir.filePath("plain"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        QVERIFY(QDir(dir.path()).mkdir("folder.svg"));
        fs::create_symlink("folder.svg", dir.filePath("linked.svg").toStdString());
        fs::create_symlink("loop.png", dir.filePath("loop.png").toStdString());
        const QStringList before = Entries(dir);
        const QString path = dir.filePath(relative);
        const Result result = Render({"-o", path});
        QCOMPARE(result.status, 1);
        QVERIFY2(result.err.startsWith("velmora-render: cannot write " + path + ": " + reason),
                 qPrintable(result.err));
        QCOMPARE(result.err.count('\n'), 1);
        QCOMPARE(Entries(dir), before);
        QVERIFY(fs::is_symlink(fs::symlink_status(dir.filePath("linked.svg").toStdString())));
        QVERIFY(fs::is_symlink(fs::symlink_status(dir.filePath("loop.png").toStdString())));
    }

    void anExistingFileIsReplacedWhole() {
        QTemporaryDir dir;
        const QString path = dir.filePath("steps.png");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old contents");
        old.close();
        QCOMPARE(Render({"--steps", "200", "-o", path}).status, 0);
        QImage image(path);
        QCOMPARE(image.size(), QSize(969, 465));
        QCOMPARE(Files(dir), QStringList{"steps.png"});
    }

    void linksAndPipesStayWhileThePictureGoesThrough_data() {
        QTest::addColumn<QStringList>("links"); // "name -> target", made in this order
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<Arrives>("arrives");
        const QStringList link{"link.png -> real/pic.png"};
        const QStringList chain{"first.png -> second.png", "second.png -> real/pic.png"};
        QTest::newRow("link to a new file") << link << "link.png"
                                            << "real/pic.png" << Arrives::InNewFile;
        QTest::newRow("link to an existing file") << link << "link.png"
                                                  << "real/pic.png" << Arrives::InOldFile;
        QTest::newRow("chain of two links to a new file") << chain << "first.png"
                                                          << "real/pic.png" << Arrives::InNewFile;
        QTest::newRow("chain of two links to an existing file")
            << chain << "first.png"
            << "real/pic.png" << Arrives::InOldFile;
        QTest::newRow("link into another folder")
            << QStringList{"here/link.png -> ../there/pic.png"} << "here/link.png"
            << "there/pic.png" << Arrives::InNewFile;
        QTest::newRow("chain across folders, each target from its own link's folder")
            << QStringList{"here/first.png -> ../there/second.png", "there/second.png -> pic.png"}
            << "here/first.png"
            << "there/pic.png" << Arrives::InNewFile;
    }
    void linksAndPipesStayWhileThePictureGoesThrough() {
        QFETCH(QStringList, links);
        QFETCH(QString, output);
        QFETCH(QString, picture);
        QFETCH(Arrives, arrives);
        QTemporaryDir dir;
        const QDir root(dir.path());
        for (const QString& link : links) {
            const QStringList ends = link.split(" -> ");
            QVERIFY(root.mkpath(QFileInfo(ends[0]).path()));
            fs::create_symlink(ends[1].toStdString(), dir.filePath(ends[0]).toStdString());
        }
        QVERIFY(root.mkpath(QFileInfo(picture).path()));
        if (arrives == Arrives::InOldFile) {
            QFile old(dir.filePath(picture));
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old contents");
        }
        QStringList expected = Entries(dir);
        if (arrives == Arrives::InNewFile) {
            expected << picture;
            expected.sort();
        }

        const Result result = Render({"--steps", "5", "-o", dir.filePath(output)});
        QCOMPARE(result.status, 0);
        QFile written(dir.filePath(picture));
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QImage arrived = Decoded(written.readAll());
        QCOMPARE(arrived.size(), QSize(969, 465));
        QVERIFY(arrived == Decoded(Render({"--steps", "5", "-o", "-"}).out));
        for (const QString& link : links) {
            const QStringList ends = link.split(" -> ");
            const fs::path name = dir.filePath(ends[0]).toStdString();
            QVERIFY2(fs::is_symlink(fs::symlink_status(name)), qPrintable(ends[0]));
            QCOMPARE(QString::fromStdString(fs::read_symlink(name).string()), ends[1]);
        }
        QCOMPARE(Entries(dir), expected); // no file left beside the target or the links
    }

    void filesHoldThePixelsOfTheRealWindows() {
        QTemporaryDir dir;
        QVERIFY(Start());
        // The main window at 7 steps with the formula, as a user gets there.
        Unit2::Form2->ScrollBar1->SetPosition(7);
        UserClick(Unit2::Form2->Button1);
        QCOMPARE(Render({"--steps", "7", "--formula", "-o", dir.filePath("main.ppm")}).status, 0);
        QVERIFY(ReadPpm(dir.filePath("main.ppm")) == *Unit2::Form2->Image1->Picture());
        QCOMPARE(Render({"--steps", "7", "--formula", "-o", dir.filePath("main.png")}).status, 0);
        const QImage png = QImage(dir.filePath("main.png")).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(png.size(), QSize(969, 465));
        const Raster& shown = *Unit2::Form2->Image1->Picture();
        for (int y = 0; y < 465; y += 3) {
            for (int x = 0; x < 969; x += 3) {
                QCOMPARE(png.pixel(x, y), shown.At(x, y));
            }
        }
        // The second window at 9 steps with the formula.
        Raster second(0, 0, 0);
        InsideModal(Unit3::Form3, [&] {
            Unit3::Form3->ScrollBar1->SetPosition(9);
            UserClick(Unit3::Form3->Button1);
            second = *Unit3::Form3->Image1->Picture();
            Unit3::Form3->Close();
        });
        UserClick(Unit2::Form2->BitBtn2);
        QCOMPARE(second.Width(), 969);
        QCOMPARE(Render({"--window", "second", "--steps", "9", "--formula", "-o",
                         dir.filePath("second.ppm")})
                     .status,
                 0);
        QVERIFY(ReadPpm(dir.filePath("second.ppm")) == second);
    }

    void scaleEnlargesWithoutBlur() {
        QTemporaryDir dir;
        QCOMPARE(Render({"--steps", "3", "-o", dir.filePath("one.png")}).status, 0);
        QCOMPARE(Render({"--steps", "3", "--scale", "3", "-o", dir.filePath("three.png")}).status,
                 0);
        const QImage one(dir.filePath("one.png"));
        const QImage three(dir.filePath("three.png"));
        QCOMPARE(three.size(), QSize(969 * 3, 465 * 3));
        for (int y = 20; y < 60; ++y) {
            for (int x = 30; x < 60; ++x) {
                QCOMPARE(three.pixel(x, y), one.pixel(x / 3, y / 3));
            }
        }
    }

    void svgIsWellFormedWithOneRectanglePerStep_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("rectangles");
        QTest::newRow("main 12") << "main" << 12 << 12;
        QTest::newRow("main 200") << "main" << 200 << 200;
        QTest::newRow("second 8: and the base rectangle") << "second" << 8 << 9;
    }
    void svgIsWellFormedWithOneRectanglePerStep() {
        QFETCH(QString, window);
        QFETCH(int, steps);
        QFETCH(int, rectangles);
        QTemporaryDir dir;
        const QString path = dir.filePath("picture.svg");
        QCOMPARE(
            Render({"--window", window, "--steps", QString::number(steps), "--formula", "-o", path})
                .status,
            0);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        int found = 0;
        int texts = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("g") &&
                xml.attributes().value("class") == QLatin1String("rectangle")) {
                ++found;
            }
            if (xml.isStartElement() && xml.name() == QLatin1String("text")) {
                ++texts;
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(found, rectangles);
        QVERIFY(texts > 3);
    }

    void dashWritesPngToStandardOutput() {
        const Result result = Render({"--steps", "5", "-o", "-"});
        QCOMPARE(result.status, 0);
        QVERIFY(result.out.startsWith("\x89PNG\r\n"));
        QCOMPARE(QImage::fromData(result.out).size(), QSize(969, 465));
    }

    void helpAndVersion() {
        const Result help = Render({"--help"});
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.contains("Example: velmora-render"));
        const Result version = Render({"--version"});
        QCOMPARE(version.status, 0);
        QVERIFY(version.out.startsWith("velmora-render "));
    }
};

int main(int argc, char** argv) {
    RenderTest tests;
    return RunTests(&tests, argc, argv);
}

#include "render_test.moc"
