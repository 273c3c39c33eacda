// A picture kept as the drawing operations that made it, for those who draw
// it again in another form: a vector file, or the same picture at another
// size.
#pragma once

#include "canvas.h"

#include <span>
#include <string>
#include <vector>

namespace velmora {

// Whether `command` fills the whole `width` x `height` canvas, so that
// nothing drawn before it shows.
bool FillsWholeCanvas(const DrawCommand& command, int width, int height);

class PictureRecording {
public:
    struct Recorded {
        DrawCommand command; // its text and points are the two below
        std::string text;
        std::vector<TPoint> points;
    };

    // Keeps a copy of `command`; connect it to TCanvas::OnDraw.
    void Add(const DrawCommand& command);
    void Clear() { commands_.clear(); }

    // What shows on a `width` x `height` canvas: everything recorded since
    // its last whole fill.
    std::span<const Recorded> Shown(int width, int height) const;

private:
    std::vector<Recorded> commands_;
};

} // namespace velmora
