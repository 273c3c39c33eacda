// Every height at which any picture draws text is one the browser's glyph
// table holds: the windows in every state that changes their text (both
// windows, every kind of sum, one step and many, with and without the
// formula) and the distance graph. Drawn with the null backend: no display.
#include <Unit2.h>
#include <Unit3.h>
#include <application.h>
#include <distance_graph.h>
#include <gtest/gtest.h>
#include <picture_glyphs.h>
#include <set>
#include <text.h>

namespace velmora {
namespace {

class TextHeights : public ::testing::Test {
protected:
    void Record(TCanvas& canvas) {
        canvas.OnDraw = [this](const DrawCommand& command) {
            if (command.kind == DrawCommand::Kind::Text) {
                heights.insert(command.font.Height);
            }
        };
    }

    template <typename Form> void DrawEveryState(Form* form, TSumKind& sum) {
        Record(*form->Image1->Canvas());
        for (const TSumKindRow& row : kSumKinds) {
            sum = row.kind;
            for (int steps : {1, 2, 7, 200}) {
                form->FormActivate(form);
                form->ScrollBar1->SetPosition(steps);
                form->Button1->Click();
            }
        }
        form->Image1->Canvas()->OnDraw = nullptr;
    }

    std::set<int> heights;
};

TEST_F(TextHeights, EveryPictureDrawsTextAtHeightsTheGlyphTableHolds) {
    int argc = 1;
    char name[] = "text_heights_test";
    char* argv[] = {name, nullptr};
    TApplication application(argc, argv);
    Application->Initialize();
    Application->CreateForm(Unit2::Form2);
    Application->CreateForm(Unit3::Form3);
    DrawEveryState(Unit2::Form2, Unit2::sum);
    DrawEveryState(Unit3::Form3, Unit3::sum);
    for (TGraphKind graph : {gkFromRest, gkInitialVelocity}) {
        for (const TSumKindRow& row : kSumKinds) {
            Raster picture(kDistanceGraphWidth, kDistanceGraphHeight, ToPixel(clWhite));
            TCanvas canvas(picture, EmbeddedFace());
            Record(canvas);
            DrawDistanceGraph(canvas, graph, 12, row.kind);
        }
    }
    // The letters, the formulas' parts and the graph's labels at least.
    ASSERT_GE(heights.size(), 4u);
    const std::span<const int> table = PictureFontHeights();
    for (int height : heights) {
        EXPECT_NE(std::find(table.begin(), table.end(), height), table.end())
            << "a picture draws text at height " << height
            << ", which the browser's glyph table does not hold";
    }
}

} // namespace
} // namespace velmora
