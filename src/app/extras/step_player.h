// Plays a window's steps for a class to watch: the count grows from where
// it stands to 200 at a pace the class can follow (play_schedule.h), and
// the picture, the companion and the presentation view follow it. The same
// request pauses and resumes a run; anything else the user does ends it,
// leaving the count where it is. A screen reader hears the count once, as
// the run stops or pauses, not at each step.
#pragma once

#include "graph.h"
#include "picture_hook.h"

#include <controls.h>
#include <optional>
#include <timer.h>

namespace velmora {

class StepPlayer {
public:
    // What a run moves in one window.
    struct Window {
        TImage& image;
        TScrollBar& steps;
    };

    StepPlayer(Window main, Window second);
    ~StepPlayer();
    StepPlayer(const StepPlayer&) = delete;
    StepPlayer& operator=(const StepPlayer&) = delete;

    // Plays the steps of the window that shows `graph` (from 1 if they are
    // at the end), or pauses its run, or resumes it.
    void Toggle(TGraphKind graph);
    // Ends a run, if there is one, where it stands.
    void Stop();
    // A picture a window has shown: unless the run showed it, the user
    // changed it, which ends the run.
    void Follow(const TShownPicture& picture);

    bool Running() const { return graph_.has_value(); }
    bool Paused() const { return paused_; }

private:
    Window& Of(TGraphKind graph) { return graph == gkFromRest ? main_ : second_; }
    void Start(TGraphKind graph);
    void Hold(bool playing);
    void Step();
    void MoveTo(int n);

    Window main_;
    Window second_;
    TTimer timer_;
    std::optional<TGraphKind> graph_; // the window played, while a run lasts
    bool paused_ = false;
    bool reducedMotion_ = false;
    bool stepping_ = false; // the run is showing a picture of its own
};

} // namespace velmora
