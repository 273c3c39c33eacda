// A timer in a browser: the page's setTimeout, which calls velmora_timer
// (events_web.cpp) with the timer's number.
#include "backend.h"
#include "bridge.h"
#include "timer.h"
#include "web_peers.h"

namespace velmora {
namespace {

class WebTimerPeer final : public backend::TimerPeer {
public:
    explicit WebTimerPeer(TTimer& timer) : id_(web::NewId()), known_(id_, timer) {}
    ~WebTimerPeer() override { page::StopTimer(id_); }
    WebTimerPeer(const WebTimerPeer&) = delete;
    WebTimerPeer& operator=(const WebTimerPeer&) = delete;

    void Start(int interval) override { page::StartTimer(id_, interval); }
    void Stop() override { page::StopTimer(id_); }

private:
    int id_;
    web::Registration<TTimer> known_;
};

} // namespace

std::unique_ptr<backend::TimerPeer> backend::MakeTimerPeer(TTimer& timer) {
    return std::make_unique<WebTimerPeer>(timer);
}

} // namespace velmora
