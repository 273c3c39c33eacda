// The companion's small notation as drawn: a fraction's numerator and
// denominator and the subscripts stay legible at the companion's 13-pixel
// text, measured on the ink of the real labels.
#include "app_fixture.h"
#include "open_companion.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <extras/companion.h>
#include <extras/companion_form.h>
#include <vector>

using namespace velmora;
using namespace velmora::testing;
using velmora::Unit2::Form2;
using velmora::Unit3::Form3;

namespace {

// The smallest text the companion may draw: four fifths of its 13 pixels,
// in whole pixels.
constexpr int kSmallestPixels = 10;

bool Ink(QRgb pixel) {
    return qGray(pixel) < 160;
}

// One connected piece of ink (eight neighbours): a glyph, or a part of one.
struct Piece {
    QRect box;
};

std::vector<Piece> Pieces(const QImage& image) {
    std::vector<Piece> pieces;
    std::vector<bool> seen(static_cast<std::size_t>(image.width() * image.height()));
    const auto at = [&](int x, int y) { return static_cast<std::size_t>(y * image.width() + x); };
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (seen[at(x, y)] || !Ink(image.pixel(x, y))) {
                continue;
            }
            QRect box(x, y, 1, 1);
            std::vector<QPoint> stack{{x, y}};
            seen[at(x, y)] = true;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                box |= QRect(p, QSize(1, 1));
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint q = p + QPoint(dx, dy);
                        if (image.rect().contains(q) && !seen[at(q.x(), q.y())] &&
                            Ink(image.pixel(q))) {
                            seen[at(q.x(), q.y())] = true;
                            stack.push_back(q);
                        }
                    }
                }
            }
            pieces.push_back({box});
        }
    }
    std::sort(pieces.begin(), pieces.end(),
              [](const Piece& a, const Piece& b) { return a.box.left() < b.box.left(); });
    return pieces;
}

// The ink height of `text` drawn plainly in `family` at `pixels`: what the
// label must reach.
int InkHeight(const QString& family, int pixels, const QString& text) {
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(family);
    font.setPixelSize(pixels);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(10, 30), text);
    painter.end();
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (Ink(image.pixel(x, y))) {
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    return bottom - top + 1;
}

// The companion as the main window shows it at `n` steps; CTest runs each
// test in a process of its own.
TCompanionForm* CompanionAt(int n) {
    Form2->ScrollBar1->SetPosition(n);
    if (!CompanionShown()) {
        OpenCompanion();
    }
    return CompanionWindow();
}

QImage Drawn(TLabel* label) {
    return QtWidget(*label)->grab().toImage();
}

} // namespace

class CompanionNotationTest : public QObject {
    Q_OBJECT

    // The line ends in a fraction `numerator`⁄`denominator`: its
    // denominator's last digit and its numerator's glyphs are drawn at least
    // as tall as the label's font draws them at the smallest size, the
    // numerator raised, and a middle dot in it is a dot, not a dash. An
    // empty `numerator` is one that touches the slash: not measured.
    void CheckEndingFraction(TLabel* line, const QString& numerator, const QString& denominator) {
        QWidget* widget = QtWidget(*line);
        const QString family = widget->font().family();
        QCOMPARE(widget->font().pixelSize(), 13);
        const QImage image = Drawn(line);
        const std::vector<Piece> pieces = Pieces(image);
        QVERIFY(pieces.size() > 4);
        const QRect last = pieces.back().box;
        QVERIFY2(last.height() >= InkHeight(family, kSmallestPixels, denominator.right(1)),
                 qPrintable(QString("denominator %1 px tall").arg(last.height())));

        // The text's baseline: the bottom of the line's first glyph, a
        // letter or a digit on it. The fraction follows the last "=", whose
        // bars are flat pieces.
        const int baseline = pieces.front().box.bottom();
        const auto bar = std::find_if(pieces.rbegin(), pieces.rend(), [](const Piece& piece) {
            return piece.box.height() <= 2 && piece.box.width() >= 5;
        });
        QVERIFY(bar != pieces.rend());
        int tallest = 0;
        std::vector<QRect> raised;
        for (auto piece = bar.base(); piece != pieces.end(); ++piece) {
            if (piece->box.bottom() < baseline - 3) {
                raised.push_back(piece->box);
                tallest = std::max(tallest, piece->box.height());
            }
        }
        if (numerator.isEmpty()) {
            return;
        }
        QString plainNumerator = numerator;
        plainNumerator.remove(QChar(0x00B7));
        QVERIFY2(tallest >= InkHeight(family, kSmallestPixels, plainNumerator),
                 qPrintable(QString("numerator %1 px tall").arg(tallest)));
        if (numerator.contains(QChar(0x00B7))) {
            const auto dot = std::find_if(raised.begin(), raised.end(), [&](const QRect& box) {
                return box.height() < tallest / 2;
            });
            QVERIFY2(dot != raised.end(), "no middle dot in the numerator");
            QVERIFY2(
                dot->width() <= 2 * dot->height(),
                qPrintable(QString("middle dot %1 × %2").arg(dot->width()).arg(dot->height())));
        }
    }

private slots:
    void initTestCase() { QVERIFY(Start()); }

    void fractionInTheMainWindowsNumbers() {
        TCompanionForm* companion = CompanionAt(12);
        QVERIFY(QTest::qWaitForWindowExposed(QtWindow(*companion)));
        QCOMPARE(QString::fromStdString(companion->Line1->Caption()), "Δt = t/12");
        // Its numerator "t" touches the slash; the second window's rows
        // measure numerators.
        CheckEndingFraction(companion->Line1, "", "12");
    }

    void productOverTwoInTheSecondWindowsNumbers_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("numerator");
        QTest::newRow("12") << 12 << "12·13";
        QTest::newRow("13") << 13 << "13·14";
    }
    void productOverTwoInTheSecondWindowsNumbers() {
        QFETCH(int, n);
        QFETCH(QString, numerator);
        QVERIFY(CompanionAt(1) != nullptr);
        bool checked = false;
        InsideModal(Form3, [&] {
            Form3->ScrollBar1->SetPosition(n);
            TCompanionForm* companion = CompanionWindow();
            QVERIFY(companion != nullptr && companion->Visible());
            QCOMPARE(companion->Steps(), n);
            QVERIFY2(QString::fromStdString(companion->Line5->Caption())
                         .endsWith(" = " + numerator + "/2"),
                     companion->Line5->Caption().c_str());
            CheckEndingFraction(companion->Line5, numerator, "2");
            checked = true;
            Form3->Close();
        });
        UserClick(Form2->BitBtn2);
        QVERIFY(checked);
    }

    // The rows stay 20 pixels apart: no line's box reaches the next one.
    void linesKeepTheirRows() {
        TCompanionForm* companion = CompanionAt(12);
        QVERIFY(QTest::qWaitForWindowExposed(QtWindow(*companion)));
        for (TLabel* line : {companion->Line1, companion->Line2, companion->Line3, companion->Line4,
                             companion->Line5}) {
            QVERIFY2(QtWidget(*line)->height() <= 20, qPrintable(QtWidget(*line)->objectName()));
        }
    }
};

int main(int argc, char** argv) {
    return RunTests(new CompanionNotationTest, argc, argv);
}

#include "companion_notation_test.moc"
