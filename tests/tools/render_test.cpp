// velmora-render: its files hold the pixels the real windows show, whatever
// the kind of sum; the distance-time graph has its corners, curve, guides
// and ticks where the motion puts them, worked by hand;
// its sound plays the steps' pitches and the glide; links and pipes are
// written through rather than replaced, and bad input or an unwritable file
// leaves nothing behind.
#include "../app/app_fixture.h"
#include "../app/chosen_sum.h"
#include "../shared/crossing_pitch.h"
#include "../shared/sum_kind_oracles.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cmath>
#include <color_profiles.h>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <text.h>
#include <unistd.h>

using namespace velmora;
using namespace velmora::testing;
namespace fs = std::filesystem;

namespace {

// Where the picture is to be found after velmora-render has written it.
enum class Arrives { InNewFile, InOldFile, ThroughNamedPipe, OnStandardOutput };

// What a run leaves behind. A status of 0 or more is the program's own exit code, -1 means that it
// did not start or end in time, and -2 that it ended abnormally, by a signal for instance. `out`
// stays raw bytes because it may hold a picture or a sound; `err` is text.
struct Result {
    int status = -1;
    QByteArray out;
    QString err;
};

// How `process` ends and what it says; status -1 if it does not start or end
// in time.
Result Finished(QProcess& process) {
    Result result;
    // waitForFinished returns false for a process that is no longer running, so one that has
    // already ended, as after RenderReadingPipe, is judged by its error instead: only a failed
    // start counts as not ended.
    const bool ended = process.state() == QProcess::NotRunning
                           ? process.error() != QProcess::FailedToStart
                           : process.waitForFinished(30000);
    if (!ended) {
        // The result goes back with status -1 and without any output, even if the process had
        // written some before the 30 seconds ran out.
        process.kill();
        return result;
    }
    // The exit code means nothing after a crash. With -2 in its place a crash cannot pass for the
    // codes 0, 1 and 2 that the tests expect.
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    result.out = process.readAllStandardOutput();
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// Runs velmora-render; `standardOutput`, if given, is the descriptor it gets
// as its standard output.
Result Render(const QStringList& arguments, int standardOutput = -1) {
    QProcess process;
    // The modifier runs in the child between fork and exec, so this program's own standard output
    // is untouched. dup2 leaves the copy without the close-on-exec flag, so a descriptor opened
    // with O_CLOEXEC still reaches the program as its descriptor 1. What it writes there goes past
    // QProcess, and `out` stays empty.
    if (standardOutput >= 0) {
        process.setChildProcessModifier(
            [standardOutput] { ::dup2(standardOutput, STDOUT_FILENO); });
    }
    process.start(QStringLiteral(VELMORA_RENDER_PATH), arguments);
    return Finished(process);
}

// Runs velmora-render while reading the named pipe `fifo`; `out` is what the
// reader got.
Result RenderReadingPipe(const QStringList& arguments, const QString& fifo) {
    // Opened without waiting for a writer, so that a writer that never comes
    // fails the test instead of hanging it.
    const int fd = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // The program is not started at all in this case, and the default status of -1 fails the
    // caller's check.
    if (fd < 0) {
        return {};
    }
    QProcess process;
    process.start(QStringLiteral(VELMORA_RENDER_PATH), arguments);
    QByteArray received;
    const QDeadlineTimer deadline(30000);
    // Each round drains the pipe, waits a moment and then looks at the process. `ended` is set at
    // the bottom of a round and acted on only after the next read has found nothing, so bytes
    // written just before the program's exit are still collected.
    for (bool ended = false;;) {
        char buffer[65536];
        // Zero or less does not mean that the picture is complete: read gives 0 while no writer
        // has the pipe open, also before the program has opened it, and -1 while a writer has it
        // open but nothing is waiting.
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            received.append(buffer, n);
            continue;
        }
        if (ended || deadline.hasExpired()) { // ended before that read: all is read
            break;
        }
        // A wait of up to 10 ms keeps the loop from spinning, and ends sooner when bytes arrive or
        // the writer closes its end.
        pollfd readable{fd, POLLIN, 0};
        ::poll(&readable, 1, 10);
        // Once the writer has let go, only its end is left to wait for.
        process.waitForFinished((readable.revents & POLLHUP) != 0 ? 30000 : 0);
        // The state changes here because waitForFinished, even with a timeout of 0, lets QProcess
        // notice that its child has ended; no event loop runs in this function to do so.
        ended = process.state() == QProcess::NotRunning;
    }
    ::close(fd);
    // Normally the process has ended by now and this just collects its status and messages. After
    // an expired deadline it waits once more, then kills the process.
    Result result = Finished(process);
    // Replaces what came on standard output, so that a caller finds the picture in `out` whichever
    // way it arrived.
    result.out = received;
    return result;
}

// A written file's text; empty if it cannot be read.
QString ReadFile(const QString& path) {
    // A missing file and an empty one give the same result, so a comparison with text that is not
    // empty fails for both.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Reads a binary PPM into a raster; an empty raster if it is not one.
Raster ReadPpm(const QString& path) {
    // Accepts one exact layout: the 15 bytes of the header below followed by 969 × 465 × 3 =
    // 1351755 bytes of colour, 1351770 in all. A PPM of another size, with a comment in its header
    // or with bytes left over counts as unreadable, so the tests pin the file's form as well as
    // its pixels.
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
    // Unsigned bytes matter here: as plain char a value such as 0xFB could be negative and spill
    // into the other channels when it is widened.
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData()) + header.size();
    for (int y = 0; y < 465; ++y) {
        for (int x = 0; x < 969; ++x, p += 3) {
            // Packs three bytes into one opaque pixel, red highest: FF, FB, F0 become 0xFFFFFBF0.
            // The file has no alpha, so it is set to full here for the comparison with the
            // window's raster.
            picture.At(x, y) = 0xFF000000u | (Pixel{p[0]} << 16) | (Pixel{p[1]} << 8) | p[2];
        }
    }
    return picture;
}

// What an SVG file holds: its steps' rectangles (groups of class
// "rectangle"), polygons, texts and lines, and its size; `error` is set if
// it is not well formed.
struct SvgCounts {
    int rectangles = 0;
    int polygons = 0;
    int texts = 0;
    int lines = 0; // groups of class "line"
    QSize size;    // the document's width and height
    // Must be looked at before the counts, since they hold whatever was met up to the place where
    // reading stopped.
    QString error;
};

// Counts start tags in a single pass, at any depth. Groups count by a class that is exactly
// "rectangle" or "line"; a rect or line element outside such a group adds nothing, so the numbers
// are those of the drawn shapes rather than of the elements used to draw them.
SvgCounts CountSvg(const QString& path) {
    SvgCounts counts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        counts.error = "cannot open " + path;
        return counts;
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("svg")) {
            // toInt gives 0 for a missing attribute and for one that is not a plain whole number,
            // such as "465px", so either shows up as a wrong size.
            counts.size = QSize(xml.attributes().value("width").toInt(),
                                xml.attributes().value("height").toInt());
        } else if (xml.name() == QLatin1String("g") &&
                   xml.attributes().value("class") == QLatin1String("rectangle")) {
            ++counts.rectangles;
        } else if (xml.name() == QLatin1String("g") &&
                   xml.attributes().value("class") == QLatin1String("line")) {
            ++counts.lines;
        } else if (xml.name() == QLatin1String("polygon")) {
            ++counts.polygons;
        } else if (xml.name() == QLatin1String("text")) {
            ++counts.texts;
        }
    }
    // atEnd is also true once the reader has met an error, so the loop ends on a malformed file
    // just as on a whole one, and this is where the two are told apart.
    if (xml.hasError()) {
        counts.error = xml.errorString();
    }
    return counts;
}

