#include "recording.h"

namespace velmora {

bool FillsWholeCanvas(const DrawCommand& command, int width, int height) {
    const TRect& r = command.rect;
    return command.kind == DrawCommand::Kind::FillRect && r.Left <= 0 && r.Top <= 0 &&
           r.Right >= width && r.Bottom >= height;
}

void PictureRecording::Add(const DrawCommand& command) {
    commands_.push_back(
        {command, std::string(command.text), {command.points.begin(), command.points.end()}});
    commands_.back().command.text = {};
    commands_.back().command.points = {};
}

std::span<const PictureRecording::Recorded> PictureRecording::Shown(int width, int height) const {
    std::size_t first = 0;
    for (std::size_t k = 0; k < commands_.size(); ++k) {
        if (FillsWholeCanvas(commands_[k].command, width, height)) {
            first = k;
        }
    }
    return std::span(commands_).subspan(first);
}

} // namespace velmora
