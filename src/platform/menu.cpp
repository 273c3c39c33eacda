/*
 * Matches key presses against shortcut texts and keeps a menu's items in step with the peer that
 * shows them. Changes go into items_ first and are then reported to the peer by index, so the peer
 * can read the new state back through Item. Choosing an item ends in Click, which updates the
 * check marks through SetChecked before the item's handler runs. A change of language rewrites the
 * translated captions by the same route.
 */
#include "menu.h"

#include "application.h"
#include "backend.h"
#include "translate.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace velmora {
namespace {

bool SameName(std::string_view a, std::string_view b) {
    // The four-iterator std::equal also compares lengths, so "F1" does not match "F11". The
    // characters are taken as unsigned because std::tolower is undefined for negative values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

} // namespace

bool IsShortcut(std::string_view shortCut, const TKeyPress& press) {
    TKeyPress wanted;
    // Each part but the last is a modifier; a last part "+" is the plus key.
    while (true) {
        // Searching from position 1 lets a leading "+" stand as the key: "Ctrl++" gives the
        // modifier "Ctrl" and leaves "+", in which no further separator is found.
        const std::size_t plus = shortCut.find('+', 1);
        if (plus == std::string_view::npos) {
            break;
        }
        const std::string_view modifier = shortCut.substr(0, plus);
        if (SameName(modifier, "Ctrl")) {
            wanted.ctrl = true;
        } else if (SameName(modifier, "Shift")) {
            wanted.shift = true;
        } else if (SameName(modifier, "Alt")) {
            wanted.alt = true;
        } else if (SameName(modifier, "Meta")) {
            wanted.meta = true;
        } else {
            // An unknown modifier makes the whole shortcut match nothing.
            return false;
        }
        shortCut.remove_prefix(plus + 1);
    }
    return !shortCut.empty() && SameName(shortCut, press.key) && wanted.ctrl == press.ctrl &&
           wanted.shift == press.shift && wanted.alt == press.alt && wanted.meta == press.meta;
}

bool OpensMenu(const TKeyPress& press) {
    return std::any_of(kMenuKeys.begin(), kMenuKeys.end(),
                       [&](std::string_view keys) { return IsShortcut(keys, press); });
}

bool TextFieldTakes(const TKeyPress& press) {
    // Ctrl+Shift+Z needs its own entry, since IsShortcut compares modifiers exactly and "Ctrl+Z"
    // does not cover it.
    static constexpr std::string_view kEditing[] = {"Ctrl+C", "Ctrl+Ins",  "Ctrl+X", "Shift+Del",
                                                    "Ctrl+V", "Shift+Ins", "Ctrl+Z", "Ctrl+Shift+Z",
                                                    "Ctrl+Y", "Ctrl+A"};
    return std::any_of(std::begin(kEditing), std::end(kEditing),
                       [&](std::string_view keys) { return IsShortcut(keys, press); });
}

TPopupMenu::TPopupMenu(TControl& control) : control_(control), peer_(backend::MakeMenuPeer(*this)) {
    languageChanged_ = CaptionLanguageChanged().Subscribe([this] {
        for (int index = 0; index < Count(); ++index) {
            TMenuItem& item = items_[static_cast<std::size_t>(index)];
            // Items without a source text keep the caption they were given.
            if (item.Text.source != nullptr) {
                item.Caption = Translated(item.Text);
                peer_->ItemChanged(index);
            }
        }
    });
}

// Defined here because menu.h only declares MenuPeer, and unique_ptr needs the complete type to
// delete it.
TPopupMenu::~TPopupMenu() = default;

void TPopupMenu::Popup() {
    Fire(OnPopup, this);
    peer_->Show();
}

int TPopupMenu::ShortcutItem(const TKeyPress& press, bool inTextField) const {
    if (inTextField && TextFieldTakes(press)) {
        return -1;
    }
    // Where two items share a shortcut, the one added first wins.
    for (int index = 0; index < Count(); ++index) {
        const TMenuItem& item = Item(index);
        if (!item.Separator && !item.ShortCut.empty() && IsShortcut(item.ShortCut, press)) {
            return index;
        }
    }
    return -1;
}

int TPopupMenu::Add(TMenuItem item) {
    if (item.Text.source != nullptr) {
        item.Caption = Translated(item.Text);
    }
    items_.push_back(std::move(item));
    const int index = Count() - 1;
    peer_->ItemAdded(index);
    return index;
}

int TPopupMenu::AddSeparator(TShownText heading) {
    TMenuItem separator;
    separator.Separator = true;
    separator.Text = heading;
    return Add(std::move(separator));
}

void TPopupMenu::SetChecked(int index, bool checked) {
    TMenuItem& item = items_.at(static_cast<std::size_t>(index));
    // Setting the state an item already has tells the peer nothing and leaves its group alone.
    if (item.Checked == checked) {
        return;
    }
    item.Checked = checked;
    peer_->ItemChanged(index);
    if (!checked || item.RadioGroup == 0) {
        return;
    }
    // With items 0 and 2 in group 1 and 0 checked, checking 2 reports 2, then unchecks and reports
    // 0. Unchecking an item directly returns earlier, so a group can be left with none checked.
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
    // A non-zero group takes precedence over Checkable: choosing a checked radio item again leaves
    // it checked, and OnClick still runs.
    if (item.RadioGroup != 0) {
        SetChecked(index, true);
    } else if (item.Checkable) {
        SetChecked(index, !item.Checked);
    }
    Fire(Item(index).OnClick, this);
}

} // namespace velmora