// A WAV file's samples, read as a player reads them: the chunks after
// "RIFF....WAVE" one by one, "fmt " for the format and "data" for the
// samples. Empty, with `error` set, unless it is 16-bit PCM, mono, 44100 Hz.
std::vector<float> ReadWav(const QByteArray& bytes, QString& error) {
    // Byte by byte, least significant first.
    auto number = [&](qsizetype at, int size) -> quint32 {
        // Works from the last byte to the first: 44 AC 00 00 gives 0, 0, 0xAC and then 0xAC44,
        // which is 44100. The cast to unsigned char keeps a byte of 0x80 or more from being
        // sign-extended over the bits already gathered. The caller must make sure that `size`
        // bytes exist at `at`.
        quint32 value = 0;
        for (int k = size - 1; k >= 0; --k) {
            value = value << 8 | static_cast<unsigned char>(bytes.at(at + k));
        }
        return value;
    };
    // The length test stands first because the later ones read up to byte 11. The size stated at
    // byte 4 leaves out the 8 bytes up to its own end: a file of 172034 bytes must state 172026.
    if (bytes.size() < 12 || bytes.left(4) != "RIFF" || bytes.mid(8, 4) != "WAVE" ||
        number(4, 4) != static_cast<quint32>(bytes.size() - 8)) {
        error = "not a RIFF WAVE file of its stated size";
        return {};
    }
    bool format = false;
    std::vector<float> samples;
    // Walks from chunk to chunk, starting after the 12 bytes of the file's head. The condition
    // guarantees room for a chunk's 4-byte name and 4-byte size; chunks with other names are
    // passed over.
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = number(at + 4, 4);
        // Once this has passed, the whole chunk lies inside `bytes`, which the reads in both
        // branches below rely on.
        if (at + 8 + size > bytes.size()) {
            error = "chunk " + QString::fromLatin1(id) + " runs past the end";
            return {};
        }
        if (id == "fmt ") {
            // In order: PCM, one channel, the sample rate, bytes per second, bytes per sample and
            // bits per sample. The two byte counts must agree with the rest: 44100 samples of 2
            // bytes make 88200 a second. `size >= 16` comes first so that no field is read beyond
            // a short chunk.
            format = size >= 16 && number(at + 8, 2) == 1 && number(at + 10, 2) == 1 &&
                     number(at + 12, 4) == 44100 && number(at + 16, 4) == 88200 &&
                     number(at + 20, 2) == 2 && number(at + 22, 2) == 16;
        } else if (id == "data") {
            // Takes two bytes at a time, so an odd last byte is left out.
            for (qsizetype k = 0; k + 1 < size; k += 2) {
                // The cast to qint16 restores the sign: bytes FF FF are 65535 as a number and -1
                // as a sample. Dividing by 32767 puts the highest sample at exactly 1.
                samples.push_back(static_cast<qint16>(number(at + 8 + k, 2)) / 32767.0f);
            }
        }
        // Chunks begin at even offsets, and the padding byte is not part of the stated size: one
        // of 5 bytes moves the walk on by 8 + 5 + 1 = 14.
        at += 8 + size + size % 2;
    }
    // Both chunks must have been met, in whichever order; a file with a good format but no samples
    // is an error too.
    if (!format || samples.empty()) {
        error = "no 16-bit PCM mono 44100 Hz format, or no samples";
        return {};
    }
    return samples;
}

