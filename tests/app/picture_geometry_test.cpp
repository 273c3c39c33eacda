// The windows' own drawing states the graph's geometry as literals, as the
// program always has; the sound and the tools compute with graph_geometry.h.
// Drawn with the real windows on the null backend, the literals must land
// where the table says, so that a moved axis fails here instead of drifting
// apart from the sound.
#include <Unit2.h>
#include <Unit3.h>
#include <application.h>
#include <extended.h>
#include <graph_geometry.h>
#include <graph_kind.h>
#include <gtest/gtest.h>
#include <raster.h>

namespace velmora {
namespace {

// A window's module state as its kresba2 leaves it, and its picture.
struct Drawn {
    double dx;
    double dy;
    std::int32_t x1;
    std::int32_t y1;
    std::int32_t x2;
    const Raster* picture;
};

template <typename Form>
Drawn Draw(Form* form, TSumKind& sum, TSumKind kind, int steps, const double& dx, const double& dy,
           const std::int32_t& x1, const std::int32_t& y1, const std::int32_t& x2) {
    sum = kind;
    form->FormActivate(form);
    form->ScrollBar1->SetPosition(steps);
    return {dx, dy, x1, y1, x2, form->Image1->Picture()};
}

Drawn DrawMain(TSumKind kind, int steps) {
    using namespace Unit2;
    return Draw(Form2, sum, kind, steps, dx, dy, x1, y1, x2);
}

Drawn DrawSecond(TSumKind kind, int steps) {
    using namespace Unit3;
    return Draw(Form3, sum, kind, steps, dx, dy, x1, y1, x2);
}

bool ColumnHas(const Raster& picture, int x, int fromY, int toY, TColor color) {
    for (int y = fromY; y < toY; ++y) {
        if (picture.At(x, y) == ToPixel(color)) {
            return true;
        }
    }
    return false;
}

bool RowHas(const Raster& picture, int y, int fromX, int toX, TColor color) {
    for (int x = fromX; x < toX; ++x) {
        if (picture.At(x, y) == ToPixel(color)) {
            return true;
        }
    }
    return false;
}

class PictureGeometry : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "picture_geometry_test";
        static char* argv[] = {name, nullptr};
        application_ = new TApplication(argc, argv);
        Application->Initialize();
        Application->CreateForm(Unit2::Form2);
        Application->CreateForm(Unit3::Form3);
    }
    static void TearDownTestSuite() {
        Application->Terminate();
        delete application_;
    }
    static inline TApplication* application_ = nullptr;
};

TEST_F(PictureGeometry, EachWindowsStepsStandAndRiseAsTheTableSays) {
    const TGraphGeometry& g = kGraphGeometry;
    for (TGraphKind graph : {gkFromRest, gkInitialVelocity}) {
        SCOPED_TRACE(graph == gkFromRest ? "main window" : "second window");
        auto draw = graph == gkFromRest ? DrawMain : DrawSecond;
        // One left end at rest: a step of no height, whose corners are the
        // axis, the base and the interval's end.
        const Drawn one = draw(skLeft, 1);
        EXPECT_EQ(one.x1, g.axisColumn);
        EXPECT_EQ(one.y1, Stairs(graph).base);
        EXPECT_EQ(one.x2, g.endColumn);
        EXPECT_EQ(one.dx, g.width);
        EXPECT_EQ(one.dy, Stairs(graph).rise);
        const Drawn seven = draw(skRight, 7);
        EXPECT_EQ(seven.dx, ToDouble(Extended(g.width) / 7));
        EXPECT_EQ(seven.dy, ToDouble(Extended(Stairs(graph).rise) / 7));
        EXPECT_EQ(seven.y1, g.topRow);
        // The frame the slices stand in: the black axes, the navy guides.
        const Raster& picture = *seven.picture;
        EXPECT_EQ(picture.At(g.axisColumn, g.topRow + 1), ToPixel(clBlack));
        EXPECT_EQ(picture.At(g.endColumn + 1, g.timeAxisRow), ToPixel(clBlack));
        EXPECT_TRUE(RowHas(picture, g.topRow, g.axisColumn + 1, g.endColumn, clNavy));
        EXPECT_TRUE(ColumnHas(picture, g.endColumn, 0, g.timeAxisRow, clNavy));
        // The last step ends at the interval's end: its outline in the
        // column before, the guide's column outside it.
        EXPECT_EQ(picture.At(g.endColumn - 1, g.topRow + 1), ToPixel(clBlack));
        EXPECT_NE(picture.At(g.endColumn, g.topRow + 1), ToPixel(clBlack));
    }
}

} // namespace
} // namespace velmora
