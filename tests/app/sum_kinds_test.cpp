// The windows with the other kinds of sum, driven in-process: the listed
// steps of the left ends' and the midpoints' sums, and the trapezoids' tops
// on the velocity line for every number of slices.
#include "app_fixture.h"
#include "chosen_sum.h"
#include "listed_rows.h"
#include "picture_check.h"

#include <QRegularExpression>
#include <extended.h>
#include <vector>

using namespace velmora;
using namespace velmora::testing;

namespace {

// The velocity line's row at the end of `slices` of `n` slices above row
// `base`, and the column where they end, as the windows evaluate them.
int VelocityLineRow(int base, int n, int slices) {
    const double dy = ToDouble(Extended(std::int64_t{base - 30}) / n);
    return slices == n ? 30 : Floor(base - Extended(std::int64_t{slices}) * dy);
}
int SliceEnd(int n, int slices) {
    const double dx = ToDouble(Extended(std::int64_t{890}) / n);
    return slices == n ? 930 : Floor(Extended(std::int64_t{slices}) * dx + 40);
}

// The first black pixel of column `x` from the final-velocity guide down.
int FirstBlackRow(const Raster& picture, int x) {
    int y = 30;
    while (y < picture.Height() && picture.At(x, y) != ToPixel(clBlack)) {
        ++y;
    }
    return y;
}

} // namespace

class SumKindsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(".")); } // a Qt warning fails

    void otherSumsDrawTheListedSteps_data() {
        AddListedRows({kMainBase, kSecondBase}, {skLeft, skMidpoint});
    }
    void otherSumsDrawTheListedSteps() {
        QFETCH(ListedSlices, row);
        const bool main = row.base == kMainBase;
        const SumFor chosen(main ? gkFromRest : gkInitialVelocity, row.sum);
        if (main) {
            QVERIFY(Start());
            Unit2::Form2->ScrollBar1->SetPosition(row.n);
        } else {
            Unit3::Form3->FormActivate(Unit3::Form3);
            Unit3::Form3->ScrollBar1->SetPosition(row.n);
        }
        const Raster& picture = *(main ? Unit2::Form2->Image1 : Unit3::Form3->Image1)->Picture();
        for (const TRect& step : row.steps) {
            QCOMPARE(CheckRectangle(picture, step, clSkyBlue), QString());
        }
        // No step reaches the final-velocity guide, which stays dashed.
        if (row.Complete() && main) {
            QCOMPARE(CheckStepArea(picture, row.steps, 430, MainWindowLetters()), QString());
            QCOMPARE(CheckAxesAndGuides(picture, 930, -1, -1, MainWindowLetters()), QString());
        } else if (row.Complete()) {
            QCOMPARE(CheckStepArea(picture, row.steps, 329), QString());
            QCOMPARE(CheckAxesAndGuides(picture, 930, 329, 430), QString());
            QCOMPARE(CheckRectangle(picture, {40, 329, 931, 431}, clSkyBlue), QString());
        }
    }

    void trapezoidTopsLieOnTheVelocityLine_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("main") << "main";
        QTest::newRow("second") << "second";
    }
    void trapezoidTopsLieOnTheVelocityLine() {
        QFETCH(QString, window);
        const bool main = window == "main";
        const int base = main ? 430 : 330;
        const SumFor chosen(main ? gkFromRest : gkInitialVelocity, skTrapezoid);
        TImage* image = main ? Unit2::Form2->Image1 : Unit3::Form3->Image1;
        TScrollBar* scrollBar = main ? Unit2::Form2->ScrollBar1 : Unit3::Form3->ScrollBar1;
        std::vector<std::vector<TPoint>> polygons;
        image->Canvas()->OnDraw = [&](const DrawCommand& c) {
            if (c.kind == DrawCommand::Kind::Polygon) {
                polygons.emplace_back(c.points.begin(), c.points.end());
            }
        };
        if (main) { // one slice, as the window starts
            QVERIFY(Start());
        } else {
            Unit3::Form3->FormActivate(Unit3::Form3);
        }
        for (int n = 1; n <= 200; ++n) {
            if (n > 1) {
                polygons.clear();
                scrollBar->SetPosition(n);
            }
            QCOMPARE(polygons.size(), static_cast<std::size_t>(n));
            const Raster& picture = *image->Picture();
            for (int i = 1; i <= n; ++i) {
                const int x1 = SliceEnd(n, i - 1);
                const int x2 = SliceEnd(n, i);
                const int left = VelocityLineRow(base, n, i - 1);
                const int right = VelocityLineRow(base, n, i);
                const std::vector<TPoint> corners{{x1, base}, {x1, left}, {x2, right}, {x2, base}};
                QVERIFY2(polygons[static_cast<std::size_t>(i - 1)] == corners,
                         qPrintable(QStringLiteral("n=%1, slice %2").arg(n).arg(i)));
                // The first slice's left end is at rest, at the base; its
                // first column is the velocity axis.
                if (i > 1) {
                    QCOMPARE(FirstBlackRow(picture, x1), left);
                }
                QCOMPARE(FirstBlackRow(picture, x2 - 1), right);
            }
        }
        image->Canvas()->OnDraw = nullptr;
    }
};

int main(int argc, char** argv) {
    SumKindsTest tests;
    return RunTests(&tests, argc, argv);
}

#include "sum_kinds_test.moc"
