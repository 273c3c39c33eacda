#include "presentation.h"

#include "application.h"
#include "backend.h"
#include "controls.h"
#include "menu.h"
#include "translate.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <scaled.h>

namespace velmora {
namespace {

constexpr int kCaptionShare = 14;   // the caption's band: a fourteenth of the screen,
constexpr int kCaptionMinimum = 18; // but never less than this
constexpr int kCaptionFontMinimum = 12;
constexpr int kLeaveSize = 44; // big enough for a finger
constexpr int kLeaveMargin = 8;

struct ShownView {
    TImage* image = nullptr;
    TPresentation::TKeyEvent onKey;
    TTapTracker taps;
    TWheelGatherer wheel;
};

ShownView& View() {
    static ShownView view;
    return view;
}

backend::PresentationPeer& Peer() {
    static const std::unique_ptr<backend::PresentationPeer> peer = backend::MakePresentationPeer();
    return *peer;
}

bool& PlayingNow() {
    static bool playing = false;
    return playing;
}

int DevicePixels(double length, double ratio) {
    return static_cast<int>(std::lround(length * ratio));
}

} // namespace

std::optional<TPresentationKey> PresentationKeyNamed(std::string_view name) {
    for (const TPresentationKeyRow& row : kPresentationKeys) {
        if (IsShortcut(row.name, TKeyPress{std::string(name)})) {
            return row.key;
        }
    }
    return std::nullopt;
}

TPresentationLayout ArrangePresentation(int width, int height, double ratio, int pictureWidth,
                                        int pictureHeight) {
    TPresentationLayout layout;
    const int caption = std::max(height / kCaptionShare, kCaptionMinimum);
    layout.caption = {0, height - caption, width, caption};
    layout.captionFontPixels = std::max(caption * 2 / 3, kCaptionFontMinimum);
    layout.leave = {width - kLeaveSize - kLeaveMargin, kLeaveMargin, kLeaveSize, kLeaveSize};
    // In the other top corner: far from the leave button, for a hurried finger.
    layout.play = {kLeaveMargin, kLeaveMargin, kLeaveSize, kLeaveSize};
    if (pictureWidth <= 0 || pictureHeight <= 0) {
        return layout;
    }
    const int deviceWidth = DevicePixels(width, ratio);
    const int above = DevicePixels(height, ratio) - DevicePixels(caption, ratio);
    layout.scale = FillScale(pictureWidth, pictureHeight, deviceWidth, std::max(above, 1));
    const int scaledWidth = ScaledLength(pictureWidth, layout.scale);
    const int scaledHeight = ScaledLength(pictureHeight, layout.scale);
    layout.picture = {(deviceWidth - scaledWidth) / 2, std::max((above - scaledHeight) / 2, 0),
                      scaledWidth, scaledHeight};
    // On an upright screen a wide picture leaves room above and below: the
    // band at the foot would stand far from it, so the band follows the
    // picture and the two are centred together. A projector keeps it at the
    // foot, where the eye looks for it.
    if (height > width && scaledHeight < above) {
        const double shownHeight = scaledHeight / ratio;
        const int captionTop = static_cast<int>(std::lround((height - caption + shownHeight) / 2));
        layout.caption.top = std::min(captionTop, height - caption);
        layout.picture.top = std::max(DevicePixels(layout.caption.top, ratio) - scaledHeight, 0);
    }
    return layout;
}

bool TTapTracker::Near(double x, double y) const {
    return std::hypot(x - down_->x, y - down_->y) <= kSlop;
}

void TTapTracker::Down(int pointer, double x, double y) {
    spoilt_ = down_.has_value();
    down_ = Press{pointer, x, y};
}

void TTapTracker::Move(int pointer, double x, double y) {
    if (down_ && down_->pointer == pointer && !Near(x, y)) {
        down_.reset();
    }
}

std::optional<double> TTapTracker::Up(int pointer, double x, double y) {
    if (!down_ || down_->pointer != pointer) {
        return std::nullopt;
    }
    const bool tap = !spoilt_ && Near(x, y);
    down_.reset();
    spoilt_ = false;
    return tap ? std::optional(x) : std::nullopt;
}

void TPresentation::Show(TImage& image, const std::string& caption, TKeyEvent onKey) {
    View() = {&image, std::move(onKey), {}, {}};
    Peer().Show(image, caption);
}

void TPresentation::Update(const std::string& caption) {
    if (Shown()) {
        Peer().Update(caption);
    }
}

void TPresentation::Close() {
    if (Shown()) {
        View() = {};
        Peer().Close();
    }
}

TPlayButton PlayButtonFor(bool playing) {
    if (playing) {
        return {"\u275A\u275A", Translate("Page", "Pozastavit")};
    }
    return {"\u25B6", Translate("Page", "Přehrát")};
}

void TPresentation::SetPlaying(bool playing) {
    if (PlayingNow() == playing) {
        return;
    }
    PlayingNow() = playing;
    if (Shown()) {
        Peer().SetPlaying(playing);
    }
}

bool TPresentation::Playing() {
    return PlayingNow();
}

bool TPresentation::Shown() {
    return View().image != nullptr;
}

TImage* TPresentation::Image() {
    return View().image;
}

TPresentationLayout TPresentation::Arrange(int width, int height, double ratio) {
    const Raster* picture = Shown() ? View().image->Picture() : nullptr;
    return ArrangePresentation(width, height, ratio, picture ? picture->Width() : 0,
                               picture ? picture->Height() : 0);
}

void TPresentation::KeyPressed(TPresentationKey key) {
    // The handler may close the view, which drops it: call a copy.
    if (const TKeyEvent onKey = View().onKey) {
        Application->Guard([&] { onKey(key); });
    }
}

void TPresentation::PointerDown(int pointer, double x, double y) {
    View().taps.Down(pointer, x, y);
}

void TPresentation::PointerMove(int pointer, double x, double y) {
    View().taps.Move(pointer, x, y);
}

// A tap on the right half of the screen is the next step and on the left
// half the one before, as in a reader.
void TPresentation::PointerUp(int pointer, double x, double y, int width) {
    if (const std::optional<double> tap = View().taps.Up(pointer, x, y)) {
        KeyPressed(*tap >= width / 2.0 ? TPresentationKey::Right : TPresentationKey::Left);
    }
}

void TPresentation::PointerCancel() {
    View().taps.Cancel();
}

// As in a slide show: towards the user the next step, one a notch.
void TPresentation::WheelTurned(double delta, TWheelUnit unit) {
    const int steps = View().wheel.Turn(delta, unit);
    const TPresentationKey key = steps > 0 ? TPresentationKey::Right : TPresentationKey::Left;
    for (int step = 0; step < std::abs(steps); ++step) {
        KeyPressed(key);
    }
}

void TPresentation::Closed() {
    View() = {};
}

} // namespace velmora