// Hidden files are listed so that a temporary file with a leading dot would be noticed. Pipes and
// dangling links need QDir::System, which Entries adds.
QStringList Files(const QTemporaryDir& dir) {
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Makes the symbolic links "name -> target" below `dir`, in order.
bool MakeLinks(const QTemporaryDir& dir, const QStringList& links) {
    // A link is written as text, "link.png -> real/pic.png", and split at the arrow. The folder of
    // the link itself is made if need be; the target is not, so a link may dangle or, as in
    // "loop.png -> loop.png", point to itself.
    for (const QString& link : links) {
        const QStringList ends = link.split(" -> ");
        if (!QDir(dir.path()).mkpath(QFileInfo(ends[0]).path())) {
            return false;
        }
        std::error_code code;
        // The target is stored as given, and a relative one counts from the link's own folder when
        // it is followed. The overload with an error code makes a failure return false instead of
        // throwing.
        fs::create_symlink(ends[1].toStdString(), dir.filePath(ends[0]).toStdString(), code);
        if (code) {
            return false;
        }
    }
    return true;
}

// Whether each of `links` below `dir` is still a link to its own target.
bool LinksAsMade(const QTemporaryDir& dir, const QStringList& links) {
    for (const QString& link : links) {
        const QStringList ends = link.split(" -> ");
        // symlink_status looks at the name itself and read_symlink gives the stored text, so
        // neither follows the link. If the program had put a plain file in the link's place, or a
        // link to elsewhere, this would tell, even where the target's contents are right.
        const fs::path name = dir.filePath(ends[0]).toStdString();
        std::error_code code;
        if (!fs::is_symlink(fs::symlink_status(name, code)) ||
            fs::read_symlink(name, code).string() != ends[1].toStdString()) {
            return false;
        }
    }
    return true;
}

// Every name below `dir`, links and pipes included, as paths relative to it.
QStringList Entries(const QTemporaryDir& dir) {
    // QDir::System is what brings in named pipes and links that lead nowhere. Together with hidden
    // files and subfolders this shows everything a run may have added or removed, and so the tests
    // compare lists taken before and after.
    QStringList entries;
    QDirIterator names(dir.path(),
                       QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (names.hasNext()) {
        entries << QDir(dir.path()).relativeFilePath(names.next());
    }
    // The iterator promises no order, so a list must be sorted before it can be compared with
    // another.
    entries.sort();
    return entries;
}

// The picture in `bytes`, PNG or PPM, in one pixel format for comparing.
QImage Decoded(const QByteArray& bytes) {
    // The format is recognised from the bytes themselves, and the conversion lets a PNG be
    // compared with a PPM. Bytes that are no picture give a null image, and two null images are
    // equal, so a caller should check a size before it trusts an equality.
    return QImage::fromData(bytes).convertToFormat(QImage::Format_RGB32);
}

// The word comes from the hand-written table rather than the program's, so an option word changed
// in the program alone makes the runs here fail.
QString SumName(TSumKind sum) {
    return QString::fromStdString(SumKindOracleOf(sum).word);
}

// The distance-time graph's places, worked by hand. The plot: time 0 to t
// over columns 35 to 435, distance 0 to v₂·t over rows 270 up to 30, points
// floored; a pen of width 2 paints a point's pixel and the three up and left
// of it, and a line leaves out its end point; dashes of 18 on, 6 off from a
// line's start; the exact curve (navy) is drawn over the stepped line (red).
struct GraphSpot {
    // Both coordinates are pixels at scale 1, whatever the scale of the case; the test multiplies
    // them. `what` goes into the failure message.
    int x;
    int y;
    QRgb colour;
    const char* what;
};

// Opaque 0xAARRGGBB values, as QImage::pixel gives them for the RGB32 picture the test compares
// with. Cream is what the cases expect wherever nothing is drawn.
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kNavy = 0xFF000080;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kCream = 0xFFFFFBF0;

// One picture to draw and the places to look at in it: window, sum, steps and scale become the
// program's options, while `name` labels the row.
struct GraphCase {
    const char* name;
    const char* window;
    TSumKind sum;
    int steps;
    int scale;
    std::vector<GraphSpot> spots;
};

// Every case also names cream places close to its lines, so that a line that is too wide, shifted
// or solid instead of dashed fails as surely as a missing one. For the dashes: a guide starts at
// column 35 with 18 on, so column 40 lies in the first dash and column 55 in the gap after it.
const GraphCase kGraphCases[] = {
    // From rest, right ends, n = 4: slice i runs at i/4·v₂ for t/4, so after
    // i slices S = i(i + 1)/32·v₂·t, row 270 − 7.5·i(i + 1): 255, 225, 180,
    // 120 at columns 135, 235, 335, 435. The curve s = t²/2 lies at row
    // 270 − 120·t², at t = 1/4, 1/2, 3/4 (its chords' corners) 262.5, 240,
    // 202.5, and ends at 150.
    {"main right 4",
     "main",
     skRight,
     4,
     1,
     {{135, 255, kRed, "corner 1"},
      {134, 254, kRed, "corner 1, the pen's width up and left"},
      {235, 225, kRed, "corner 2"},
      {234, 224, kRed, "corner 2, up and left"},
      {335, 180, kRed, "corner 3"},
      {334, 179, kRed, "corner 3, up and left"},
      {55, 267, kRed, "slice 1 at a fifth: 270 − 15/5"},
      {35, 270, kNavy, "the origin, the curve over the axes"},
      {34, 269, kNavy, "the origin, up and left"},
      {135, 262, kNavy, "the curve at t/4"},
      {235, 240, kNavy, "the curve at t/2"},
      {234, 239, kNavy, "the curve at t/2, up and left"},
      {335, 202, kNavy, "the curve at 3t/4"},
      {135, 258, kCream, "between the curve and the steps at t/4"},
      {235, 232, kCream, "between the curve and the steps at t/2"},
      {40, 120, kRed, "the guide at S₄ = 5/8: row 120"},
      {55, 120, kCream, "the guide at S₄ in its first gap"},
      {40, 150, kNavy, "the guide at s = 1/2: row 150"},
      {55, 150, kCream, "the guide at s in its first gap"},
      {435, 30, kNavy, "the guide at time t"},
      {35, 100, kBlack, "the distance axis"},
      {300, 270, kBlack, "the time axis"},
      {135, 273, kBlack, "the tick at t/4"},
      {435, 275, kBlack, "the tick at t, its lowest: rows 271 to 276, the end left out"},
      {435, 276, kCream, "under the tick at t"},
      {185, 273, kCream, "no tick between boundaries"},
      {300, 60, kCream, "above both lines"},
      {300, 265, kCream, "below both lines"}}},
    // From rest, right ends, n = 7: places fall between pixels and are
    // floored. Boundary i at column 35 + 400·i/7: 206.43, 263.57, 320.71,
    // 377.86 for i = 3 to 6; S = i(i + 1)/98·v₂·t, row 270 − 120/49·i(i + 1):
    // 240.61, 221.02, 196.53, 167.14; S₇ = 4/7, row 132.86.
    {"main right 7, floored",
     "main",
     skRight,
     7,
     1,
     {{206, 240, kRed, "corner 3"},
      {205, 239, kRed, "corner 3, up and left"},
      {263, 221, kRed, "corner 4"},
      {262, 220, kRed, "corner 4, up and left"},
      {320, 196, kRed, "corner 5"},
      {319, 195, kRed, "corner 5, up and left"},
      {377, 167, kRed, "corner 6"},
      {376, 166, kRed, "corner 6, up and left"},
      {40, 132, kRed, "the guide at S₇ = 4/7: row 132"},
      {40, 133, kCream, "under the guide at S₇"},
      {40, 150, kNavy, "the guide at s = 1/2: row 150"},
      {263, 273, kBlack, "the tick at the 4th boundary"},
      {264, 273, kCream, "beside the tick at the 4th boundary"}}},
    // v₁ = v₂/4, left ends, n = 2, scale 2: v = (1/4 + 3t/4)·v₂; slice 1 at
    // v₂/4, slice 2 at 5/8·v₂, each t/2: S = 1/8, then 7/16, rows 240 and
    // 165 at columns 235 and 435; slice 1 meets row 255 at column 135. The
    // curve s = t/4 + 3t²/8: at t/4 11/128, row 249.375; at t/2 7/32, row
    // 217.5; s = 5/8, row 120.
    {"second left 2, scale 2",
     "second",
     skLeft,
     2,
     2,
     {{235, 240, kRed, "corner 1"},
      {234, 239, kRed, "corner 1, up and left"},
      {135, 255, kRed, "slice 1 at its middle"},
      {135, 249, kNavy, "the curve at t/4"},
      {134, 248, kNavy, "the curve at t/4, up and left"},
      {235, 217, kNavy, "the curve at t/2"},
      {235, 230, kCream, "between the curve and the steps at t/2"},
      {135, 252, kCream, "between the curve and the steps at t/4"},
      {40, 165, kRed, "the guide at S₂ = 7/16: row 165"},
      {40, 120, kNavy, "the guide at s = 5/8: row 120"},
      {235, 273, kBlack, "the tick at t/2"},
      {135, 273, kCream, "no tick at t/4"}}},
    // From rest, midpoints, n = 200: S₂₀₀ = s = 1/2, so the navy guide lies
    // over the red one at row 150. Ticks stand 2 pixels apart, too close, so
    // every 5th boundary is ticked: columns 45, 55, …
    {"main midpoint 200",
     "main",
     skMidpoint,
     200,
     1,
     {{40, 150, kNavy, "both guides at row 150, the curve's on top"},
      {235, 240, kNavy, "the curve at t/2, over the steps"},
      {45, 273, kBlack, "the tick at the 5th boundary"},
      {435, 273, kBlack, "the tick at the 200th"},
      {37, 273, kCream, "no tick at the 1st boundary"},
      {43, 273, kCream, "no tick at the 4th"},
      {235, 232, kCream, "above the curve at t/2"}}},
};

} // namespace

// These let addColumn and QFETCH carry the three types through QVariant. They specialise a
// template of the global namespace and so have to stand outside the unnamed one, which is closed
// just above.
Q_DECLARE_METATYPE(Arrives)
Q_DECLARE_METATYPE(velmora::TSumKind)
Q_DECLARE_METATYPE(velmora::TColorProfile)

class RenderTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init before every row of every test. The filter has to be set here because
    // QtTest drops it again when a test function ends.
    void init() { QTest::failOnWarning(QRegularExpression(".")); } // a Qt warning fails

    // Rows that name a file use a relative name, so anything written by mistake would land in the
    // test's own temporary folder. The numbers sit just outside what is accepted: 0 and 201 steps
    // are refused, while other tests draw with 1 and 200.
    void badInputIsAUsageErrorAndWritesNothing_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("unknown option") << QStringList{"--colour", "red", "-o", "x.png"};
        QTest::newRow("steps 0") << QStringList{"--steps", "0", "-o", "x.png"};
        QTest::newRow("steps 201") << QStringList{"--steps", "201", "-o", "x.png"};
        QTest::newRow("steps not a number") << QStringList{"--steps", "5x", "-o", "x.png"};
        // The option stands last so that nothing follows that could be taken for its value; the
        // other rows "without value" do the same.
        QTest::newRow("steps without value") << QStringList{"-o", "x.png", "--steps"};
        QTest::newRow("scale 0") << QStringList{"--scale", "0", "-o", "x.png"};
        QTest::newRow("scale 9") << QStringList{"--scale", "9", "-o", "x.png"};
        QTest::newRow("scale under a quarter") << QStringList{"--scale", "0.2", "-o", "x.png"};
        QTest::newRow("scale with a decimal comma") << QStringList{"--scale", "1,5", "-o", "x.png"};
        QTest::newRow("unknown window") << QStringList{"--window", "third", "-o", "x.png"};
        QTest::newRow("unknown sum") << QStringList{"--sum", "upper", "-o", "x.png"};
        QTest::newRow("sum in capitals") << QStringList{"--sum", "Left", "-o", "x.png"};
        QTest::newRow("sum without value") << QStringList{"-o", "x.png", "--sum"};
        QTest::newRow("missing -o") << QStringList{"--steps", "5"};
        QTest::newRow("unknown graph") << QStringList{"--graph", "area", "-o", "x.png"};
        QTest::newRow("graph in capitals") << QStringList{"--graph", "Distance", "-o", "x.png"};
        QTest::newRow("graph without value") << QStringList{"-o", "x.png", "--graph"};
        QTest::newRow("formula on the distance graph")
            << QStringList{"--graph", "distance", "--formula", "-o", "x.png"};
        QTest::newRow("unknown file type") << QStringList{"-o", "x.jpg"};
        QTest::newRow("no file type") << QStringList{"-o", "x"};
        QTest::newRow("flag with a value") << QStringList{"--formula=yes", "-o", "x.png"};
        // --help alone ends with 0, so this shows that the value is noticed before the help is
        // printed.
        QTest::newRow("help with a value") << QStringList{"--help=all"};
        QTest::newRow("empty value after =") << QStringList{"--steps=", "-o", "x.png"};
        QTest::newRow("steps 0 after =") << QStringList{"--steps=0", "-o", "x.png"};
        QTest::newRow("unknown option with =") << QStringList{"--colour=red", "-o", "x.png"};
        QTest::newRow("short option with =") << QStringList{"-o=x.png"};
        // From here to "sound with an empty name", --sound meets options that belong to a picture,
        // or lacks a usable name. --steps is fine with it, as the sound tests below show.
        QTest::newRow("sound and a picture") << QStringList{"--sound", "x.wav", "-o", "x.png"};
        QTest::newRow("sound with the formula") << QStringList{"--formula", "--sound", "x.wav"};
        QTest::newRow("sound at a scale") << QStringList{"--sound", "x.wav", "--scale", "2"};
        QTest::newRow("sound of the distance graph")
            << QStringList{"--graph", "distance", "--sound", "x.wav"};
        QTest::newRow("sound without value") << QStringList{"--steps", "4", "--sound"};
        QTest::newRow("sound with an empty name") << QStringList{"--sound="};
        QTest::newRow("unknown colours") << QStringList{"--colors", "grey", "-o", "x.png"};
        QTest::newRow("colours in capitals") << QStringList{"--colors=Dark", "-o", "x.png"};
        QTest::newRow("colours of the sound")
            << QStringList{"--colors", "dark", "--sound", "x.wav"};
    }
    // One line, the reason and where to read more; no usage after it.
    void badInputIsAUsageErrorAndWritesNothing() {
        QFETCH(QStringList, arguments);
        QTemporaryDir dir;
        // The child inherits the current folder, which is how "x.png" would end up where Files
        // looks for it.
        QVERIFY(QDir::setCurrent(dir.path()));
        const Result result = Render(arguments);
        // The statuses used throughout: 0 for success, 1 for output that cannot be written, 2 for
        // a command line that is not accepted.
        QCOMPARE(result.status, 2);
        QVERIFY2(result.err.startsWith("velmora-render: "), qPrintable(result.err));
        QVERIFY2(result.err.endsWith("; see velmora-render --help\n"), qPrintable(result.err));
        // Since the text also ends with a newline, a count of one means that there is a single
        // line.
        QCOMPARE(result.err.count('\n'), 1);
        QCOMPARE(Files(dir), QStringList());
    }

    void flagWithAValueIsSaidToTakeNone() {
        const Result result = Render({"--formula=yes", "-o", "x.png"});
        QCOMPARE(result.err,
                 "velmora-render: --formula takes no value; see velmora-render --help\n");
    }

    // A folder without a file type: said to be a folder, not an unknown type.
    void outputFolderIsSaidToBeAFolder_data() {
        QTest::addColumn<QString>("relative");
        QTest::newRow("folder") << "pictures";
        QTest::newRow("folder with a slash") << "pictures/";
        QTest::newRow("current folder") << ".";
    }
    // The status is 2, a usage error, because these names have no file type. A folder called
    // folder.svg passes that stage and fails as a write error with status 1, in
    // unwritableFileIsNamedAndLeavesNothing.
    void outputFolderIsSaidToBeAFolder() {
        QFETCH(QString, relative);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("pictures"));
        QVERIFY(QDir::setCurrent(dir.path()));
        const Result result = Render({"-o", relative});
        QCOMPARE(result.status, 2);
        QCOMPARE(result.err, "velmora-render: '" + relative +
                                 "' is a directory: -o takes a file such as picture.png; "
                                 "see velmora-render --help\n");
        // For "." the folder meant is the temporary one itself, so its contents are checked in
        // that row too.
        QCOMPARE(Entries(dir), QStringList{"pictures"});
    }

    // --name=value is --name value, for each option that takes a value.
    void valueAfterAnEqualsSignIsTheNextArgument_data() {
        QTest::addColumn<QStringList>("joined");
        QTest::addColumn<QStringList>("separate");
        QTest::newRow("steps") << QStringList{"--steps=5", "-o", "-"}
                               << QStringList{"--steps", "5", "-o", "-"};
        QTest::newRow("window") << QStringList{"--window=second", "--steps=3", "-o", "-"}
                                << QStringList{"--window", "second", "--steps", "3", "-o", "-"};
        QTest::newRow("graph") << QStringList{"--graph=distance", "-o", "-"}
                               << QStringList{"--graph", "distance", "-o", "-"};
        QTest::newRow("sum") << QStringList{"--sum=left", "--steps=4", "-o", "-"}
                             << QStringList{"--sum", "left", "--steps", "4", "-o", "-"};
        QTest::newRow("scale") << QStringList{"--scale=0.5", "-o", "-"}
                               << QStringList{"--scale", "0.5", "-o", "-"};
        // Also shows that --output is the long form of -o, which has no form with an equals sign.
        QTest::newRow("output") << QStringList{"--steps=2", "--output=-"}
                                << QStringList{"--steps", "2", "-o", "-"};
    }
    void valueAfterAnEqualsSignIsTheNextArgument() {
        QFETCH(QStringList, joined);
        QFETCH(QStringList, separate);
        const Result want = Render(separate);
        // Must hold before the two are compared: if both spellings failed, their empty outputs
        // would be equal.
        QCOMPARE(want.status, 0);
        const Result got = Render(joined);
        QCOMPARE(got.err, QString());
        QCOMPARE(got.status, 0);
        // The pictures come over standard output and are compared byte for byte, so no decoding
        // can hide a difference.
        QVERIFY(got.out == want.out);
    }

    // The value is all after the first =, so a file name may hold one.
    void fileNameMayHoldAnEqualsSign() {
        QTemporaryDir dir;
        QVERIFY(QDir::setCurrent(dir.path()));
        // Split at the last equals sign instead, the option would be an unknown "--output=a"; the
        // file found below must have the whole "a=b.png" as its name.
        const Result result = Render({"--output=a=b.png"});
        QCOMPARE(result.status, 0);
        QCOMPARE(Files(dir), QStringList{"a=b.png"});
    }

    // Each reason is the system's own text for the error. The names refer to things the test sets
    // up in its folder: "plain" is a file used as if it were a folder, and loop.png is a link that
    // leads back to itself.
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
        const QStringList links{"linked.svg -> folder.svg", "loop.png -> loop.png"};
        QVERIFY(MakeLinks(dir, links));
        // Taken after all the setting up, so that the comparison at the end shows what the program
        // alone has changed.
        const QStringList before = Entries(dir);
        const QString path = dir.filePath(relative);
        const Result result = Render({"-o", path});
        QCOMPARE(result.status, 1);
        // A prefix is compared, which leaves room for more after the reason; the newline count
        // keeps it to one line.
        QVERIFY2(result.err.startsWith("velmora-render: cannot write " + path + ": " + reason),
                 qPrintable(result.err));
        QCOMPARE(result.err.count('\n'), 1);
        QCOMPARE(Entries(dir), before);
        QVERIFY(LinksAsMade(dir, links));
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
        // Shows that no temporary or backup file is left beside the new picture.
        QCOMPARE(Files(dir), QStringList{"steps.png"});
    }

    // `output` is the name given to -o and `picture` the place where the bytes must turn up, both
    // relative to the temporary folder. In the rows for standard output `picture` is "-", and
    // nothing is looked up under that name.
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
        // The target counts from the folder "here": here/../there/pic.png is there/pic.png. Taken
        // from the temporary folder it would point outside it.
        QTest::newRow("link into another folder")
            << QStringList{"here/link.png -> ../there/pic.png"} << "here/link.png"
            << "there/pic.png" << Arrives::InNewFile;
        // Two steps, each from another folder: here/first.png leads to there/second.png, whose
        // target "pic.png" is then there/pic.png and not here/pic.png or one at the top.
        QTest::newRow("chain across folders, each target from its own link's folder")
            << QStringList{"here/first.png -> ../there/second.png", "there/second.png -> pic.png"}
            << "here/first.png"
            << "there/pic.png" << Arrives::InNewFile;
        QTest::newRow("named pipe with a reader") << QStringList{} << "pipe.ppm"
                                                  << "pipe.ppm" << Arrives::ThroughNamedPipe;
        QTest::newRow("link to a named pipe with a reader")
            << QStringList{"link.ppm -> pipes/pipe.ppm"} << "link.ppm"
            << "pipes/pipe.ppm" << Arrives::ThroughNamedPipe;
        // Standard output through /proc rather than /dev/stdout: a faulty build
        // run as root would replace the real /dev/stdout.
        QTest::newRow("link to /proc/self/fd/1, a pipe")
            << QStringList{"out.png -> /proc/self/fd/1"} << "out.png"
            << "-" << Arrives::OnStandardOutput;
        // A stream's name tells no type: it gets PNG, as "-" does.
        QTest::newRow("/proc/self/fd/1 by name, a pipe") << QStringList{} << "/proc/self/fd/1"
                                                         << "-" << Arrives::OnStandardOutput;
    }
    void linksAndPipesStayWhileThePictureGoesThrough() {
        QFETCH(QStringList, links);
        QFETCH(QString, output);
        QFETCH(QString, picture);
        QFETCH(Arrives, arrives);
        QTemporaryDir dir;
        QVERIFY(MakeLinks(dir, links));
        // The target's folder must exist, or the program would rightly fail to write. For a name
        // without a folder the path is ".", which is there already.
        QVERIFY(QDir(dir.path()).mkpath(QFileInfo(picture).path()));
        const QByteArray picturePath = QFile::encodeName(dir.filePath(picture));
        // The file object goes out of scope with this block, which closes the file and flushes the
        // old contents before the program runs.
        if (arrives == Arrives::InOldFile) {
            QFile old(dir.filePath(picture));
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old contents");
        }
        if (arrives == Arrives::ThroughNamedPipe) {
            QCOMPARE(::mkfifo(picturePath.constData(), 0600), 0);
        }
        // Taken with links, folders, any old file and the pipe in place. A new target is the one
        // name a run may add, and it is sorted in because Entries returns a sorted list.
        QStringList expected = Entries(dir);
        if (arrives == Arrives::InNewFile) {
            expected << picture;
            expected.sort();
        }

        // /proc/self/fd/1 must reach the program unchanged, since its "self" means the process
        // that opens it.
        const QString target = QDir::isAbsolutePath(output) ? output : dir.filePath(output);
        const QStringList arguments{"--steps", "5", "-o", target};
        // A pipe needs someone reading while the program runs: a writer normally waits in open
        // until there is a reader, and again once the pipe is full.
        const Result result = arrives == Arrives::ThroughNamedPipe
                                  ? RenderReadingPipe(arguments, dir.filePath(picture))
                                  : Render(arguments);
        QCOMPARE(result.status, 0);
        QByteArray bytes = result.out; // standard output, or what the pipe's reader got
        if (arrives == Arrives::InNewFile || arrives == Arrives::InOldFile) {
            QFile written(dir.filePath(picture));
            QVERIFY(written.open(QIODevice::ReadOnly));
            bytes = written.readAll();
        }
        const QImage arrived = Decoded(bytes);
        // Besides the size this rules out a null image, with which the equality below could hold
        // for two failed runs.
        QCOMPARE(arrived.size(), QSize(969, 465));
        // The yardstick is the same picture as sent to "-". Comparing decoded pixels lets the PPM
        // rows use it as well as the PNG ones.
        QVERIFY(arrived == Decoded(Render({"--steps", "5", "-o", "-"}).out));
        QVERIFY(LinksAsMade(dir, links));
        if (arrives == Arrives::ThroughNamedPipe) {
            // Its bytes would look right even if the pipe had been replaced by a file, so the kind
            // of the entry is checked separately.
            QVERIFY(fs::is_fifo(fs::symlink_status(picturePath.toStdString())));
        }
        QCOMPARE(Entries(dir), expected); // no file left beside the target or the links
    }

    void aClosedPipeIsAWriteError_data() {
        QTest::addColumn<QStringList>("links");
        QTest::addColumn<QString>("output");
        QTest::newRow("standard output") << QStringList{} << "-";
        QTest::newRow("link to /proc/self/fd/1")
            << QStringList{"out.png -> /proc/self/fd/1"} << "out.png";
    }
    void aClosedPipeIsAWriteError() {
        QFETCH(QStringList, links);
        QFETCH(QString, output);
        QTemporaryDir dir;
        QVERIFY(MakeLinks(dir, links));
        const QStringList before = Entries(dir);
        // Standard output is a pipe whose reading end is already closed.
        int ends[2];
        // Close-on-exec keeps the child from holding ends of the pipe by accident; it gets the
        // writing end solely through the dup2 in Render.
        QCOMPARE(::pipe2(ends, O_CLOEXEC), 0);
        ::close(ends[0]);
        const QString path = output == "-" ? output : dir.filePath(output);
        // With no reader left, the first write fails with EPIPE or raises SIGPIPE.
        const Result result = Render({"--steps", "5", "-o", path}, ends[1]);
        ::close(ends[1]);
        // A program killed by SIGPIPE would show up as -2 here, so 1 means that it lived to report
        // the error itself.
        QCOMPARE(result.status, 1);
        QCOMPARE(result.err, "velmora-render: cannot write " + path + ": Broken pipe\n");
        QVERIFY(LinksAsMade(dir, links));
        QCOMPARE(Entries(dir), before);
    }

    void aNamedPipeWhoseReaderLeftIsAWriteError() {
        QTemporaryDir dir;
        const QString path = dir.filePath("pipe.ppm");
        const QByteArray name = QFile::encodeName(path);
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        // The reader is there first, so that the writer does not wait for one,
        // and leaves at the first bytes: the PPM, 1.3 MB, is far more than a
        // pipe holds, so the writer is still writing.
        const int reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        QVERIFY(reader >= 0);
        QProcess process;
        process.start(QStringLiteral(VELMORA_RENDER_PATH), {"--steps", "5", "-o", path});
        pollfd readable{reader, POLLIN, 0};
        // Returns once the first bytes can be read, or gives 0 after 30 seconds.
        const int ready = ::poll(&readable, 1, 30000);
        ::close(reader);
        // Checked after the close on purpose: a failing QCOMPARE returns from the test at once and
        // would leave the descriptor open.
        QCOMPARE(ready, 1);
        const Result result = Finished(process);
        QCOMPARE(result.status, 1);
        QCOMPARE(result.err, "velmora-render: cannot write " + path + ": Broken pipe\n");
        QVERIFY(fs::is_fifo(fs::symlink_status(name.toStdString())));
        QCOMPARE(Entries(dir), QStringList{"pipe.ppm"});
    }

    // Each window is brought to a state through its own controls, and the program is given the
    // options for the same state. The PPM is compared pixel for pixel and the SVG as text, both
    // with what the running window holds.
    void filesHoldThePixelsOfTheRealWindows() {
        QTemporaryDir dir;
        QVERIFY(Start());
        // The main window at 7 steps with the formula, as a user gets there.
        Unit2::Form2->ScrollBar1->SetPosition(7);
        UserClick(Unit2::Form2->Button1);
        QCOMPARE(Render({"--steps", "7", "--formula", "-o", dir.filePath("main.ppm")}).status, 0);
        QVERIFY(ReadPpm(dir.filePath("main.ppm")) == *Unit2::Form2->Image1->Picture());
        // The SVG file is the document the picture's menu copies, saves and
        // prints.
        QCOMPARE(Render({"--steps", "7", "--formula", "-o", dir.filePath("main.svg")}).status, 0);
        QCOMPARE(ReadFile(dir.filePath("main.svg")),
                 QString::fromStdString(Extras->PictureMenuOf(gkFromRest).Svg()));
        QCOMPARE(Render({"--steps", "7", "--formula", "-o", dir.filePath("main.png")}).status, 0);
        // The PPM has already been compared in full, so the PNG is sampled at every third row and
        // column: 155 × 323 = 50065 points. Comparing them singly makes a failure show both
        // colours.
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
        QString secondSvg;
        InsideModal(Unit3::Form3, [&] {
            Unit3::Form3->ScrollBar1->SetPosition(9);
            UserClick(Unit3::Form3->Button1);
            second = *Unit3::Form3->Image1->Picture();
            secondSvg = QString::fromStdString(Extras->PictureMenuOf(gkInitialVelocity).Svg());
            Unit3::Form3->Close();
        });
        UserClick(Unit2::Form2->BitBtn2);
        // An empty raster has width 0, so this fails if the function above did not run, before
        // anything is compared with its result.
        QCOMPARE(second.Width(), 969);
        QCOMPARE(Render({"--window", "second", "--steps", "9", "--formula", "-o",
                         dir.filePath("second.ppm")})
                     .status,
                 0);
        QVERIFY(ReadPpm(dir.filePath("second.ppm")) == second);
        QCOMPARE(Render({"--window", "second", "--steps", "9", "--formula", "-o",
                         dir.filePath("second.svg")})
                     .status,
                 0);
        QCOMPARE(ReadFile(dir.filePath("second.svg")), secondSvg);
    }

    // --colors draws what the picture's menu shows after choosing the profile:
    // the same pixels and the same SVG document, in both windows.
    void colorsFilesHoldTheWindowsInTheirProfile_data() {
        QTest::addColumn<TColorProfile>("profile");
        QTest::addColumn<QString>("word");
        // Written as numbers so that the window and the file cannot agree on a wrong colour: both
        // draw with the program's own profiles.
        QTest::addColumn<QRgb>("ground"); // the background's pixel, written out here
        QTest::newRow("contrast") << cpContrast << "contrast" << qRgb(0xFF, 0xFF, 0xFF);
        QTest::newRow("dark") << cpDark << "dark" << qRgb(0x0A, 0x0F, 0x1A);
    }
    void colorsFilesHoldTheWindowsInTheirProfile() {
        QFETCH(TColorProfile, profile);
        QFETCH(QString, word);
        QFETCH(QRgb, ground);
        QTemporaryDir dir;
        QVERIFY(Start());
        Unit2::Form2->ScrollBar1->SetPosition(5);
        UserClick(Unit2::Form2->Button1);
        Extras->ChooseColors(profile);
        QCOMPARE(
            Render({"--steps", "5", "--formula", "--colors", word, "-o", dir.filePath("main.ppm")})
                .status,
            0);
        const Raster& shown = *Unit2::Form2->Image1->Picture();
        // A place where nothing is drawn. Without this check the test would also pass if neither
        // the window nor the option took any notice of the profile.
        QCOMPARE(shown.At(300, 60), ground);
        QVERIFY(ReadPpm(dir.filePath("main.ppm")) == shown);
        QCOMPARE(
            Render({"--steps=5", "--formula", "--colors=" + word, "-o", dir.filePath("main.svg")})
                .status,
            0);
        QCOMPARE(ReadFile(dir.filePath("main.svg")),
                 QString::fromStdString(Extras->PictureMenuOf(gkFromRest).Svg()));
        // The second window, opened after the choice, draws in it too.
        Raster second(0, 0, 0);
        // The button for the formula is not clicked in this window, so the command below goes
        // without --formula.
        InsideModal(Unit3::Form3, [&] {
            Unit3::Form3->ScrollBar1->SetPosition(3);
            second = *Unit3::Form3->Image1->Picture();
            Unit3::Form3->Close();
        });
        UserClick(Unit2::Form2->BitBtn2);
        QCOMPARE(Render({"--window", "second", "--steps", "3", "--colors", word, "-o",
                         dir.filePath("second.ppm")})
                     .status,
                 0);
        QVERIFY(ReadPpm(dir.filePath("second.ppm")) == second);
        // Puts the default profile back, because other tests compare these windows with files
        // drawn without --colors.
        Extras->ChooseColors(cpDefault);
    }

    // Mixes both windows with the three kinds that have to be asked for, few and many steps, and
    // the formula on and off. "main left 1" is the extreme case: from rest, the one slice has its
    // height taken where the velocity is 0.
    void sumFilesHoldThePixelsOfTheRealWindows_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<TSumKind>("sum");
        QTest::addColumn<int>("steps");
        QTest::addColumn<bool>("formula");
        QTest::newRow("main left 7") << "main" << skLeft << 7 << false;
        QTest::newRow("main left 1 with the formula") << "main" << skLeft << 1 << true;
        QTest::newRow("main midpoint 12 with the formula") << "main" << skMidpoint << 12 << true;
        QTest::newRow("main trapezoid 5") << "main" << skTrapezoid << 5 << false;
        QTest::newRow("main trapezoid 200 with the formula")
            << "main" << skTrapezoid << 200 << true;
        QTest::newRow("second left 9 with the formula") << "second" << skLeft << 9 << true;
        QTest::newRow("second midpoint 200") << "second" << skMidpoint << 200 << false;
        QTest::newRow("second trapezoid 12 with the formula")
            << "second" << skTrapezoid << 12 << true;
    }
    void sumFilesHoldThePixelsOfTheRealWindows() {
        QFETCH(QString, window);
        QFETCH(TSumKind, sum);
        QFETCH(int, steps);
        QFETCH(bool, formula);
        QTemporaryDir dir;
        const QString path = dir.filePath("picture.ppm");
        QStringList arguments{"--window", window,       "--steps", QString::number(steps),
                              "--sum",    SumName(sum), "-o",      path};
        if (formula) {
            arguments << "--formula";
        }
        QCOMPARE(Render(arguments).status, 0);
        // The window as a user gets there, with the sum chosen beforehand.
        const SumFor chosen(window == "main" ? gkFromRest : gkInitialVelocity, sum);
        QVERIFY(Start());
        Raster shown(0, 0, 0);
        if (window == "main") {
            Unit2::Form2->ScrollBar1->SetPosition(steps);
            if (formula) {
                UserClick(Unit2::Form2->Button1);
            }
            shown = *Unit2::Form2->Image1->Picture();
        } else {
            InsideModal(Unit3::Form3, [&] {
                Unit3::Form3->ScrollBar1->SetPosition(steps);
                if (formula) {
                    UserClick(Unit3::Form3->Button1);
                }
                shown = *Unit3::Form3->Image1->Picture();
                Unit3::Form3->Close();
            });
            UserClick(Unit2::Form2->BitBtn2);
        }
        // Guards against comparing with the empty raster that `shown` starts as, should the modal
        // part not have run.
        QCOMPARE(shown.Width(), 969);
        QVERIFY(ReadPpm(path) == shown);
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
                // Integer division maps each block of 3 × 3 back to its source: columns 30 to 59
                // come from 10 to 19, rows 20 to 59 from 6 to 19. Smoothing would mix colours
                // where two blocks meet, for instance between columns 32 and 33.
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
        // The second window's motion starts with a velocity, whose part of the area is a rectangle
        // of its own under the steps: 8 + 1 = 9.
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
        const SvgCounts svg = CountSvg(path);
        QVERIFY2(svg.error.isEmpty(), qPrintable(svg.error));
        QCOMPARE(svg.rectangles, rectangles);
        // A loose lower bound: it shows that the labels are written as text, not how many there
        // are.
        QVERIFY(svg.texts > 3);
    }

    // Trapezoids are drawn as polygons, the other kinds as rectangles. From rest the first
    // trapezoid is a triangle and still counts, so 12 steps give 12.
    void svgHoldsOneShapePerSlice_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<TSumKind>("sum");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("polygons");
        QTest::addColumn<int>("rectangles");
        QTest::newRow("main trapezoid 12") << "main" << skTrapezoid << 12 << 12 << 0;
        QTest::newRow("main trapezoid 200") << "main" << skTrapezoid << 200 << 200 << 0;
        QTest::newRow("second trapezoid 8: and the base rectangle")
            << "second" << skTrapezoid << 8 << 8 << 1;
        QTest::newRow("main left 12: the first has no height") << "main" << skLeft << 12 << 0 << 11;
        // Of 8 slices the first adds nothing above the base rectangle, which leaves 7, and the
        // base itself makes 8 again.
        QTest::newRow("second left 8: the first has no height, and the base rectangle")
            << "second" << skLeft << 8 << 0 << 8;
        QTest::newRow("main midpoint 200") << "main" << skMidpoint << 200 << 0 << 200;
    }
    void svgHoldsOneShapePerSlice() {
        QFETCH(QString, window);
        QFETCH(TSumKind, sum);
        QFETCH(int, steps);
        QFETCH(int, polygons);
        QFETCH(int, rectangles);
        QTemporaryDir dir;
        const QString path = dir.filePath("picture.svg");
        QCOMPARE(Render({"--window", window, "--steps", QString::number(steps), "--sum",
                         SumName(sum), "-o", path})
                     .status,
                 0);
        const SvgCounts svg = CountSvg(path);
        QVERIFY2(svg.error.isEmpty(), qPrintable(svg.error));
        QCOMPARE(svg.polygons, polygons);
        QCOMPARE(svg.rectangles, rectangles);
    }

    void distanceGraphHasItsPlacesWorkedByHand_data() {
        // The column holds a row number of kGraphCases rather than the case itself, which spares
        // GraphCase a metatype declaration.
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < std::size(kGraphCases); ++i) {
            QTest::newRow(kGraphCases[i].name) << static_cast<int>(i);
        }
    }
    void distanceGraphHasItsPlacesWorkedByHand() {
        QFETCH(int, index);
        const GraphCase& c = kGraphCases[index];
        QTemporaryDir dir;
        const QString path = dir.filePath("distance.png");
        QCOMPARE(Render({"--graph", "distance", "--window", c.window, "--steps",
                         QString::number(c.steps), "--sum", SumName(c.sum), "--scale",
                         QString::number(c.scale), "-o", path})
                     .status,
                 0);
        const QImage written = QImage(path).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(written.size(), QSize(465 * c.scale, 300 * c.scale));
        // At a whole scale each pixel is a square of scale x scale.
        for (const GraphSpot& spot : c.spots) {
            // A spot stands for scale × scale pixels of the file, and all must have its colour. At
            // scale 2 the spot (235, 240) covers columns 470 and 471 in rows 480 and 481.
            for (int dy = 0; dy < c.scale; ++dy) {
                for (int dx = 0; dx < c.scale; ++dx) {
                    const QRgb found = written.pixel(spot.x * c.scale + dx, spot.y * c.scale + dy);
                    // The message gives the place at scale 1 and both colours as six hexadecimal
                    // digits, with the alpha masked off.
                    QVERIFY2(found == spot.colour,
                             qPrintable(QStringLiteral("%1 (%2, %3): #%4, not #%5")
                                            .arg(QString::fromUtf8(spot.what))
                                            .arg(spot.x)
                                            .arg(spot.y)
                                            .arg(found & 0xFFFFFF, 6, 16, QChar('0'))
                                            .arg(spot.colour & 0xFFFFFF, 6, 16, QChar('0'))));
                }
            }
        }
    }

    void distanceGraphChangesWithStepsAndKind() {
        // Puts the options common to all the pictures in front and decodes what comes back. Exit
        // statuses are not looked at, so a failed run gives a null image; the size check on right4
        // makes sure that the reference is a real one.
        auto picture = [](const QStringList& arguments) {
            return Decoded(Render(QStringList{"--graph", "distance", "-o", "-"} + arguments).out);
        };
        const QImage right4 = picture({"--steps", "4"});
        QCOMPARE(right4.size(), QSize(465, 300));
        QVERIFY(right4 != picture({"--steps", "12"}));
        QVERIFY(right4 != picture({"--steps", "4", "--window", "second"}));
        const QImage left4 = picture({"--steps", "4", "--sum", "left"});
        const QImage midpoint4 = picture({"--steps", "4", "--sum", "midpoint"});
        QVERIFY(left4 != right4);
        QVERIFY(midpoint4 != right4);
        QVERIFY(midpoint4 != left4);
        // With the velocity a straight line, a trapezoid's mean velocity is
        // its middle's: the two stepped motions are one.
        QVERIFY(picture({"--steps", "4", "--sum", "trapezoid"}) == midpoint4);
        // The velocity graph stays the default.
        QVERIFY(Decoded(Render({"--graph", "velocity", "--steps", "4", "-o", "-"}).out) ==
                Decoded(Render({"--steps", "4", "-o", "-"}).out));
    }

    void distanceSvgIsWellFormed_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<TSumKind>("sum");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("scale");
        QTest::newRow("main right 12") << "main" << skRight << 12 << 12 << 1;
        // The 200 boundaries share 400 columns and so stand 2 pixels apart, too close to mark
        // each. Every 5th gives 200 / 5 = 40 ticks.
        QTest::newRow("second left 200: every 5th boundary ticked, scale 2")
            << "second" << skLeft << 200 << 40 << 2;
    }
    void distanceSvgIsWellFormed() {
        QFETCH(QString, window);
        QFETCH(TSumKind, sum);
        QFETCH(int, steps);
        QFETCH(int, ticks);
        QFETCH(int, scale);
        QTemporaryDir dir;
        const QString path = dir.filePath("distance.svg");
        QCOMPARE(
            Render({"--graph", "distance", "--window", window, "--steps", QString::number(steps),
                    "--sum", SumName(sum), "--scale", QString::number(scale), "-o", path})
                .status,
            0);
        const SvgCounts svg = CountSvg(path);
        QVERIFY2(svg.error.isEmpty(), qPrintable(svg.error));
        QCOMPARE(svg.size, QSize(465 * scale, 300 * scale));
        // The slices' areas belong to the velocity graph; here the file must have neither shape.
        QCOMPARE(svg.rectangles, 0);
        QCOMPARE(svg.polygons, 0);
        QCOMPARE(svg.texts, 5); // the axes' s and t, and the end values' s, S and n
        // Three guides, two axes, the ticks, a piece per slice, and the
        // curve's 40 chords.
        QCOMPARE(svg.lines, 3 + 2 + ticks + steps + 40);
    }

    // Four rising tones at the pitches of the right ends' velocities, a
    // pause, then the glide from rest to the top: 0.3 s each, 0.15 s and
    // 0.6 s. Each tone measured away from its fades, to half a percent: the
    // picture's pixel of 400 and the crossings' interpolation.
    void soundPlaysTheStepsThenTheGlide() {
        QTemporaryDir dir;
        QVERIFY(QDir::setCurrent(dir.path()));
        const Result result = Render({"--steps", "4", "--sound", "four.wav"});
        QCOMPARE(result.err, QString());
        QCOMPARE(result.status, 0);
        QFile file(dir.filePath("four.wav"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString error;
        const std::vector<float> samples = ReadWav(file.readAll(), error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // The parts add up to 4 × 0.3 + 0.15 + 0.6 = 1.95 s, and 1.95 × 44100 = 85995. An exact
        // count means that no part is a sample too long or too short.
        QCOMPARE(samples.size(), std::size_t{85995}); // 1.95 s
        // Turns times into sample numbers. lround is needed because a product such as 0.28 × 44100
        // may come out just under the whole number, which a plain cast would cut down by one.
        auto measure = [&](double from, double to) {
            return CrossingPitch(samples, static_cast<std::size_t>(std::lround(from * 44100)),
                                 static_cast<std::size_t>(std::lround(to * 44100)), 44100);
        };
        for (int i = 1; i <= 4; ++i) {
            // Leaves out 0.02 s at either end: the first tone is measured from 0.02 s to 0.28 s,
            // samples 882 to 12348.
            const MeasuredPitch tone = measure(0.3 * (i - 1) + 0.02, 0.3 * i - 0.02);
            // The pitch rises two octaves from rest to the top velocity. At the right ends 1/4,
            // 1/2, 3/4 and 1 it is about 311.1, 440, 622.3 and 880 Hz.
            const double expected = 220 * std::pow(4.0, i / 4.0);
            QVERIFY2(
                std::abs(tone.hz / expected - 1) < 0.005,
                qPrintable(
                    QStringLiteral("tone %1: %2 Hz, not %3").arg(i).arg(tone.hz).arg(expected)));
        }
        // The bounds are 1.2 × 44100 = 52920 and 1.35 × 44100 = 59535. The pause must be exactly
        // silent, not merely quiet.
        for (std::size_t k = 52920; k < 59535; ++k) { // the pause, 1.2 s to 1.35 s
            QCOMPARE(samples[k], 0.0f);
        }
        double previous = 0;
        for (int k = 0; k < 8; ++k) {
            // Eight windows of 0.07 s cover 1.37 s to 1.93 s, which keeps 0.02 s away from both
            // ends of the glide at 1.35 s and 1.95 s.
            const double begin = 1.37 + 0.07 * k;
            const MeasuredPitch glide = measure(begin, begin + 0.07);
            // The expected mean is taken between the first and last crossing found, not over the
            // whole window, because that is the stretch the measured frequency belongs to. With
            // the pitch always rising, a different stretch would have a different mean.
            const double expected = MeanGlidePitch(0, 1, 1.35, 0.6, glide.first, glide.last);
            QVERIFY2(std::abs(glide.hz / expected - 1) < 0.005,
                     qPrintable(QStringLiteral("glide at %1 s: %2 Hz, not %3")
                                    .arg(glide.first)
                                    .arg(glide.hz)
                                    .arg(expected)));
            // Compares neighbouring windows, so the pitch has to climb from each one to the next.
            QVERIFY(glide.hz > previous);
            previous = glide.hz;
        }
    }

    void soundOnStandardOutputIsTheFile() {
        QTemporaryDir dir;
        const QStringList sound{"--window", "second", "--steps", "7", "--sum", "midpoint"};
        QCOMPARE(Render(sound + QStringList{"--sound", dir.filePath("seven.wav")}).status, 0);
        const Result piped = Render(sound + QStringList{"--sound=-"});
        QCOMPARE(piped.status, 0);
        QFile file(dir.filePath("seven.wav"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Checked before the comparison so that two empty outputs could not pass as equal.
        QVERIFY(piped.out.startsWith("RIFF"));
        QVERIFY(piped.out == file.readAll());
    }

    void soundToAFolderIsSaidToBeAFolder() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("sounds"));
        QVERIFY(QDir::setCurrent(dir.path()));
        const Result result = Render({"--sound", "sounds"});
        // The same usage error as for -o with a folder, but the advice names --sound and a sound
        // file.
        QCOMPARE(result.status, 2);
        QCOMPARE(result.err, QString("velmora-render: 'sounds' is a directory: --sound takes a "
                                     "file such as sound.wav; see velmora-render --help\n"));
        QCOMPARE(Entries(dir), QStringList{"sounds"});
    }

    void pictureOptionIsNamedWithSound() {
        // --steps is allowed with a sound, so the message must pick out --scale, although it comes
        // second and before --sound itself.
        const Result result = Render({"--steps", "3", "--scale", "2", "--sound", "x.wav"});
        QCOMPARE(result.err, QString("velmora-render: --scale is for a picture: --sound writes a "
                                     "sound instead; see velmora-render --help\n"));
    }

    void unwritableSoundIsNamedAndLeavesNothing() {
        QTemporaryDir dir;
        const QString path = dir.filePath("missing/four.wav");
        const Result result = Render({"--steps", "4", "--sound", path});
        QCOMPARE(result.status, 1);
        QCOMPARE(result.err,
                 "velmora-render: cannot write " + path + ": No such file or directory\n");
        // The list is empty, so the program has not made the folder "missing" on its way either.
        QCOMPARE(Entries(dir), QStringList());
    }

    void dashWritesPngToStandardOutput() {
        const Result result = Render({"--steps", "5", "-o", "-"});
        QCOMPARE(result.status, 0);
        // The start of the PNG signature. With no file name to tell the type, "-" means PNG.
        QVERIFY(result.out.startsWith("\x89PNG\r\n"));
        QCOMPARE(QImage::fromData(result.out).size(), QSize(969, 465));
    }

    // Both answers come on standard output with status 0, without needing -o. The help is searched
    // for the choices as a user would type them, and of the version only the name in front is
    // fixed.
    void helpAndVersion() {
        const Result help = Render({"--help"});
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.contains("Example: velmora-render"));
        QVERIFY(help.out.contains("--sum right|left|midpoint|trapezoid"));
        QVERIFY(help.out.contains("--graph velocity|distance"));
        QVERIFY(help.out.contains("--sound FILE"));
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
