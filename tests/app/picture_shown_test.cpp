// The windows announce each picture they show to every subscriber, on the
// backend without windows; a PictureWindow changes a window as its own
// controls do; and the lesson's extras tell the subscribers that the main
// window is in use again once the second one's showing ends.
#include "null_windows.h"

#include <Unit2.h>
#include <Unit3.h>
#include <application.h>
#include <extras/lesson_extras.h>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <picture_shown.h>
#include <picture_window.h>
#include <vector>

namespace velmora {

bool operator==(const TShownPicture& a, const TShownPicture& b) {
    return a.graph == b.graph && a.n == b.n && a.sum == b.sum && a.formula == b.formula;
}

void PrintTo(const TShownPicture& picture, std::ostream* os) {
    *os << "{" << (picture.graph == gkFromRest ? "main" : "second") << ", n " << picture.n
        << ", sum " << picture.sum << ", formula " << picture.formula << "}";
}

namespace {

using Unit2::Form2;
using Unit3::Form3;
using Pictures = std::vector<TShownPicture>;

class PictureShownTest : public ::testing::Test {
protected:
    void SetUp() override {
        Unit2::sum = skRight;
        Unit3::sum = skRight;
        Form2->FormActivate(Form2);
        Form3->FormActivate(Form3);
    }
    TSubscription Record(Pictures& pictures) {
        return SubscribePictures(
            [&pictures](const TShownPicture& picture) { pictures.push_back(picture); });
    }
};

TEST_F(PictureShownTest, EverySubscriberHearsEachPictureInTurn) {
    Pictures first;
    Pictures second;
    std::vector<int> order;
    const TSubscription a = Record(first);
    const TSubscription marksA =
        SubscribePictures([&](const TShownPicture&) { order.push_back(1); });
    const TSubscription b = Record(second);
    const TSubscription marksB =
        SubscribePictures([&](const TShownPicture&) { order.push_back(2); });
    Form2->ScrollBar1->SetPosition(5);
    Form2->Button1->Click();
    const Pictures expected = {{gkFromRest, 5, skRight, sfNone}, {gkFromRest, 5, skRight, sfArea}};
    EXPECT_EQ(first, expected);
    EXPECT_EQ(second, expected);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1, 2}));
    EXPECT_EQ(FormulaShown(gkFromRest), sfArea);
    EXPECT_EQ(FormulaShown(gkInitialVelocity), sfNone) << "the other window's formula is its own";
}

TEST_F(PictureShownTest, AnEndedSubscriptionHearsNoMore) {
    Pictures kept;
    Pictures ended;
    const TSubscription a = Record(kept);
    std::optional<TSubscription> b = Record(ended);
    Form3->ScrollBar1->SetPosition(3);
    b.reset();
    Form3->ScrollBar1->SetPosition(4);
    EXPECT_EQ(kept, (Pictures{{gkInitialVelocity, 3, skRight, sfNone},
                              {gkInitialVelocity, 4, skRight, sfNone}}));
    EXPECT_EQ(ended, (Pictures{{gkInitialVelocity, 3, skRight, sfNone}}));
}

// Each change as the window's own controls make it, with the picture it
// shows then: worked by hand from the windows' handlers.
TEST_F(PictureShownTest, APictureWindowChangesTheWindowAsItsControlsDo) {
    struct Row {
        const char* name;
        TGraphKind graph;
        void (*change)(PictureWindow&);
        Pictures heard;
        TShownPicture shown;
    };
    const Row rows[] = {
        {"count",
         gkFromRest,
         [](PictureWindow& w) { w.SetCount(7); },
         {{gkFromRest, 7, skRight, sfNone}},
         {gkFromRest, 7, skRight, sfNone}},
        {"same count draws nothing",
         gkFromRest,
         [](PictureWindow& w) { w.SetCount(1); },
         {},
         {gkFromRest, 1, skRight, sfNone}},
        {"sum",
         gkInitialVelocity,
         [](PictureWindow& w) { w.SetSum(skMidpoint); },
         {{gkInitialVelocity, 1, skMidpoint, sfNone}},
         {gkInitialVelocity, 1, skMidpoint, sfNone}},
        {"formula at one step",
         gkFromRest,
         [](PictureWindow& w) { w.SetFormula(true); },
         {{gkFromRest, 1, skRight, sfOneStep}},
         {gkFromRest, 1, skRight, sfOneStep}},
        {"formula at more steps",
         gkInitialVelocity,
         [](PictureWindow& w) {
             w.SetCount(6);
             w.SetFormula(true);
         },
         {{gkInitialVelocity, 6, skRight, sfNone}, {gkInitialVelocity, 6, skRight, sfArea}},
         {gkInitialVelocity, 6, skRight, sfArea}},
        {"formula taken away",
         gkFromRest,
         [](PictureWindow& w) {
             w.SetFormula(true);
             w.SetFormula(false);
         },
         {{gkFromRest, 1, skRight, sfOneStep}, {gkFromRest, 1, skRight, sfNone}},
         {gkFromRest, 1, skRight, sfNone}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        PictureWindow window =
            row.graph == gkFromRest ? PictureWindow(*Form2) : PictureWindow(*Form3);
        Pictures heard;
        {
            const TSubscription recording = Record(heard);
            row.change(window);
        }
        EXPECT_EQ(heard, row.heard);
        EXPECT_EQ(window.Shown(), row.shown);
        EXPECT_EQ(window.Steps().Position(), row.shown.n);
    }
    Unit3::sum = skRight;
}

// The second window opens at one step over the main one, which is in use
// again once the showing ends (on this backend, at once).
TEST_F(PictureShownTest, TheSecondWindowsEndTellsThatTheMainOneIsInUseAgain) {
    Form2->ScrollBar1->SetPosition(9);
    Pictures heard;
    const TSubscription recording = Record(heard);
    Form2->BitBtn2->Click();
    // The button's scroll bar moved back to 1 draws, then the button itself.
    EXPECT_EQ(heard, (Pictures{{gkFromRest, 1, skRight, sfNone},
                               {gkFromRest, 1, skRight, sfNone},
                               {gkInitialVelocity, 1, skRight, sfNone},
                               {gkFromRest, 1, skRight, sfNone}}));
}

// A picture asked of the second window is set once its own activation has
// drawn it at one step.
TEST_F(PictureShownTest, ThePictureAskedOfTheSecondWindowFollowsItsActivation) {
    Pictures heard;
    const TSubscription recording = Record(heard);
    kNullWindows->Extras().ShowPicture({gkInitialVelocity, 12, skLeft, true, false});
    EXPECT_EQ(heard, (Pictures{{gkFromRest, 1, skRight, sfNone},
                               {gkInitialVelocity, 1, skRight, sfNone},
                               {gkInitialVelocity, 1, skLeft, sfNone},
                               {gkInitialVelocity, 12, skLeft, sfNone},
                               {gkInitialVelocity, 12, skLeft, sfArea},
                               {gkFromRest, 1, skRight, sfNone}}));
    Unit3::sum = skRight;
}

} // namespace
} // namespace velmora
