/*
 * Builds a form from its text definition, then places, shows and closes it, modally or not. Load
 * applies the form's own properties first, then creates, fills and binds each child, and only
 * afterwards settles fonts and tab order. Every showing goes through ShowAndActivate, which places
 * the form and sets the focus just once. SetModalResult ends a modal showing, by stopping the
 * running loop or by calling EndModal itself, and EndModal gives control back to the form beneath.
 * While loading_ is set, controls put off label sizes and keep change events quiet.
 */
#include "form.h"

#include "application.h"
#include "backend.h"
#include "controls.h"
#include "translate.h"

#include <algorithm>
#include <stdexcept>

namespace velmora {

backend::FormPeer& backend::PeerOf(const TForm& form) {
    return *form.peer_;
}

TForm::TForm() : peer_(backend::MakeFormPeer(*this)) {
    peer_->SetFont(font_);
}

TForm::~TForm() {
    controls_.clear(); // before the window that holds them
}

bool TForm::Visible() const {
    return peer_->Visible();
}

// The window is already hidden when OnHide and then the listeners of Hidden run.
void TForm::Hide() {
    peer_->Hide();
    Fire(OnHide, this);
    Application->Guard([this] { Hidden.Announce(*this); });
}

void TForm::BringToFront() {
    peer_->BringToFront();
}

void TForm::KeepBeside() {
    // The form to stay above is the current modal one if there is one, otherwise the main form.
    // Nothing happens until Place has put this form beside the main one, nor when it would be its
    // own owner.
    TForm* owner = Application->ModalForm() ? Application->ModalForm() : Application->MainForm();
    if (placedBeside_ && owner != nullptr && owner != this) {
        peer_->KeepAbove(*owner);
    }
}

void TForm::ApplyPlacement() {
    peer_->SetPlacement(left_, top_, clientWidth_, clientHeight_);
}

void TForm::Place() {
    const TForm* main = Application->MainForm();
    // The main form has nothing to be placed against, so it takes its designed position, as does
    // any form while there is no main form.
    if (position_ == poDesigned || main == nullptr || main == this) {
        ApplyPlacement();
        return;
    }
    // Both outer frames are the client plus the same decorations.
    const backend::Rect mainFrame = backend::PeerOf(*main).Frame();
    // This form's own frame is worked out from the main form's: with a main client 600 wide in a
    // frame of 616, a client of 300 needs 316.
    const int frameWidth = clientWidth_ + mainFrame.width - main->ClientWidth();
    const int frameHeight = clientHeight_ + mainFrame.height - main->ClientHeight();
    if (position_ == poBesideMainForm) {
        placedBeside_ = true;
        KeepBeside();
        const backend::Rect room = peer_->WorkArea();
        const int right = room.left + room.width;
        const int bottom = room.top + room.height;
        const int mainBottom = mainFrame.top + mainFrame.height;
        // Where it fits outside the main form: beside, below, above, left.
        int x = mainFrame.left + mainFrame.width;
        int y = mainFrame.top;
        // For example, a main frame at 100, 800 wide, puts x at 900; a frame of 316 would end at
        // 1216, past a right edge of 1200. If the main frame ends at 700, a height of 250 fits
        // above a bottom of 1000, so the form goes to 100, 700.
        if (x + frameWidth > right) {
            if (mainBottom + frameHeight <= bottom) {
                x = mainFrame.left;
                y = mainBottom;
            } else if (mainFrame.top - frameHeight >= room.top) {
                x = mainFrame.left;
                y = mainFrame.top - frameHeight;
            } else if (mainFrame.left - frameWidth >= room.left) {
                x = mainFrame.left - frameWidth;
            } else {
                // Nowhere: over the main form's picture at the room's top
                // right, away from where the picture starts and as far as
                // the room goes from the controls under the picture.
                x = right - frameWidth;
                y = room.top;
            }
        }
        // Whole within the room; where it is too small, the title bar stays in.
        x = std::max(std::min(x, right - frameWidth), room.left);
        // The outer max has the last word: a frame 900 high in a room from 0 to 800 gives -100 and
        // then 0, so the top edge stays visible.
        y = std::max(std::min(y, bottom - frameHeight), room.top);
        peer_->MoveFrame(x, y);
        return;
    }
    // A frame 300 wide over a main frame at 100, 800 wide, starts at 350. A frame wider than the
    // main one can come out negative, which the next step raises to 0.
    const int x = (mainFrame.width - frameWidth) / 2 + mainFrame.left;
    const int y = (mainFrame.height - frameHeight) / 2 + mainFrame.top;
    peer_->MoveFrame(std::max(x, 0), std::max(y, 0));
}

void TForm::SetModalResult(int result) {
    // Kept even when the form is not modal; only a modal showing with a result other than mrNone
    // is ended by it.
    modalResult_ = result;
    if (!modal_ || result == mrNone) {
        return;
    }
    if (modalLoopRunning_) {
        peer_->EndModalLoop(); // ShowModal ends the showing once its loop is left
    } else {
        // The form is modal but ShowModal has already returned, because the backend's loop did not
        // wait, so the showing is ended from here.
        EndModal();
    }
}

bool TForm::SetProperty(std::string_view name, const DefinitionValue& value) {
    if (name == "Left" || name == "Top" || name == "ClientWidth" || name == "ClientHeight") {
        const int number = AsInt(value);
        (name == "Left"          ? left_
         : name == "Top"         ? top_
         : name == "ClientWidth" ? clientWidth_
                                 : clientHeight_) = number;
        ApplyPlacement();
    } else if (name == "Caption") {
        caption_ = AsText(value);
        peer_->SetCaption(caption_);
    } else if (name == "Color") {
        peer_->SetColor(ToPixel(AsColor(value)));
    } else if (name == "BorderStyle") {
        if (AsIdentifier(value) != "bsSingle") {
            throw PropertyValueError("only bsSingle is supported");
        }
    } else if (name == "Position") {
        // Only remembered here; Place acts on it at the first showing, when the main form's frame
        // can be measured.
        const std::string position = AsIdentifier(value);
        if (position == "poDesigned") {
            position_ = poDesigned;
        } else if (position == "poMainFormCenter") {
            position_ = poMainFormCenter;
        } else if (position == "poBesideMainForm") {
            position_ = poBesideMainForm;
        } else {
            throw PropertyValueError("unsupported position " + position);
        }
    } else if (name == "PixelsPerInch" || name == "TextHeight") {
        // Design metrics: the embedded font keeps the designed text sizes.
        AsInt(value);
    } else if (font_.SetProperty(name, value)) {
        // This reaches the form's own peer only. Controls copy the form's font when they are made,
        // so those that exist keep theirs.
        peer_->SetFont(font_);
    } else {
        return false;
    }
    return true;
}

bool TForm::SetEvent(std::string_view name, TNotifyEvent handler) {
    if (name != "OnActivate") {
        return false;
    }
    OnActivate = std::move(handler);
    return true;
}

// The form owns the new control through controls_; the pointer returned is borrowed and lasts as
// long as the form keeps it. An unknown class gives null, which Load reports with its line.
TControl* TForm::Create(const std::string& className) {
    std::unique_ptr<TControl> control;
    if (className == "TLabel") {
        control = std::make_unique<TLabel>(*this);
    } else if (className == "TButton") {
        control = std::make_unique<TButton>(*this);
    } else if (className == "TBitBtn") {
        control = std::make_unique<TBitBtn>(*this);
    } else if (className == "TScrollBar") {
        control = std::make_unique<TScrollBar>(*this);
    } else if (className == "TEdit") {
        control = std::make_unique<TEdit>(*this);
    } else if (className == "TImage") {
        control = std::make_unique<TImage>(*this);
    } else {
        return nullptr;
    }
    controls_.push_back(std::move(control));
    return controls_.back().get();
}

namespace {

// A fault in a definition, with the definition and the line it is on.
[[noreturn]] void Fail(std::string_view resource, int line, const std::string& what) {
    throw FormDefinitionError("form definition " + std::string(resource) + ", line " +
                              std::to_string(line) + ": " + what);
}

std::string Owner(const ObjectDefinition& object) {
    return object.name + " (" + object.className + ")";
}

// Applies the properties and events of `object` to `component`; captions are
// shown in the user's language, looked up in the form's `context`, and kept
// in `captions`. Messages are made only for a fault.
template <typename Captions>
void Apply(TComponent& component, const ObjectDefinition& object, std::string_view resource,
           const char* context, const std::map<std::string, TNotifyEvent>& methods,
           Captions& captions) {
    for (const PropertyDefinition& property : object.properties) {
        // Both tests are needed: a name starting with "On" whose value is not an identifier is
        // treated as an ordinary property.
        const bool isEvent = property.name.starts_with("On") &&
                             property.value.kind == DefinitionValue::Kind::Identifier;
        if (isEvent) {
            // A definition names its handler as text, and the form's own table turns that into a
            // function. An unknown name stops the load.
            const auto method = methods.find(property.value.text);
            if (method == methods.end()) {
                Fail(resource, property.line,
                     "unknown method " + property.value.text + " for " + property.name + " of " +
                         Owner(object));
            }
            if (!component.SetEvent(property.name, method->second)) {
                Fail(resource, property.line,
                     "unknown event " + property.name + " of " + Owner(object));
            }
            continue;
        }
        const bool caption =
            property.name == "Caption" && property.value.kind == DefinitionValue::Kind::Text;
        DefinitionValue translated;
        if (caption) {
            // A copy is translated, because the definition's text is the key for later lookups and
            // must stay as it was written.
            translated = property.value;
            translated.text = Translate(context, property.value.text.c_str());
            // The component's address stays good because the form owns its controls on the heap,
            // so growth of controls_ does not move them.
            captions.push_back({&component, property.value, translated.text});
        }
        try {
            if (!component.SetProperty(property.name, caption ? translated : property.value)) {
                Fail(resource, property.line,
                     "unknown property " + property.name + " of " + Owner(object));
            }
        } catch (const PropertyValueError& error) {
            // Adds the place to a bad value's message. The FormDefinitionError that Fail throws
            // inside the try is of another type and passes through unchanged.
            Fail(resource, property.line,
                 "property " + property.name + " of " + Owner(object) + ": " + error.what());
        }
    }
}

} // namespace

void TForm::Load(std::string_view resource, std::string_view text) {
    // The whole text is parsed before anything is touched, so a syntax error leaves the form as it
    // was.
    const ObjectDefinition root = ParseFormDefinition(resource, text);
    if (root.className != ClassName()) {
        Fail(resource, root.line,
             "the form's class is " + std::string(ClassName()) + ", not " + root.className);
    }
    loading_ = true;
    Name = root.name;
    peer_->SetName(Name);
    // The form comes before its children, so that each control copies the form's designed font,
    // not the default one.
    Apply(*this, root, resource, ClassName(), methods_, captions_);
    for (const ObjectDefinition& child : root.children) {
        // A form is one level deep: its controls have no children of their own.
        if (!child.children.empty()) {
            Fail(resource, child.line, child.name + " cannot hold other controls");
        }
        TControl* control = Create(child.className);
        if (control == nullptr) {
            Fail(resource, child.line, "unknown class " + child.className + " of " + child.name);
        }
        control->SetName(child.name);
        Apply(*control, child, resource, ClassName(), methods_, captions_);
        const auto field = fields_.find(child.name);
        if (field == fields_.end()) {
            Fail(resource, child.line, "unknown field " + child.name);
        }
        // Each field is a function that takes the control and answers false when its type does not
        // fit. A child without a field is an error too, so a definition and its form class cannot
        // drift apart unnoticed.
        if (!field->second(control)) {
            Fail(resource, child.line, "field " + child.name + " cannot hold a " + child.className);
        }
    }
    // Must be cleared before the Loaded calls, since labels refuse to measure themselves while the
    // form is loading.
    loading_ = false;
    for (const auto& control : controls_) {
        control->Loaded();
    }
    // Tab order: the controls that have one, chained in its order.
    std::vector<TControl*> tabbed;
    for (const auto& control : controls_) {
        if (control->TabOrder() >= 0) {
            tabbed.push_back(control.get());
        } else {
            // Undoes the focus that a button, scroll bar or text field gave itself in its
            // constructor, as with TabStop = False.
            control->SetFocusable(false);
        }
    }
    // Stable, so controls with equal orders keep the definition's sequence: A 2, B 0, C 2 gives B,
    // A, C.
    std::stable_sort(tabbed.begin(), tabbed.end(),
                     [](TControl* a, TControl* b) { return a->TabOrder() < b->TabOrder(); });
    peer_->SetTabOrder(tabbed);
    // Only a caption whose translation differs is set anew, so that one the
    // form's code has since set itself ("Label1", a count) is left as it is.
    languageChanged_ = CaptionLanguageChanged().Subscribe([this] {
        for (TranslatedCaption& caption : captions_) {
            DefinitionValue shown = caption.source;
            // Looked up from the definition's own text, not from the last translation, so any
            // number of language changes starts from the same key.
            shown.text = Translate(ClassName(), caption.source.text.c_str());
            if (shown.text != caption.shown) {
                caption.component->SetProperty("Caption", shown);
                caption.shown = shown.text;
            }
        }
    });
}

void TForm::FocusFirstControl() {
    TControl* first = nullptr;
    for (const auto& control : controls_) {
        // The strict comparison keeps the earliest of equal orders, so the first focus agrees with
        // the head of the tab chain.
        if (control->TabOrder() >= 0 &&
            (first == nullptr || control->TabOrder() < first->TabOrder())) {
            first = control.get();
        }
    }
    if (first != nullptr) {
        first->SetFocus();
    }
}

void TForm::ShowAndActivate() {
    // Later showings skip this, so a form comes back where the user left it.
    if (!shownBefore_) {
        Place();
    }
    peer_->Show();
    BringToFront();
    if (!shownBefore_) {
        FocusFirstControl();
        shownBefore_ = true;
    }
    // Runs at every showing, after the window is up and the first focus is set, so a handler may
    // move the focus elsewhere.
    Fire(OnActivate, this);
    Application->Guard([this] { Activated.Announce(*this); });
}

int TForm::ShowModal() {
    if (Modal() || Visible()) {
        throw std::logic_error("Cannot make a visible window modal");
    }
    Application->EnterModal(this);
    peer_->SetModality(true);
    ShowAndActivate();
    // Clears the result of an earlier showing, so that EndModal can tell a chosen result from
    // none.
    modalResult_ = mrNone;
    modal_ = true;
    // When the application is already ending, no loop is started and EndModal turns the missing
    // result into mrCancel.
    if (!Application->Terminated()) {
        modalLoopRunning_ = true;
        const bool ended = peer_->RunModalLoop();
        modalLoopRunning_ = false;
        // The backend did not wait, so the form is still open. mrNone tells the caller that no
        // answer exists yet; a later SetModalResult finishes the showing.
        if (!ended) {
            return mrNone;
        }
    }
    return EndModal();
}

int TForm::EndModal() {
    // Leaving comes first, so that ModalForm() below finds the outer showing and not this one.
    Application->LeaveModal(this);
    // Cleared before Hide, so a SetModalResult from an OnHide handler does not enter EndModal a
    // second time.
    modal_ = false;
    if (modalResult_ == mrNone) { // the application is terminating
        modalResult_ = mrCancel;
    }
    Hide();
    peer_->SetModality(false);
    // A showing within another hands the keyboard back to the outer one,
    // which blocks the rest again.
    if (TForm* outer = Application->ModalForm()) {
        outer->peer_->SetModality(true);
        outer->BringToFront();
    } else if (TForm* main = Application->MainForm(); main != nullptr && main != this) {
        main->BringToFront();
    }
    return modalResult_;
}

void TForm::Close() {
    // Asked first, so closing a modal form counts as Cancel. Otherwise closing the main form ends
    // the application, and any other form is only hidden and can be shown again.
    if (Modal()) {
        SetModalResult(mrCancel);
    } else if (Application->MainForm() == this) {
        Application->Terminate();
    } else {
        Hide();
    }
}

// The form keeps a plain pointer to a button it already owns; a second call for the same key
// replaces the first.
void TForm::SetDialogButton(TDialogKey key, TButton* button) {
    (key == TDialogKey::Enter ? defaultButton_ : cancelButton_) = button;
}

bool TForm::DialogKey(TDialogKey key, bool inTextField) {
    TButton* button = key == TDialogKey::Enter ? defaultButton_ : cancelButton_;
    // False means the key was not used here. A hidden or disabled button does not take its key,
    // and Enter counts only from a text field, while Esc works from anywhere.
    if (button == nullptr || !button->Visible() || !button->Enabled() ||
        (key == TDialogKey::Enter && !inTextField)) {
        return false;
    }
    button->Click();
    return true;
}

} // namespace velmora
