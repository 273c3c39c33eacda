// Every text a picture draws stands at its place, pixel for pixel: the
// picture must equal the picture drawn without its texts, with each listed
// text written in by the test (its box, then the face's glyphs) at the
// listed place. A glyph one pixel off, or a text box, makes a difference.
#include "drawn_picture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <text.h>
#include <vector>

namespace velmora::testing {
namespace {

struct ListedText {
    const char* group; // the drawing that writes it; its rows in drawing order
    const char* name;
    int x; // top left of the text's cell
    int y;
    int height; // of the cell
    const char* text;
    TColor ink;
    TColor box;
};

// clang-format off
const ListedText kListedTexts[] = {
    // group, name, x, y, height, text, colour, box colour
    {"main letters", "v", 8, 19, 30, "v", clBlue, clCream},
    {"main letters", "t", 925, 432, 20, "t", clBlue, clCream},
    {"main letters", "v index max", 18, 32, 14, "max", clBlue, clCream},

    {"second letters", "v2", 20, 19, 30, "v", clBlue, clCream},
    {"second letters", "v1", 20, 320, 30, "v", clBlue, clCream},
    {"second letters", "t", 925, 432, 20, "t", clBlue, clCream},
    {"second letters", "v2 index", 30, 35, 10, "2", clBlue, clCream},
    {"second letters", "v1 index", 30, 336, 10, "1", clBlue, clCream},

    {"one-step formula", "s =", 410, 130, 38, "s =", clRed, clSkyBlue},
    {"one-step formula", "v", 460, 130, 38, "v", clRed, clSkyBlue},
    {"one-step formula", "t", 485, 130, 38, "t", clRed, clSkyBlue},

    {"main formula", "s =", 410, 130, 30, "s =", clRed, clCream},
    {"main formula", "half numerator", 450, 115, 30, "1", clRed, clCream},
    {"main formula", "half denominator", 450, 145, 30, "2", clRed, clCream},
    {"main formula", "v", 470, 130, 30, "v", clRed, clCream},
    {"main formula", "t", 495, 130, 30, "t", clRed, clCream},
    {"main formula", "v index max", 478, 150, 12, "max", clRed, clCream},

    {"second formula", "s =", 330, 90, 30, "s =", clRed, clCream},
    {"second formula", "half numerator", 370, 75, 30, "1", clRed, clCream},
    {"second formula", "half denominator", 370, 105, 30, "2", clRed, clCream},
    {"second formula", "(v2", 390, 90, 30, "(v", clRed, clCream},
    {"second formula", ")", 441, 90, 30, ")", clRed, clCream},
    {"second formula", "v1 in brackets", 427, 90, 30, "v", clRed, clCream},
    {"second formula", "v1 of the rectangle", 480, 90, 30, "v", clRed, clCream},
    {"second formula", "t of the triangle", 457, 90, 30, "t", clRed, clCream},
    {"second formula", "t of the rectangle", 499, 90, 30, "t", clRed, clCream},
    {"second formula", "v2 index", 406, 110, 12, "2", clRed, clCream},
    {"second formula", "v1 in brackets index", 436, 110, 12, "1", clRed, clCream},
    {"second formula", "v1 of the rectangle index", 489, 110, 12, "1", clRed, clCream},

    // The distance graph: its axis letters, then the end labels beside the
    // s axis at the rows of s and S_n (270 less 240 times the distance in
    // v2·t, floored), moved 8 rows apart each way when within 16 rows.
    {"distance axes", "s", 17, 0, 20, "s", clBlue, clCream},
    {"distance axes", "t", 447, 272, 20, "t", clBlue, clCream},
    // s = 1/2 at row 150; S_1 = 1 at row 30.
    {"distance_rest_right_1", "s", 20, 142, 14, "s", clNavy, clCream},
    {"distance_rest_right_1", "S", 12, 22, 14, "S", clRed, clCream},
    {"distance_rest_right_1", "S index n", 21, 29, 10, "n", clRed, clCream},
    // S_1 = 0 at row 270.
    {"distance_rest_left_1", "s", 20, 142, 14, "s", clNavy, clCream},
    {"distance_rest_left_1", "S", 12, 262, 14, "S", clRed, clCream},
    {"distance_rest_left_1", "S index n", 21, 269, 10, "n", clRed, clCream},
    // S_12 = 13/24 at row 140, above s: labels at 137 and 153.
    {"distance_rest_right_12", "s", 20, 145, 14, "s", clNavy, clCream},
    {"distance_rest_right_12", "S", 12, 129, 14, "S", clRed, clCream},
    {"distance_rest_right_12", "S index n", 21, 136, 10, "n", clRed, clCream},
    // S_12 = 11/24 at row 160, below s: labels at 163 and 147.
    {"distance_rest_left_12", "s", 20, 139, 14, "s", clNavy, clCream},
    {"distance_rest_left_12", "S", 12, 155, 14, "S", clRed, clCream},
    {"distance_rest_left_12", "S index n", 21, 162, 10, "n", clRed, clCream},
    // v1 = 1/4: s = 5/8 at row 120; S_2 = 13/16 at row 75.
    {"distance_second_right_2", "s", 20, 112, 14, "s", clNavy, clCream},
    {"distance_second_right_2", "S", 12, 67, 14, "S", clRed, clCream},
    {"distance_second_right_2", "S index n", 21, 74, 10, "n", clRed, clCream},
    // S_12 = s, both at row 120: S_n above.
    {"distance_second_midpoint_12", "s", 20, 120, 14, "s", clNavy, clCream},
    {"distance_second_midpoint_12", "S", 12, 104, 14, "S", clRed, clCream},
    {"distance_second_midpoint_12", "S index n", 21, 111, 10, "n", clRed, clCream},
    {"distance_second_trapezoid_5", "s", 20, 120, 14, "s", clNavy, clCream},
    {"distance_second_trapezoid_5", "S", 12, 104, 14, "S", clRed, clCream},
    {"distance_second_trapezoid_5", "S index n", 21, 111, 10, "n", clRed, clCream},
    // S_200 = 0.623125 at row 120.45, floored to s's row.
    {"distance_second_left_200", "s", 20, 120, 14, "s", clNavy, clCream},
    {"distance_second_left_200", "S", 12, 104, 14, "S", clRed, clCream},
    {"distance_second_left_200", "S index n", 21, 111, 10, "n", clRed, clCream},
};
// clang-format on

// The listed texts of `state`, in the order the picture draws them.
std::vector<ListedText> TextsOf(const PictureState& state) {
    std::vector<std::string> groups;
    if (state.distance) {
        groups = {"distance axes", state.name};
    } else {
        const bool main = state.graph == gkFromRest;
        groups = {main ? "main letters" : "second letters"};
        if (state.formula) {
            groups.push_back(state.n == 1 ? "one-step formula"
                                          : (main ? "main formula" : "second formula"));
        }
    }
    std::vector<ListedText> texts;
    for (const std::string& group : groups) {
        for (const ListedText& row : kListedTexts) {
            if (row.group == group) {
                texts.push_back(row);
            }
        }
    }
    return texts;
}

TRect CellOf(const ListedText& row) {
    return {row.x, row.y, row.x + EmbeddedFace().TextWidth(row.height, row.text),
            row.y + row.height};
}

// Writes the listed text as a text is written: its cell filled with the box
// colour, then the face's glyphs inside the cell.
void WriteListed(Raster& raster, const ListedText& row) {
    const TRect cell = CellOf(row);
    for (int y = std::max(cell.Top, 0); y < std::min(cell.Bottom, raster.Height()); ++y) {
        for (int x = std::max(cell.Left, 0); x < std::min(cell.Right, raster.Width()); ++x) {
            raster.At(x, y) = ToPixel(row.box);
        }
    }
    EmbeddedFace().Draw(raster, row.x, row.y, row.height, row.text, ToPixel(row.ink),
                        {cell.Left, cell.Top, cell.Right, cell.Bottom});
}

// Draws the recorded shapes again in their order, with the listed texts in
// place of the picture's own; an empty string, or what does not match.
std::string Expected(const PictureRecording& recording, const std::vector<ListedText>& texts,
                     Raster& expected) {
    TCanvas canvas(expected, EmbeddedFace());
    std::size_t next = 0;
    for (const PictureRecording::Recorded& recorded : recording.Shown()) {
        const DrawCommand& c = recorded.command;
        canvas.Pen = c.pen;
        canvas.Brush = c.brush;
        const TRect& r = c.rect;
        switch (c.kind) {
        case DrawCommand::Kind::FillRect:
            canvas.FillRect(r);
            break;
        case DrawCommand::Kind::Line:
            canvas.MoveTo(r.Left, r.Top);
            canvas.LineTo(r.Right, r.Bottom);
            break;
        case DrawCommand::Kind::Rectangle:
            canvas.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
            break;
        case DrawCommand::Kind::Ellipse:
            canvas.Ellipse(r.Left, r.Top, r.Right, r.Bottom);
            break;
        case DrawCommand::Kind::Polygon:
            canvas.Polygon(recorded.points);
            break;
        case DrawCommand::Kind::Text:
            if (next == texts.size()) {
                return "the picture draws \"" + recorded.text + "\" after every listed text";
            }
            if (recorded.text != texts[next].text) {
                return std::string("the picture draws \"") + recorded.text + "\" where \"" +
                       texts[next].group + ": " + texts[next].name + "\" is listed";
            }
            WriteListed(expected, texts[next++]);
            break;
        }
    }
    if (next != texts.size()) {
        return std::string("the picture does not draw \"") + texts[next].group + ": " +
               texts[next].name + "\"";
    }
    return {};
}

class PictureTexts : public ::testing::TestWithParam<PictureState> {};

TEST_P(PictureTexts, StandWhereListed) {
    const DrawnPicture drawn = Draw(GetParam());
    const std::vector<ListedText> texts = TextsOf(GetParam());
    Raster expected(drawn.picture.Width(), drawn.picture.Height(), ToPixel(clWhite));
    const std::string mismatch = Expected(drawn.recording, texts, expected);
    ASSERT_EQ(mismatch, "");
    for (int y = 0; y < expected.Height(); ++y) {
        for (int x = 0; x < expected.Width(); ++x) {
            if (drawn.picture.At(x, y) == expected.At(x, y)) {
                continue;
            }
            // The text drawn last over the pixel is the one that shows there.
            std::string where = "outside every listed text";
            for (const ListedText& row : texts) {
                const TRect cell = CellOf(row);
                if (x >= cell.Left && x < cell.Right && y >= cell.Top && y < cell.Bottom) {
                    where = std::string("in the cell of \"") + row.group + ": " + row.name +
                            "\" at (" + std::to_string(row.x) + ", " + std::to_string(row.y) + ")";
                }
            }
            FAIL() << "pixel (" << x << ", " << y << ") " << where << " is "
                   << PixelHex(drawn.picture.At(x, y)) << ", expected "
                   << PixelHex(expected.At(x, y));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Every, PictureTexts, ::testing::ValuesIn(EveryPictureState()),
                         [](const auto& info) { return info.param.name; });

// Every row of the table is drawn by some state above.
TEST(PictureTextTable, EveryRowIsUsed) {
    for (const ListedText& row : kListedTexts) {
        const std::vector<PictureState> states = EveryPictureState();
        const bool used = std::any_of(states.begin(), states.end(), [&](const PictureState& s) {
            const std::vector<ListedText> texts = TextsOf(s);
            return std::any_of(texts.begin(), texts.end(), [&](const ListedText& t) {
                return std::string_view(t.group) == row.group &&
                       std::string_view(t.name) == row.name;
            });
        });
        EXPECT_TRUE(used) << row.group << ": " << row.name;
    }
}

} // namespace
} // namespace velmora::testing
