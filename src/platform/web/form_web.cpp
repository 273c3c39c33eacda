// Forms in a browser: a window element per form; a modal showing waits on
// the page (the program's stack is kept meanwhile) until its result is set.
#include "application.h"
#include "bridge.h"
#include "controls.h"
#include "web_native.h"

#include <text.h>

namespace velmora {

TForm::TForm() : native_(std::make_unique<Native>()) {
    native_->id = web::Register(this);
    page::CreateForm(native_->id);
    ApplyFont();
}

TForm::~TForm() {
    controls_.clear();
}

bool TForm::Visible() const {
    return native_->visible;
}

void TForm::ApplyName() {
    page::FormName(native_->id, Name.c_str());
}

void TForm::ApplyFont() {
    page::FormFont(native_->id, EmbeddedFace().EmPixels(font_.Height), font_.Bold,
                   web::ToRgb(font_.Color));
}

void TForm::ApplyPlacement() {
    page::FormPlacement(native_->id, left_, top_, clientWidth_, clientHeight_);
}

void TForm::ApplyCaption() {
    page::FormCaption(native_->id, caption_.c_str());
}

void TForm::ApplyColor(TColor color) {
    page::FormColor(native_->id, web::ToRgb(color));
}

void TForm::ApplyTabOrder(const std::vector<TControl*>& tabbed) {
    std::vector<int> ids;
    for (const TControl* control : tabbed) {
        ids.push_back(control->GetNative().id);
    }
    page::TabOrder(native_->id, ids.data(), static_cast<int>(ids.size()));
}

void TForm::Place() {
    const TForm* main = Application->MainForm();
    if (position_ == poDesigned || main == nullptr || main == this) {
        ApplyPlacement();
    } else if (position_ == poBesideMainForm) {
        page::PlaceBeside(native_->id, main->GetNative().id);
    } else {
        page::CenterOn(native_->id, main->GetNative().id);
    }
}

void TForm::ShowWindow() {
    native_->visible = true;
    page::ShowForm(native_->id);
}

void TForm::BringToFront() {
    page::BringToFront(native_->id);
}

void TForm::Hide() {
    native_->visible = false;
    page::HideForm(native_->id);
}

void TForm::SetModality(bool modal) {
    page::Modality(native_->id, modal);
}

void TForm::RunModalLoop() {
    page::WaitModal(native_->id);
}

void TForm::EndModalLoop() {
    page::EndModal(native_->id);
}

} // namespace velmora
