/*
 * Owns the forms and the toolkit's peer, and carries the program from start-up through the event
 * loop to its end. Adopted forms live in forms_, and Run shows the first of them before the peer's
 * loop takes control. EnterModal and LeaveModal keep the list of modal showings, which Terminate
 * ends before it asks the loop to quit. Exceptions from guarded actions end up in ShowException.
 */
#include "application.h"

#include "backend.h"
#include "form.h"

#include <algorithm>

namespace velmora {

TApplication* Application = nullptr;

std::string ExceptionMessage(std::string_view text) {
    std::string message(text);
    // Compared unsigned, so that a UTF-8 letter's last byte, above 127, sorts after the full stop
    // even where char is signed. "Failed" gains one; "Failed." and "Failed!" stay as they are.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        message += '.';
    }
    return message;
}

std::string ProgramNameOf(int argc, char** argv) {
    if (argc < 1 || argv[0] == nullptr || argv[0][0] == '\0') {
        return "velmora";
    }
    const std::string_view path(argv[0]);
    const auto slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

TApplication::TApplication(int& argc, char** argv)
    : argc_(argc), argv_(argv), programName_(ProgramNameOf(argc, argv)),
      peer_(backend::MakeApplicationPeer(*this)) {
    Application = this;
}

TApplication::~TApplication() {
    forms_.clear(); // the windows go before the toolkit
    peer_.reset();
    // Cleared last, as handlers that run while the forms are destroyed may still go through the
    // global (Fire does).
    if (Application == this) {
        Application = nullptr;
    }
}

void TApplication::SetChromeColors(const std::string& word) {
    peer_->SetChromeColors(word);
}

bool TApplication::PrefersReducedMotion() const {
    return peer_->PrefersReducedMotion();
}

std::optional<std::string> TApplication::UnexpectedArgument() const {
    return peer_->UnexpectedArgument(argc_, argv_);
}

void TApplication::Initialize() {
    if (initialized_) {
        return;
    }
    peer_->Initialize(argc_, argv_);
    // Set only after the peer has started: if that throws, SetTitle goes on merely storing the
    // title.
    initialized_ = true;
    if (!title_.empty()) {
        peer_->SetTitle(title_);
    }
}

void TApplication::SetApplicationId(const std::string& id) {
    peer_->SetApplicationId(id);
}

// Until the toolkit is started the title waits; the page keeps its own.
void TApplication::SetTitle(const std::string& title) {
    title_ = title;
    if (initialized_ && !title_.empty()) {
        peer_->SetTitle(title_);
    }
}

void TApplication::Run(std::function<void()> started) {
    // After an early Terminate nothing is shown and `started` is not run.
    if (mainForm_ == nullptr || terminated_) {
        return;
    }
    mainForm_->ShowAndActivate();
    peer_->RunEventLoop(std::move(started));
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
    if (mainForm_ == nullptr) {
        mainForm_ = form.get();
    }
    forms_.push_back(std::move(form));
}

void TApplication::Terminate() {
    terminated_ = true;
    // Ending a showing can take it off the list at once.
    for (TForm* form : std::vector<TForm*>(modal_)) {
        // A result the form already has is kept; only mrNone becomes mrCancel.
        form->SetModalResult(form->ModalResult() == mrNone ? mrCancel : form->ModalResult());
    }
    peer_->PostQuit();
}

void TApplication::EnterModal(TForm* form) {
    // Listed before the forms are told, so that ModalForm already names this one in KeepBeside.
    modal_.push_back(form);
    for (const auto& other : forms_) {
        other->KeepBeside();
    }
}

void TApplication::LeaveModal(TForm* form) {
    // Erased by value, not popped, so showings may end in any order.
    std::erase(modal_, form);
    for (const auto& other : forms_) {
        other->KeepBeside();
    }
}

// Being noexcept, it ends the program if showing the exception throws in turn, so OnException must
// let nothing escape.
void TApplication::RunGuarded(void (*call)(void*), void* callable) noexcept {
    try {
        call(callable);
    } catch (const std::exception& error) {
        ShowException(error.what());
    } catch (...) {
        ShowException(Translate("TApplication", "Došlo k neznámé chybě"));
    }
}

void TApplication::ShowException(std::string_view text) {
    const std::string message = ExceptionMessage(text);
    if (OnException) {
        OnException(message);
        return;
    }
    peer_->ShowMessageBox(title_, message);
}

} // namespace velmora
