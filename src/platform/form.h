// TForm: a window built from a form definition. The definition creates the
// controls by class, stores each into the form's field of the same name and
// binds each event to the form's method of the name it gives.
#pragma once

#include "announcement.h"
#include "component.h"
#include "form_definition.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class TControl;
class TForm;
namespace backend {
class FormPeer;
FormPeer& PeerOf(const TForm& form);
} // namespace backend

class TButton;

// The keys a form's dialog buttons take (TButton's Default and Cancel).
enum class TDialogKey { Enter, Escape };

enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3 };
// poBesideMainForm: right of the main form, else below it, where the screen
// has room, else over the main form's right side; always on the screen.
enum TPosition { poDesigned, poMainFormCenter, poBesideMainForm };

class TForm : public TComponent {
public:
    ~TForm() override;
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    TNotifyEvent OnActivate;
    // Runs whenever the form is hidden, a modal showing's end among them.
    TNotifyEvent OnHide;
    // Told to what follows the form from outside, after OnActivate and
    // OnHide have run: those stay the form's own.
    TAnnouncement<TForm&> Activated;
    TAnnouncement<TForm&> Hidden;

    const FontSpec& Font() const { return font_; }
    std::string Caption() const { return caption_; }
    int ClientWidth() const { return clientWidth_; }
    int ClientHeight() const { return clientHeight_; }
    TPosition Position() const { return position_; }
    bool Loading() const { return loading_; }
    bool Visible() const;
    bool Modal() const { return modal_; }

    int ModalResult() const { return modalResult_; }
    // A non-zero result ends a modal showing: once the current event is done
    // where the showing waits in ShowModal, at once where it does not.
    void SetModalResult(int result);

    // Shows the form where it belongs, gives the focus to the first control
    // in tab order the first time, and runs OnActivate.
    void ShowAndActivate();
    void Hide();
    // Raises the form's window and gives it the keyboard.
    void BringToFront();
    // A form beside the main one, once placed, is kept above the window in
    // use: the modal form while one is shown, so that it is part of that
    // showing and takes input, else the main form. Others are left as they
    // are.
    void KeepBeside();
    // Blocks input to every other window and shows and activates the form.
    // The showing lasts until ModalResult is not zero or the application is
    // terminating (then the result is mrCancel); its end hides the form and
    // gives the main form the keyboard again. Where the backend can wait,
    // ShowModal handles events until then and returns the result; where it
    // cannot (a browser), it returns mrNone at once and the showing ends
    // when the result is set. Code that must follow the showing's end hangs
    // on OnHide, so that it runs alike on every backend.
    int ShowModal();
    // Ends a modal showing with mrCancel; closing the main form terminates
    // the application; any other form hides.
    void Close();

    // The button a dialog key clicks, as its definition names it.
    void SetDialogButton(TDialogKey key, TButton* button);
    // A key the focused control left: Enter, pressed in a text field, clicks
    // the default button and Esc the cancel button, where it is shown and
    // enabled; whether one took it. The backend calls it.
    bool DialogKey(TDialogKey key, bool inTextField);

    bool SetProperty(std::string_view name, const DefinitionValue& value) override;
    bool SetEvent(std::string_view name, TNotifyEvent handler) override;

protected:
    TForm();

    // Registers a field that a definition object of the same name fills.
    template <typename Control> void Field(const std::string& name, Control*& slot) {
        fields_[name] = [&slot](TControl* control) {
            slot = dynamic_cast<Control*>(control);
            return slot != nullptr;
        };
    }

    // Registers a method that a definition's event can name.
    template <typename Form> void Method(const std::string& name, void (Form::*method)(TObject*)) {
        methods_[name] = [this, method](TObject* sender) {
            (static_cast<Form*>(this)->*method)(sender);
        };
    }

    // Builds the form from the definition `text` stored as `resource`. Its
    // captions are shown in the user's language, looked up in the context of
    // the form's class name (translate.h), and follow each change of it.
    // Throws FormDefinitionError naming the definition and the offending name.
    void Load(std::string_view resource, std::string_view text);

private:
    friend backend::FormPeer& backend::PeerOf(const TForm& form);

    void FocusFirstControl();
    // The end of a modal showing: hides the form and returns its result.
    int EndModal();
    TControl* Create(const std::string& className);
    void ApplyPlacement(); // Left, Top and the client size
    // Moves the window where it first appears: designed, centred on the main
    // form, or beside it.
    void Place();

    std::unique_ptr<backend::FormPeer> peer_;
    std::vector<std::unique_ptr<TControl>> controls_;
    std::map<std::string, std::function<bool(TControl*)>> fields_;
    std::map<std::string, TNotifyEvent> methods_;
    // The definition's captions as written and as shown, to be shown anew
    // in another language.
    struct TranslatedCaption {
        TComponent* component;
        DefinitionValue source;
        std::string shown;
    };
    std::vector<TranslatedCaption> captions_;
    TSubscription languageChanged_;
    FontSpec font_;
    std::string caption_;
    TPosition position_ = poDesigned;
    int left_ = 0;
    int top_ = 0;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    TButton* defaultButton_ = nullptr;
    TButton* cancelButton_ = nullptr;
    int modalResult_ = mrNone;
    bool loading_ = false;
    bool shownBefore_ = false;
    bool placedBeside_ = false;
    bool modal_ = false;
    bool modalLoopRunning_ = false;
};

} // namespace velmora
