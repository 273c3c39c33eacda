/*
 * Keeps a backend clock in step with an interval and an enabled flag. The setters, which
 * SetProperty also goes through, store their value and then call Apply, which starts or stops the
 * clock. Its ticks come back through Tick, which fires OnTimer.
 */
#include "timer.h"

#include "application.h"
#include "backend.h"

#include <algorithm>
#include <utility>

namespace velmora {

// Enabled from the start, as a definition's timer is; it does nothing
// until OnTimer is bound.
TTimer::TTimer() : peer_(backend::MakeTimerPeer(*this)) {
    Apply();
}

TTimer::~TTimer() = default;

void TTimer::SetInterval(int milliseconds) {
    // Zero and negative intervals become 1 millisecond.
    interval_ = std::max(milliseconds, 1);
    Apply();
}

void TTimer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Apply();
}

void TTimer::Apply() {
    if (enabled_) {
        peer_->Start(interval_);
    } else {
        peer_->Stop();
    }
}

void TTimer::Tick() {
    // A tick that still arrives after the timer was disabled is dropped.
    if (enabled_) {
        Fire(OnTimer, this);
    }
}

bool TTimer::SetProperty(std::string_view name, const DefinitionValue& value) {
    if (name == "Interval") {
        SetInterval(AsInt(value));
    } else if (name == "Enabled") {
        SetEnabled(AsBool(value));
    } else {
        return TComponent::SetProperty(name, value);
    }
    return true;
}

bool TTimer::SetEvent(std::string_view name, TNotifyEvent handler) {
    if (name != "OnTimer") {
        return TComponent::SetEvent(name, std::move(handler));
    }
    OnTimer = std::move(handler);
    return true;
}

} // namespace velmora
