// TPopupMenu: a context menu of a control. A right click on the control, the
// Menu key or Shift+F10 anywhere in its window opens it; an item's shortcut
// works in that window while the menu is closed, too.
//
// Which keys those are is decided here: the desktop gives the shortcuts to
// Qt, which matches them itself, and the page reports each key it is given
// (TKeyPress) to be matched the same way.
#pragma once

#include "announcement.h"
#include "component.h"

#include <array>
#include <functional>
#include <memory>
#include <shown_text.h>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// A key pressed, named as a shortcut's portable text names it ("C", "F10",
// "Menu", "PgDown"), with the modifiers held.
struct TKeyPress {
    std::string key;
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    bool meta = false;
};

// The shortcuts that open a control's menu from anywhere in its window.
inline constexpr std::array<std::string_view, 2> kMenuKeys{"Menu", "Shift+F10"};

// Whether `press` is `shortCut`, given in portable text ("Ctrl+Shift+S",
// "F11"), as Qt matches a key sequence of one key: the modifiers exactly, the
// names without regard to case.
bool IsShortcut(std::string_view shortCut, const TKeyPress& press);

// Whether `press` opens a menu (kMenuKeys).
bool OpensMenu(const TKeyPress& press);

// Whether a text field with the focus takes `press` for its own editing
// (copying, pasting, undoing, selecting all) before any shortcut can.
bool TextFieldTakes(const TKeyPress& press);

class TControl;
namespace backend {
class MenuPeer;
}

struct TMenuItem {
    std::string Caption; // "&" marks the access key, as on buttons
    // Where it is a text, the caption is this text in the user's language,
    // and follows each change of the language (translate.h). A separator's
    // caption, if any, heads the items after it.
    TShownText Text;
    std::string ShortCut; // portable form, "Ctrl+C"; empty for none
    // Items of the same non-zero group are exclusive choices; a checked item
    // of group 0 is a plain on/off item.
    int RadioGroup = 0;
    bool Checkable = false;
    bool Checked = false;
    bool Separator = false;
    // A disabled item is shown but cannot be chosen; its description says
    // why, for a screen reader and as a tip.
    bool Enabled = true;
    std::string Description;
    TNotifyEvent OnClick;
};

class TPopupMenu : public TObject {
public:
    // The menu of `control`, empty until items are added.
    explicit TPopupMenu(TControl& control);
    ~TPopupMenu() override;
    TPopupMenu(const TPopupMenu&) = delete;
    TPopupMenu& operator=(const TPopupMenu&) = delete;

    // Runs as the menu is about to open, so that checks can be brought up to
    // date.
    TNotifyEvent OnPopup;
    // Runs as the user chooses an item that can be chosen, before it acts.
    std::function<void(int index)> OnChoose;

    // Appends an item; returns its index.
    int Add(TMenuItem item);
    // A separator; with a heading, its text in the user's language.
    int AddSeparator(TShownText heading = {});
    const TMenuItem& Item(int index) const { return items_.at(static_cast<std::size_t>(index)); }
    int Count() const { return static_cast<int>(items_.size()); }

    // Checks an item; checking one of a radio group unchecks the others.
    void SetChecked(int index, bool checked);
    // Makes an item one that can be chosen, or one that cannot, saying why.
    void SetEnabled(int index, bool enabled, const std::string& description);

    // What choosing an item does: a radio item becomes the checked one of
    // its group, an on/off item flips, then OnClick runs.
    void Click(int index);

    // Opens the menu at its control, as the Menu key does.
    void Popup();

    // The item whose shortcut `press` is, pressed in the menu's window with
    // the focus `inTextField` or not; -1 for none. A disabled item is found
    // too: its shortcut is still its own, though it does nothing.
    int ShortcutItem(const TKeyPress& press, bool inTextField) const;

    TControl& Control() const { return control_; }

private:
    TControl& control_;
    std::vector<TMenuItem> items_;
    std::unique_ptr<backend::MenuPeer> peer_;
    TSubscription languageChanged_;
};

} // namespace velmora
