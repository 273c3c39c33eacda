// TApplication: starts the toolkit, creates the forms, runs the event loop
// until terminated, and shows any exception that escapes an event handler.
#pragma once

#include "component.h"
#include "translate.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace velmora {

class TForm;
namespace backend {
class ApplicationPeer;
}

// Start-up cannot go on (no display, for one); the message is one line.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The text an exception box shows: a full stop is appended when the text is
// not empty and its last character sorts after ".".
std::string ExceptionMessage(std::string_view text);

// The file name the program was started by, for one-line messages.
std::string ProgramNameOf(int argc, char** argv);

class TApplication {
public:
    // Sets the global Application; there is one at a time.
    TApplication(int& argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // The first command-line argument that neither the program nor the
    // toolkit takes, if any; asks nothing of the display, so call it first.
    std::optional<std::string> UnexpectedArgument() const;

    // Starts the toolkit: a display (or the offscreen platform), the embedded
    // fonts and the icon. Throws StartupError.
    void Initialize();

    // The reverse-DNS id that desktops match the windows with (their window
    // class) to the program's desktop entry. Set it before Initialize: the
    // toolkit names its windows' class as it connects to the display.
    void SetApplicationId(const std::string& id);

    std::string Title() const { return title_; }
    void SetTitle(const std::string& title);

    // Creates a form, hidden; the first one created becomes the main form.
    template <typename Form> void CreateForm(Form*& reference) {
        auto form = std::make_unique<Form>();
        reference = form.get();
        Adopt(std::move(form));
    }
    TForm* MainForm() const { return mainForm_; }

    // Shows the main form, runs its activation, then `started` once the
    // main form is on the screen, then handles events until the application
    // is terminated. What the main form needs no part of (the other forms,
    // what hangs on them) is made in `started`, so that the first window is
    // not kept waiting for them; no input is handled before it has run.
    void Run(std::function<void()> started = {});
    // Asks the event loop to stop; it takes the request like any event.
    // Modal showings under way end first.
    void Terminate();
    bool Terminated() const { return terminated_; }

    // Runs `action`, showing any exception that escapes it instead of
    // letting it through.
    template <typename Action> void Guard(Action&& action) noexcept {
        using Callable = std::remove_reference_t<Action>;
        RunGuarded([](void* callable) { (*static_cast<Callable*>(callable))(); },
                   const_cast<void*>(static_cast<const void*>(std::addressof(action))));
    }

    // The page's address, on a platform that has one (the browser's): its
    // query and its fragment, handed over once the program has started.
    // Returns the one line the page then shows about them, empty for none.
    std::function<std::string(const std::string& query, const std::string& fragment)> OnLink;

    // Shows `text` in a critical message box titled with the application
    // title, or hands it to OnException when that is set.
    void ShowException(std::string_view text);
    std::function<void(const std::string& message)> OnException;

    // A modal showing's start and end; the forms kept beside the main one
    // follow the modal form meanwhile (TForm::KeepBeside).
    void EnterModal(TForm* form);
    void LeaveModal(TForm* form);
    // The form shown modally last, if one is.
    TForm* ModalForm() const { return modal_.empty() ? nullptr : modal_.back(); }

    // Whether the user asks for as little motion on the screen as can be
    // (the desktop's animations turned off, the browser's reduced motion).
    bool PrefersReducedMotion() const;

    // The colour profile the pictures are drawn in, by its word, for the
    // page's own controls to follow (nothing on the desktop).
    void SetChromeColors(const std::string& word);

    // The program's file name, for one-line messages.
    const std::string& ProgramName() const { return programName_; }

private:
    void Adopt(std::unique_ptr<TForm> form);
    // Every guarded action is caught here, in one function that is no
    // template: the browser build lets only named functions catch, so that
    // every other call stays a plain call (cmake/WebExceptions.cmake).
    void RunGuarded(void (*call)(void*), void* callable) noexcept;

    int& argc_;
    char** argv_;
    std::string programName_;
    std::unique_ptr<backend::ApplicationPeer> peer_;
    bool initialized_ = false;
    std::vector<std::unique_ptr<TForm>> forms_;
    std::vector<TForm*> modal_;
    TForm* mainForm_ = nullptr;
    std::string title_;
    bool terminated_ = false;
};

extern TApplication* Application;

// Runs an event handler under the application's guard.
inline void Fire(const TNotifyEvent& handler, TObject* sender) {
    if (handler) {
        Application->Guard([&] { handler(sender); });
    }
}

} // namespace velmora
