// What a picture's recording keeps: the operations since the last fill of
// the whole canvas, with their own copies of what the canvas only lends.
#include "recording.h"
#include "text.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace velmora {
namespace {

using Kind = DrawCommand::Kind;

struct RecordingCase {
    const char* name;
    std::function<void(TCanvas&)> draw; // on a 40 x 20 canvas
    // Kinds in drawing order; positions and colours are not compared.
    std::vector<Kind> kept;
};

void PrintTo(const RecordingCase& c, std::ostream* os) {
    *os << c.name;
}

// clang-format off
const RecordingCase kCases[] = {
    {"partial_fills_hide_nothing", [](TCanvas& c) {
         c.Rectangle(2, 2, 10, 10);
         // Right and Bottom are exclusive, so this fill misses column 39, the next misses column 0
         // and the last misses row 19. One uncovered line is enough to keep everything drawn
         // before.
         c.FillRect({0, 0, 39, 20});
         c.FillRect({1, 0, 40, 20});
         c.FillRect({0, 0, 40, 19});
     }, {Kind::Rectangle, Kind::FillRect, Kind::FillRect, Kind::FillRect}},
    {"whole_fill_forgets_what_it_covers", [](TCanvas& c) {
         c.Rectangle(2, 2, 10, 10);
         // The fill drops the rectangle but stays itself as the first entry, since it is the new
         // background. The MoveTo after it adds no entry of its own.
         c.FillRect({0, 0, 40, 20});
         c.MoveTo(0, 0);
         c.LineTo(5, 5);
     }, {Kind::FillRect, Kind::Line}},
    {"fill_beyond_the_canvas_is_whole", [](TCanvas& c) {
         c.Ellipse(2, 2, 10, 10);
         c.FillRect({-5, -5, 50, 30});
     }, {Kind::FillRect}},
    {"the_last_whole_fill_counts", [](TCanvas& c) {
         c.FillRect({0, 0, 40, 20});
         c.Rectangle(2, 2, 10, 10);
         // A second whole fill also drops the first one, so the list starts again from here.
         c.FillRect({0, 0, 40, 20});
         c.Ellipse(2, 2, 10, 10);
     }, {Kind::FillRect, Kind::Ellipse}},
};
// clang-format on

std::vector<Kind> KindsOf(const PictureRecording& recording) {
    std::vector<Kind> kinds;
    for (const PictureRecording::Recorded& recorded : recording.Shown()) {
        kinds.push_back(recorded.command.kind);
    }
    return kinds;
}

class Recording : public ::testing::TestWithParam<RecordingCase> {};

TEST_P(Recording, KeepsWhatShows) {
    Raster raster(40, 20, ToPixel(clWhite));
    TCanvas canvas(raster, EmbeddedFace());
    // The size must match the raster's, because it decides which fills count as whole.
    PictureRecording recording(40, 20);
    // The canvas reports each operation as it draws; the callback holds the recording by
    // reference, so nothing may be drawn once the recording is gone.
    canvas.OnDraw = [&](const DrawCommand& c) { recording.Add(c); };
    GetParam().draw(canvas);
    EXPECT_EQ(KindsOf(recording), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Cases, Recording, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Recording, KeepsTextsAndPointsAfterTheCallerFreesThem) {
    Raster raster(40, 20, ToPixel(clWhite));
    TCanvas canvas(raster, EmbeddedFace());
    PictureRecording recording(40, 20);
    canvas.OnDraw = [&](const DrawCommand& c) { recording.Add(c); };
    {
        std::string text = "v2";
        canvas.TextOut(1, 1, text);
        std::vector<TPoint> points = {{1, 1}, {8, 1}, {8, 9}};
        canvas.Polygon(points);
        // Overwrites the caller's memory before freeing it, at the same length and so without
        // reallocation. A recording that kept pointers would then see "xx" and zero points,
        // instead of perhaps finding the old bytes still in freed memory.
        text.assign(text.size(), 'x');
        points.assign(points.size(), TPoint{0, 0});
    }
    // Stops here on a wrong count, as the lines below index both entries.
    ASSERT_EQ(recording.Shown().size(), 2u);
    EXPECT_EQ(recording.Shown()[0].text, "v2");
    EXPECT_EQ(recording.Shown()[1].points, (std::vector<TPoint>{{1, 1}, {8, 1}, {8, 9}}));
}

} // namespace
} // namespace velmora
