#include "menu.h"

#include "application.h"

#include <utility>

namespace velmora {

int TPopupMenu::Add(TMenuItem item) {
    items_.push_back(std::move(item));
    const int index = Count() - 1;
    ApplyAdded(index);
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
    ApplyItem(index);
    if (!checked || item.RadioGroup == 0) {
        return;
    }
    for (int other = 0; other < Count(); ++other) {
        TMenuItem& sibling = items_[static_cast<std::size_t>(other)];
        if (other != index && sibling.RadioGroup == item.RadioGroup && sibling.Checked) {
            sibling.Checked = false;
            ApplyItem(other);
        }
    }
}

void TPopupMenu::Click(int index) {
    const TMenuItem& item = Item(index);
    if (item.Separator) {
        return;
    }
    if (item.RadioGroup != 0) {
        SetChecked(index, true);
    } else if (item.Checkable) {
        SetChecked(index, !item.Checked);
    }
    Fire(Item(index).OnClick, this);
}

} // namespace velmora
