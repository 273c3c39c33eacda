// An announcement tells each subscriber in the order they subscribed, for as
// long as its subscription lasts, also when subscriptions end or begin while
// it is being told; a form announces its activation and its hiding after its
// own OnActivate and OnHide, on the backend without windows.
#include <announcement.h>
#include <application.h>
#include <form.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using Heard = std::vector<std::string>;

// A subscriber that writes its name and the number it was told.
TSubscription Listen(TAnnouncement<int>& announcement, Heard& heard, const std::string& name) {
    // The list is captured by reference and has to outlive the calls; the name is copied, as the
    // argument may be a temporary. Told 1, subscriber "a" writes "a1". A caller has to keep the
    // returned subscription, because its end takes the listener off.
    return announcement.Subscribe(
        [&heard, name](int value) { heard.push_back(name + std::to_string(value)); });
}

TEST(Announcement, TellsEverySubscriberInTheOrderTheySubscribed) {
    TAnnouncement<int> announcement;
    Heard heard;
    const TSubscription a = Listen(announcement, heard, "a");
    const TSubscription b = Listen(announcement, heard, "b");
    const TSubscription c = Listen(announcement, heard, "c");
    announcement.Announce(1);
    announcement.Announce(2);
    // The order holds within an announcement and between two: the first has told a, b and c before
    // the second starts.
    EXPECT_EQ(heard, (Heard{"a1", "b1", "c1", "a2", "b2", "c2"}));
}

TEST(Announcement, WithNoSubscriberTellsNobody) {
    TAnnouncement<int> announcement;
    announcement.Announce(1); // nothing to call, nothing to fail
    Heard heard;
    { const TSubscription ended = Listen(announcement, heard, "a"); }
    // The subscription ended with the inner block, so this announcement had a subscriber once and
    // has none now, unlike the one above that never had one.
    announcement.Announce(2);
    EXPECT_TRUE(heard.empty());
}

TEST(Announcement, ASubscriptionsEndTakesOnlyItsSubscriberOff) {
    TAnnouncement<int> announcement;
    Heard heard;
    const TSubscription a = Listen(announcement, heard, "a");
    std::optional<TSubscription> b = Listen(announcement, heard, "b");
    const TSubscription c = Listen(announcement, heard, "c");
    // Ends the middle one of three, so that a removal that hit a neighbour on either side would
    // show in the list.
    b.reset();
    announcement.Announce(1);
    EXPECT_EQ(heard, (Heard{"a1", "c1"}));
}

TEST(Announcement, CancelEndsItOnceAndTheEndAfterItDoesNothingMore) {
    TAnnouncement<int> announcement;
    Heard heard;
    TSubscription a = Listen(announcement, heard, "a");
    const TSubscription b = Listen(announcement, heard, "b");
    a.Cancel();
    // A repeated Cancel must not take b off in place of a. The destructor of a ends it once more
    // when the test returns, which has to be harmless too.
    a.Cancel();
    announcement.Announce(1);
    EXPECT_EQ(heard, (Heard{"b1"}));
}

TEST(Announcement, AMovedSubscriptionLastsAsLongAsItsNewHolder) {
    TAnnouncement<int> announcement;
    Heard heard;
    TSubscription first = Listen(announcement, heard, "a");
    // The move hands over the duty to end the subscription. Were it still with first, the
    // assignment on the next line would take the listener off and "a1" would be missing.
    std::optional<TSubscription> holder = std::move(first);
    first = TSubscription(); // the moved-from one ends nothing
    announcement.Announce(1);
    // Destroying the new holder ends the subscription, so 2 is told to nobody.
    holder.reset();
    announcement.Announce(2);
    EXPECT_EQ(heard, (Heard{"a1"}));
}

TEST(Announcement, AssignedAnotherSubscriptionTheOldOneEnds) {
    TAnnouncement<int> announcement;
    Heard heard;
    TSubscription held = Listen(announcement, heard, "a");
    // The right side runs first, so both listeners are on the list for a moment; the assignment
    // then ends the subscription of "a" and keeps that of "b".
    held = Listen(announcement, heard, "b");
    announcement.Announce(1);
    EXPECT_EQ(heard, (Heard{"b1"}));
}

