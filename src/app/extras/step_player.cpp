/*
 * Plays a window's steps on a timer: each tick moves the count on and sets the delay before the
 * next, until the scroll bar's maximum ends the run. A run exists while graph_ holds a value, and
 * paused_ only suspends it. A picture shown by anything but the player itself ends the run.
 */
#include "step_player.h"

#include <application.h>
#include <play_schedule.h>
#include <presentation.h>

namespace velmora {

StepPlayer::StepPlayer(PictureWindow& main, PictureWindow& second) : main_(main), second_(second) {
    timer_.Name = "PlayTimer";
    timer_.SetEnabled(false);
    timer_.OnTimer = [this](TObject*) { Step(); };
    pictures_ = SubscribePictures([this](const TShownPicture&) {
        if (!stepping_) {
            Stop();
        }
    });
}

StepPlayer::~StepPlayer() {
    Stop();
}

void StepPlayer::Toggle(TGraphKind graph) {
    // Asking for the other window's steps ends the present run, even a paused one, and starts anew
    // there.
    if (!Running() || *graph_ != graph) {
        Stop();
        Start(graph);
    } else if (paused_) {
        paused_ = false;
        Hold(true);
        timer_.SetInterval(PlayDelay(Of(graph).Steps().Position(), reducedMotion_));
        timer_.SetEnabled(true);
    } else {
        paused_ = true;
        timer_.SetEnabled(false);
        Hold(false);
    }
}

// The pace is chosen as the run starts, as the user's setting stands then.
void StepPlayer::Start(TGraphKind graph) {
    graph_ = graph;
    reducedMotion_ = Application->PrefersReducedMotion();
    const TScrollBar& steps = Of(graph).Steps();
    Hold(true);
    // At the last step the run starts over from the first; Hold comes before, so that this jump is
    // not described.
    if (steps.Position() >= steps.Max()) {
        MoveTo(steps.Min());
    }
    timer_.SetInterval(PlayDelay(steps.Position(), reducedMotion_));
    timer_.SetEnabled(true);
}

void StepPlayer::Stop() {
    if (!Running()) {
        return;
    }
    timer_.SetEnabled(false);
    // Hold reads graph_, so it has to run before the reset.
    Hold(false);
    graph_.reset();
    paused_ = false;
}

// While the count moves, the picture's description waits: the count is said
// once, where it stands still.
void StepPlayer::Hold(bool playing) {
    Of(*graph_).Image().HoldDescription(playing);
    TPresentation::SetPlaying(playing);
}

void StepPlayer::Step() {
    const TScrollBar& steps = Of(*graph_).Steps();
    const int next = PlayNext(steps.Position(), reducedMotion_);
    MoveTo(next);
    if (next >= steps.Max()) {
        Stop();
    } else {
        timer_.SetInterval(PlayDelay(next, reducedMotion_));
    }
}

void StepPlayer::MoveTo(int n) {
    // Marks the picture that SetCount causes as the player's own; without it the subscription
    // would stop the run at its first step.
    stepping_ = true;
    Of(*graph_).SetCount(n);
    stepping_ = false;
}

} // namespace velmora
