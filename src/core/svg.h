// Records a canvas's drawing operations and writes them as an SVG document:
// the same shapes at the same coordinates, for print.
#pragma once

#include "canvas.h"

#include <string>
#include <vector>

namespace velmora {

// Whether `command` fills the whole `width` x `height` canvas, so that
// nothing drawn before it shows.
bool FillsWholeCanvas(const DrawCommand& command, int width, int height);

class SvgRecorder {
public:
    // Keeps a copy of `command`; connect it to TCanvas::OnDraw.
    void Add(const DrawCommand& command);

    // The document of everything recorded since the last fill of the whole
    // `width` x `height` canvas, `scale` times as large when printed.
    std::string Document(int width, int height, int scale) const;

    void Clear() { commands_.clear(); }

private:
    struct Recorded {
        DrawCommand command;
        std::string text;
        std::vector<TPoint> points;
    };
    std::vector<Recorded> commands_;
};

} // namespace velmora
