// The application in a browser: the page is the display and the browser's
// own loop the event loop, which the program hands control to for good.
#include "application.h"
#include "backend.h"
#include "bridge.h"

#include <emscripten/emscripten.h>
#include <functional>
#include <utility>

namespace velmora {
namespace {

std::function<void()>& Started() {
    static std::function<void()> started;
    return started;
}

class WebApplicationPeer final : public backend::ApplicationPeer {
public:
    std::optional<std::string> UnexpectedArgument(int argc, char** argv) const override {
        if (argc > 1) { // a page passes none
            return std::string(argv[1]);
        }
        return std::nullopt;
    }
    void Initialize(int&, char**) override {}
    void SetApplicationId(const std::string&) override {}
    void SetTitle(const std::string& title) override { page::SetTitle(title.c_str()); }
    void SetChromeColors(const std::string& word) override { page::ChromeColors(word.c_str()); }
    // The first picture is drawn before the page gets control back; from
    // then on every event is a call from the page, the first of them
    // velmora_started. The program's stack is left as it is: the forms, and
    // what `started` refers to, live until the page goes.
    void RunEventLoop(std::function<void()> started) override {
        Started() = std::move(started);
        page::AfterFirstPaint();
        emscripten_exit_with_live_runtime();
    }
    // A page cannot close its own tab: the windows go and the page says that
    // Velmora has ended, once the current event is done.
    void PostQuit() override { page::End(); }
    void ShowMessageBox(const std::string& title, const std::string& message) override {
        page::ShowError(title.c_str(), message.c_str());
    }
    // The browser's prefers-reduced-motion, as it stands now.
    bool PrefersReducedMotion() const override {
        int reduced[1] = {};
        page::ReducedMotion(reduced);
        return reduced[0] != 0;
    }
};

} // namespace

std::unique_ptr<backend::ApplicationPeer> backend::MakeApplicationPeer(TApplication&) {
    return std::make_unique<WebApplicationPeer>();
}

} // namespace velmora

// What the program makes once its main window is on the screen; the page
// calls it once, before anything else it asks of the program.
extern "C" void velmora_started() {
    if (const auto started = std::exchange(velmora::Started(), nullptr)) {
        velmora::Application->Guard(started);
    }
}
