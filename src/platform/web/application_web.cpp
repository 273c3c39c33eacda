// The application in a browser: the page is the display and the browser's
// own loop the event loop. Run hands control to the page and never returns.
#include "application.h"
#include "bridge.h"
#include "form.h"

#include <emscripten/emscripten.h>

namespace velmora {

struct TApplication::Native {};

TApplication::TApplication(int& argc, char** argv)
    : argc_(argc), argv_(argv), programName_(ProgramNameOf(argc, argv)) {
    Application = this;
}

TApplication::~TApplication() {
    forms_.clear();
    if (Application == this) {
        Application = nullptr;
    }
}

std::optional<std::string> TApplication::UnexpectedArgument() const {
    if (argc_ > 1) { // a page passes none
        return std::string(argv_[1]);
    }
    return std::nullopt;
}

void TApplication::Initialize() {
    if (!native_) {
        native_ = std::make_unique<Native>();
        ApplyTitle();
    }
}

void TApplication::SetApplicationId(const std::string&) {}

void TApplication::ApplyTitle() {
    if (native_ && !title_.empty()) { // the page keeps its own until then
        page::SetTitle(title_.c_str());
    }
}

// The first picture is drawn before the page gets control back; from then on
// every event is a call from the page. The program's stack is left as it is:
// the forms live until the page goes.
void TApplication::Run() {
    if (mainForm_ == nullptr || terminated_) {
        return;
    }
    mainForm_->ShowAndActivate();
    emscripten_exit_with_live_runtime();
}

// A page cannot close its own tab: the windows go and the page says that
// Velmora has ended, once the current event is done.
void TApplication::PostQuit() {
    page::End();
}

void TApplication::ShowMessageBox(const std::string& message) {
    page::ShowError(title_.c_str(), message.c_str());
}

} // namespace velmora
