// The presentation view's rules, which both backends follow: where its parts
// go and what makes a tap.
#include <gtest/gtest.h>
#include <ostream>
#include <presentation.h>

namespace velmora {
namespace {

using Box = TPresentationLayout::Box;

struct LayoutCase {
    const char* name;
    int width, height;
    double ratio;
    int pictureWidth, pictureHeight;
    Box picture;
    double scale;
    Box caption;
    int font;
    Box leave;
    Box play;
};

// Worked by hand: the band is a fourteenth of the height (18 at least), its
// text two thirds of it (12 at least); the picture fills what is above it,
// in device pixels, between a quarter and eight times its size. On a screen
// taller than wide, with room to spare, the band lies right under the
// picture and the two are centred: the phone's picture is 561 / 3 = 187 high,
// so the band's top is (844 - 60 + 187) / 2 = 485.5, rounded to 486, and the
// picture ends there, at 3 x 486 = 1458.
// clang-format off
const LayoutCase kLayouts[] = {
    {"FullHdProjector", 1920, 1080, 1, 969, 465,
     {0, 41, 1920, 921}, 1920.0 / 969, {0, 1003, 1920, 77}, 51, {1868, 8, 44, 44}, {8, 8, 44, 44}},
    {"PhoneAtThreeDevicePixels", 390, 844, 3, 969, 465,
     {0, 897, 1170, 561}, 1170.0 / 969, {0, 486, 390, 60}, 40, {338, 8, 44, 44}, {8, 8, 44, 44}},
    {"UprightTabletAtTwoDevicePixels", 768, 1024, 2, 969, 465,
     {0, 583, 1536, 737}, 1536.0 / 969, {0, 660, 768, 73}, 48, {716, 8, 44, 44}, {8, 8, 44, 44}},
    {"PhoneOnItsSideKeepsTheBandAtTheFoot", 844, 390, 3, 969, 465,
     {131, 0, 2269, 1089}, 1089.0 / 465, {0, 363, 844, 27}, 18, {792, 8, 44, 44}, {8, 8, 44, 44}},
    {"UprightPictureFillingAPhoneKeepsTheBandAtTheFoot", 390, 844, 1, 300, 800,
     {48, 0, 294, 784}, 784.0 / 800, {0, 784, 390, 60}, 40, {338, 8, 44, 44}, {8, 8, 44, 44}},
    {"SmallPictureStopsAtEightfold", 1400, 700, 1, 100, 50,
     {300, 125, 800, 400}, 8, {0, 650, 1400, 50}, 33, {1348, 8, 44, 44}, {8, 8, 44, 44}},
    {"TinyScreenKeepsTheBandAndAQuarter", 200, 100, 1, 969, 465,
     {-21, 0, 242, 116}, 0.25, {0, 82, 200, 18}, 12, {148, 8, 44, 44}, {8, 8, 44, 44}},
};
// clang-format on

// A row is named by its name, in the test's name and in a failure.
void PrintTo(const LayoutCase& row, std::ostream* out) {
    *out << row.name;
}

class PresentationLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(PresentationLayout, PlacesThePictureTheBandAndTheButtons) {
    const LayoutCase& c = GetParam();
    const TPresentationLayout layout =
        ArrangePresentation(c.width, c.height, c.ratio, c.pictureWidth, c.pictureHeight);
    EXPECT_EQ(layout.picture, c.picture);
    EXPECT_DOUBLE_EQ(layout.scale, c.scale);
    EXPECT_EQ(layout.caption, c.caption);
    EXPECT_EQ(layout.captionFontPixels, c.font);
    EXPECT_EQ(layout.leave, c.leave);
    EXPECT_EQ(layout.play, c.play);
}

INSTANTIATE_TEST_SUITE_P(Screens, PresentationLayout, testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PresentationTap, IsAPressAndReleaseThatStaysWithinTheSlop) {
    TTapTracker taps;
    taps.Down(1, 100, 100);
    taps.Move(1, 106, 108); // 10 pixels away: still a tap
    EXPECT_EQ(taps.Up(1, 106, 108), std::optional<double>(106));
}

TEST(PresentationTap, IsNoneAfterAMoveTooFarEvenIfItComesBack) {
    TTapTracker taps;
    taps.Down(1, 100, 100);
    taps.Move(1, 111, 100);
    taps.Move(1, 100, 100);
    EXPECT_EQ(taps.Up(1, 100, 100), std::nullopt);
}

TEST(PresentationTap, IsNoneWithASecondFingerOrACancel) {
    TTapTracker taps;
    taps.Down(1, 100, 100);
    taps.Down(2, 300, 100);
    EXPECT_EQ(taps.Up(2, 300, 100), std::nullopt);
    EXPECT_EQ(taps.Up(1, 100, 100), std::nullopt);

    taps.Down(3, 50, 50);
    taps.Cancel();
    EXPECT_EQ(taps.Up(3, 50, 50), std::nullopt);

    // The next lone press is a tap again.
    taps.Down(4, 70, 70);
    EXPECT_EQ(taps.Up(4, 70, 70), std::optional<double>(70));
}

TEST(PresentationTap, IgnoresTheReleaseOfAnotherPointer) {
    TTapTracker taps;
    taps.Up(7, 10, 10);
    taps.Down(1, 10, 10);
    EXPECT_EQ(taps.Up(2, 10, 10), std::nullopt);
    EXPECT_EQ(taps.Up(1, 10, 10), std::optional<double>(10));
}

} // namespace
} // namespace velmora
