#include "application.h"

#include "form.h"

#include <algorithm>

namespace velmora {

TApplication* Application = nullptr;

std::string ExceptionMessage(std::string_view text) {
    std::string message(text);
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

void TApplication::SetTitle(const std::string& title) {
    title_ = title;
    ApplyTitle();
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
    if (mainForm_ == nullptr) {
        mainForm_ = form.get();
    }
    forms_.push_back(std::move(form));
}

void TApplication::Terminate() {
    terminated_ = true;
    for (TForm* form : modal_) {
        form->SetModalResult(form->ModalResult() == mrNone ? mrCancel : form->ModalResult());
    }
    PostQuit();
}

void TApplication::EnterModal(TForm* form) {
    modal_.push_back(form);
}

void TApplication::LeaveModal(TForm* form) {
    std::erase(modal_, form);
}

void TApplication::ShowException(std::string_view text) {
    const std::string message = ExceptionMessage(text);
    if (OnException) {
        OnException(message);
        return;
    }
    ShowMessageBox(message);
}

} // namespace velmora
