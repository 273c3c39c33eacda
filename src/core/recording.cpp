/*
 * Appends each drawing command with its own copy of its text and points, after dropping the
 * earlier ones if it fills the whole canvas.
 */
#include "recording.h"

namespace velmora {

void PictureRecording::Add(const DrawCommand& command) {
    const TRect& r = command.rect;
    if (command.kind == DrawCommand::Kind::FillRect && r.Left <= 0 && r.Top <= 0 &&
        r.Right >= width_ && r.Bottom >= height_) {
        commands_.clear();
    }
    commands_.push_back(
        {command, std::string(command.text), {command.points.begin(), command.points.end()}});
    // Cleared so that readers use the copies, not the caller's data.
    commands_.back().command.text = {};
    commands_.back().command.points = {};
}

} // namespace velmora
