// TTimer: runs OnTimer every Interval milliseconds while Enabled. The
// backend's clock counts the time: the toolkit's own on the desktop, the
// browser's in a page, and one that tests move on without a display.
#pragma once

#include "component.h"

#include <memory>

namespace velmora {

namespace backend {
class TimerPeer;
}

class TTimer : public TComponent {
public:
    TTimer();
    ~TTimer() override;
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;
    const char* ClassName() const override { return "TTimer"; }

    TNotifyEvent OnTimer;

    int Interval() const { return interval_; }
    // A new interval counts from now, as if the timer were enabled anew.
    void SetInterval(int milliseconds);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // The interval has passed: runs OnTimer under the application's guard.
    // The backend calls it; OnTimer may change or stop the timer.
    void Tick();

    bool SetProperty(std::string_view name, const DefinitionValue& value) override;
    bool SetEvent(std::string_view name, TNotifyEvent handler) override;

private:
    void Apply();

    std::unique_ptr<backend::TimerPeer> peer_;
    int interval_ = 1000;
    bool enabled_ = true;
};

} // namespace velmora