TEST(Announcement, ASubscriberThatEndsItselfWhileToldIsToldNoMoreAndTheRestAre) {
    TAnnouncement<int> announcement;
    Heard heard;
    const TSubscription a = Listen(announcement, heard, "a");
    // Its name lives in the listener: ending the subscription inside the
    // call must not free what the call still uses.
    std::optional<TSubscription> self;
    // The listener resets the optional that holds its own subscription and reads its captured name
    // after that. The order is the point of the test: "self1" can be written reliably only if the
    // running listener is kept alive until it returns.
    self = announcement.Subscribe([&self, &heard, name = std::string("self")](int value) {
        self.reset();
        heard.push_back(name + std::to_string(value));
    });
    const TSubscription c = Listen(announcement, heard, "c");
    announcement.Announce(1);
    announcement.Announce(2);
    // The removal during the first announcement must not make it skip c, the next in line: "c1"
    // follows "self1", and the second announcement goes from a to c.
    EXPECT_EQ(heard, (Heard{"a1", "self1", "c1", "a2", "c2"}));
}

TEST(Announcement, ASubscriptionEndedWhileAnotherIsToldIsNotToldThatTime) {
    TAnnouncement<int> announcement;
    Heard heard;
    // Declared before the listener that captures it by reference, and empty until the second
    // Listen fills it. That order of subscribing puts "first" ahead of "later" in the
    // announcement.
    std::optional<TSubscription> later;
    const TSubscription first = announcement.Subscribe([&](int value) {
        // Ends a subscription whose turn has not come yet in the running announcement. Being on
        // the list when the announcement began is not enough to be told.
        later.reset();
        heard.push_back("first" + std::to_string(value));
    });
    later = Listen(announcement, heard, "later");
    announcement.Announce(1);
    EXPECT_EQ(heard, (Heard{"first1"}));
}

TEST(Announcement, OneSubscribedWhileToldIsToldFromTheNextAnnouncement) {
    TAnnouncement<int> announcement;
    Heard heard;
    std::optional<TSubscription> added;
    const TSubscription first = announcement.Subscribe([&](int value) {
        heard.push_back("first" + std::to_string(value));
        // Without this check the second announcement would replace the subscription with a new
        // one. As it is, 1 writes "first1" and adds the listener, and 2 writes "first2" and
        // "added2".
        if (!added) {
            added = Listen(announcement, heard, "added");
        }
    });
    announcement.Announce(1);
    announcement.Announce(2);
    EXPECT_EQ(heard, (Heard{"first1", "first2", "added2"}));
}

TEST(Announcement, ASubscriptionMayOutliveItsAnnouncement) {
    Heard heard;
    // A default-made subscription holds nothing. It stands outside the block so that it is still
    // there when the announcement is destroyed.
    TSubscription outliving;
    {
        TAnnouncement<int> announcement;
        outliving = Listen(announcement, heard, "a");
        announcement.Announce(1);
    }
    outliving.Cancel(); // its list is gone: nothing to take it off
    EXPECT_EQ(heard, (Heard{"a1"}));
}

TEST(Announcement, AnAnnouncementEndedByAListenerStillTellsTheRestOfThatTime) {
    // Held by pointer so that a listener can destroy the announcement in the middle of its own
    // Announce.
    auto announcement = std::make_unique<TAnnouncement<int>>();
    Heard heard;
    const TSubscription ender = announcement->Subscribe([&](int value) {
        heard.push_back("ender" + std::to_string(value));
        // From here on the object whose Announce is running is gone. The listeners still to be
        // told have to be reached through something that Announce keeps alive apart from the
        // object, or "after1" could not follow.
        announcement.reset();
    });
    const TSubscription after = Listen(*announcement, heard, "after");
    announcement->Announce(1);
    EXPECT_EQ(heard, (Heard{"ender1", "after1"}));
}

