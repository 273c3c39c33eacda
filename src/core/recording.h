// A picture kept as the drawing operations that made it, for those who draw
// it again in another form: a vector file, or the same picture at another
// size.
#pragma once

#include "canvas.h"

#include <span>
#include <string>
#include <vector>

namespace velmora {

// What a `width` x `height` canvas shows, as operations: everything drawn
// since its last fill of the whole canvas, which hides all before it. The
// picture controls keep one, and the vector file and the enlarged picture
// are drawn from it.
class PictureRecording {
public:
    struct Recorded {
        DrawCommand command; // its text and points are the two below
        std::string text;
        std::vector<TPoint> points;
    };

    PictureRecording(int width, int height) : width_(width), height_(height) {}

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Keeps a copy of `command`; connect it to TCanvas::OnDraw. A fill of
    // the whole canvas forgets what it covers.
    void Add(const DrawCommand& command);

    // The operations that make what shows, in their order.
    std::span<const Recorded> Shown() const { return commands_; }

private:
    int width_;
    int height_;
    std::vector<Recorded> commands_;
};

} // namespace velmora
