#include "menu.h"

#include "application.h"
#include "backend.h"

#include <utility>

namespace velmora {

TPopupMenu::TPopupMenu(TControl& control)
    : control_(control), peer_(backend::MakeMenuPeer(*this)) {}

TPopupMenu::~TPopupMenu() = default;

void TPopupMenu::Popup() {
    Fire(OnPopup, this);
    peer_->Show();
}

int TPopupMenu::Add(TMenuItem item) {
    items_.push_back(std::move(item));
    const int index = Count() - 1;
    peer_->ItemAdded(index);
    return index;
}

int TPopupMenu::AddSeparator() {
    TMenuItem separator;
    separator.Separator = true;
    return Add(std::move(separator));
}

void TPopupMenu::SetChecked(int index, bool checked) {
    TMenuItem& item = items_.at(static_cast<std::size_t>(index));
    if (item.Checked == checked) {
        return;
    }
    item.Checked = checked;
    peer_->ItemChanged(index);
    if (!checked || item.RadioGroup == 0) {
        return;
    }
    for (int other = 0; other < Count(); ++other) {
        TMenuItem& sibling = items_[static_cast<std::size_t>(other)];
        if (other != index && sibling.RadioGroup == item.RadioGroup && sibling.Checked) {
            sibling.Checked = false;
            peer_->ItemChanged(other);
        }
    }
}

void TPopupMenu::SetEnabled(int index, bool enabled, const std::string& description) {
    TMenuItem& item = items_.at(static_cast<std::size_t>(index));
    if (item.Enabled == enabled && item.Description == description) {
        return;
    }
    item.Enabled = enabled;
    item.Description = description;
    peer_->ItemChanged(index);
}

void TPopupMenu::Click(int index) {
    const TMenuItem& item = Item(index);
    if (item.Separator || !item.Enabled) {
        return;
    }
    if (OnChoose) {
        Application->Guard([&] { OnChoose(index); });
    }
    if (item.RadioGroup != 0) {
        SetChecked(index, true);
    } else if (item.Checkable) {
        SetChecked(index, !item.Checked);
    }
    Fire(Item(index).OnClick, this);
}

} // namespace velmora