constexpr const char* kFormDefinition = R"(object AnnouncingForm: TAnnouncingForm
  Caption = 'Zkouška'
  ClientHeight = 100
  ClientWidth = 200
  OnActivate = FormActivate
end
)";

// A form whose own handlers write down that they ran.
class TAnnouncingForm : public TForm {
public:
    // Registers the handler's name before Load, because the definition refers to it by that name
    // in its OnActivate line. OnHide is set in code instead, so the form has one handler from each
    // way of setting them.
    explicit TAnnouncingForm(Heard& heard) : heard_(heard) {
        Method("FormActivate", &TAnnouncingForm::FormActivate);
        Load("ANNOUNCINGFORM", kFormDefinition);
        OnHide = [this](TObject*) { heard_.push_back("OnHide"); };
    }
    const char* ClassName() const override { return "TAnnouncingForm"; }
    void FormActivate(TObject*) { heard_.push_back("OnActivate"); }

private:
    // Refers to the fixture's list, which outlives the form that a test makes in its body.
    Heard& heard_;
};

class FormAnnouncements : public testing::Test {
protected:
    // Members are built in the order they are declared, so argc_ and argv_ have their values
    // before application_ is given them. The application in turn exists before a test builds its
    // form.
    FormAnnouncements() : application_(argc_, argv_) {}

    int argc_ = 1;
    // Room for the 13 letters and the closing zero. It is an array and not a literal because argv_
    // holds pointers to writable char.
    char name_[14] = "announcements";
    // Ends with a null pointer, as the argument list of main does.
    char* argv_[2] = {name_, nullptr};
    TApplication application_;
    Heard heard_;
};

TEST_F(FormAnnouncements, ActivationAndHidingAreToldAfterTheFormsOwnHandlers) {
    TAnnouncingForm form(heard_);
    // The listener captures the form by reference. The subscriptions are declared after the form,
    // so they end before it is destroyed.
    const TSubscription activated = form.Activated.Subscribe([&](TForm& shown) {
        EXPECT_EQ(&shown, &form);
        heard_.push_back("Activated");
    });
    const TSubscription hidden = form.Hidden.Subscribe([&](TForm& gone) {
        EXPECT_EQ(&gone, &form);
        // By the time Hidden is told, the form already counts as not visible, so a listener may
        // rely on that.
        EXPECT_FALSE(gone.Visible());
        heard_.push_back("Hidden");
    });
    form.ShowAndActivate();
    form.Hide();
    // A second showing tells the activation again to the same subscription. No Hide follows, so
    // the list ends with "Activated".
    form.ShowAndActivate();
    EXPECT_EQ(heard_,
              (Heard{"OnActivate", "Activated", "OnHide", "Hidden", "OnActivate", "Activated"}));
}

// The modal showing that the backend without windows ends at once still
// activates and hides the form, and tells both.
TEST_F(FormAnnouncements, AModalShowingIsToldItsActivationAndItsEnd) {
    TAnnouncingForm form(heard_);
    const TSubscription activated =
        form.Activated.Subscribe([&](TForm&) { heard_.push_back("Activated"); });
    const TSubscription hidden = form.Hidden.Subscribe([&](TForm&) { heard_.push_back("Hidden"); });
    // No Hide is called here: the hiding comes from the showing's own end, before ShowModal
    // returns.
    form.ShowModal();
    EXPECT_EQ(heard_, (Heard{"OnActivate", "Activated", "OnHide", "Hidden"}));
}

TEST_F(FormAnnouncements, AnEndedSubscriptionHearsNeither) {
    TAnnouncingForm form(heard_);
    {
        const TSubscription activated =
            form.Activated.Subscribe([&](TForm&) { heard_.push_back("Activated"); });
        const TSubscription hidden =
            form.Hidden.Subscribe([&](TForm&) { heard_.push_back("Hidden"); });
    }
    // Both subscriptions ended with the block above, before the first showing. The form's own
    // handlers do not depend on them and still run.
    form.ShowAndActivate();
    form.Hide();
    EXPECT_EQ(heard_, (Heard{"OnActivate", "OnHide"}));
}

} // namespace
} // namespace velmora
