// The pictures' sound on the two windows, with no speaker: the backend
// without windows keeps the sound it was asked to play and what it told a
// screen reader. Off at the start; once on, each new picture replaces the
// sound, the formula alone does not, and turning it off stops it.
#include "../shared/crossing_pitch.h"
#include "menu_item.h"
#include "null_windows.h"

#include <Unit2.h>
#include <Unit3.h>
#include <application.h>
#include <extras/lesson_extras.h>
#include <gtest/gtest.h>
#include <memory>
#include <null_sound.h>
#include <staircase_sound.h>
#include <string>

namespace velmora {
namespace {

using null_backend::Announced;
using null_backend::SoundPlaying;
using null_backend::SoundsStarted;
using testing::ItemIndex;
using Unit2::Form2;
using Unit3::Form3;

class PictureSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (kNullWindows->Extras().Sound().On()) {
            Choose(gkFromRest, "Zvuk");
        }
        Unit2::sum = skRight;
        Unit3::sum = skRight;
        Form2->FormActivate(Form2);
        Form2->ScrollBar1->SetPosition(1);
    }

    static TPopupMenu& Menu(TGraphKind graph) {
        return kNullWindows->Extras().PictureMenuOf(graph).Menu();
    }
    static void Choose(TGraphKind graph, const std::string& caption) {
        Menu(graph).Click(ItemIndex(Menu(graph), caption));
    }
    static bool Checked(TGraphKind graph) {
        Menu(graph).Popup();
        return Menu(graph).Item(ItemIndex(Menu(graph), "Zvuk")).Checked;
    }
    static void ExpectPlaying(TGraphKind graph, int n, TSumKind sum) {
        ASSERT_TRUE(SoundPlaying().has_value());
        EXPECT_EQ(SoundPlaying()->samples, StaircaseSound(graph, n, sum).samples)
            << "not the sound of n = " << n << " in " << (graph == gkFromRest ? "main" : "second");
    }
};

TEST_F(PictureSoundTest, IsOffAtTheStartInBothMenusAndPlaysNothing) {
    // Sounds are counted as a difference, so those started by earlier tests do not matter.
    const int started = SoundsStarted();
    Form2->ScrollBar1->SetPosition(7);
    Form2->Button1->Click();
    EXPECT_EQ(SoundsStarted(), started);
    EXPECT_FALSE(SoundPlaying().has_value());
    for (TGraphKind graph : {gkFromRest, gkInitialVelocity}) {
        const TMenuItem& item = Menu(graph).Item(ItemIndex(Menu(graph), "Zvuk"));
        EXPECT_TRUE(item.Checkable);
        EXPECT_TRUE(item.Enabled);
        EXPECT_FALSE(Checked(graph));
    }
}

TEST_F(PictureSoundTest, TurnedOnItPlaysThePictureShownAndSaysSo) {
    // The bar moves while the sound is still off, so turning it on must itself play the four steps
    // already shown.
    Form2->ScrollBar1->SetPosition(4);
    Choose(gkFromRest, "Zvuk");
    ExpectPlaying(gkFromRest, 4, skRight);
    EXPECT_EQ(Announced().back(), "Zvuk zapnut");
    EXPECT_TRUE(Checked(gkFromRest));
    EXPECT_TRUE(Checked(gkInitialVelocity)) << "one sound for both windows";
}

TEST_F(PictureSoundTest, EachNewPictureReplacesTheSoundAndTheFormulaAloneDoesNot) {
    Choose(gkFromRest, "Zvuk");
    Form2->ScrollBar1->SetPosition(5);
    ExpectPlaying(gkFromRest, 5, skRight);
    // The count is taken after the five steps began to play, so only the button's click can raise
    // it.
    const int started = SoundsStarted();
    Form2->Button1->Click();
    EXPECT_EQ(SoundsStarted(), started) << "the formula over the same steps played them again";
    Choose(gkFromRest, "Dolní součet (levé konce)");
    ExpectPlaying(gkFromRest, 5, skLeft);
    Choose(gkFromRest, "Lichoběžníky");
    ExpectPlaying(gkFromRest, 5, skTrapezoid);
}

// The second window's line starts at v1 = v2/4, a quarter of the way up
// from 220 to 880 Hz in octaves: 220 * 4^(1/4) = 311.1 Hz, heard as its
// first step when the steps stand at their left ends.
TEST_F(PictureSoundTest, TheSecondWindowStartsAtItsInitialVelocitysPitch) {
    Choose(gkFromRest, "Zvuk");
    // The sum is set before the activation, so the picture that activation shows already has its
    // single step at v1. SetUp leaves Form3's bar alone and this test is the only one to move it,
    // hence n = 1 at first.
    Unit3::sum = skLeft;
    Form3->FormActivate(Form3);
    ExpectPlaying(gkInitialVelocity, 1, skLeft);
    const TSound& sound = *SoundPlaying();
    // The two offsets are 0.02 s and 0.25 s counted in samples. The tolerance of half a percent is
    // about 1.6 Hz, far less than a semitone, which is near 6 percent.
    EXPECT_NEAR(testing::CrossingPitch(sound.samples, sound.sampleRate / 50, sound.sampleRate / 4,
                                       sound.sampleRate)
                    .hz,
                311.1, 311.1 * 0.005);
    Form3->ScrollBar1->SetPosition(3);
    ExpectPlaying(gkInitialVelocity, 3, skLeft);
}

TEST_F(PictureSoundTest, TurnedOffItStopsSaysSoAndPlaysNoMore) {
    Choose(gkFromRest, "Zvuk");
    // Turned on in one window's menu and off in the other's, which works only if both menus share
    // one switch.
    Choose(gkInitialVelocity, "Zvuk");
    EXPECT_FALSE(SoundPlaying().has_value());
    EXPECT_EQ(Announced().back(), "Zvuk vypnut");
    const int started = SoundsStarted();
    Form2->ScrollBar1->SetPosition(9);
    EXPECT_EQ(SoundsStarted(), started);
    EXPECT_FALSE(Checked(gkFromRest));
}

} // namespace
} // namespace velmora
