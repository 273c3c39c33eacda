// Plays a window's steps for a class to watch: the count grows from where
// it stands to 200 at a pace the class can follow (play_schedule.h), and
// the picture, the companion and the presentation view follow it. The same
// request pauses and resumes a run; anything else the user does ends it,
// leaving the count where it is. A screen reader hears the count once, as
// the run stops or pauses, not at each step.
#pragma once

#include "graph.h"
#include "picture_shown.h"
#include "picture_window.h"

#include <announcement.h>
#include <optional>
#include <timer.h>

namespace velmora {

class StepPlayer {
public:
    // The windows must outlive the player.
    StepPlayer(PictureWindow& main, PictureWindow& second);
    ~StepPlayer();
    StepPlayer(const StepPlayer&) = delete;
    StepPlayer& operator=(const StepPlayer&) = delete;

    // Plays the steps of the window that shows `graph` (from 1 if they are
    // at the end), or pauses its run, or resumes it.
    void Toggle(TGraphKind graph);
    // Ends a run, if there is one, where it stands.
    void Stop();

    bool Running() const { return graph_.has_value(); }
    bool Paused() const { return paused_; }

private:
    PictureWindow& Of(TGraphKind graph) { return graph == gkFromRest ? main_ : second_; }
    void Start(TGraphKind graph);
    void Hold(bool playing);
    void Step();
    void MoveTo(int n);

    PictureWindow& main_;
    PictureWindow& second_;
    TTimer timer_;
    std::optional<TGraphKind> graph_; // the window played, while a run lasts
    bool paused_ = false;
    bool reducedMotion_ = false;
    bool stepping_ = false; // the run is showing a picture of its own
    // A picture the run did not show is the user's change, which ends it.
    TSubscription pictures_;
};

} // namespace velmora
