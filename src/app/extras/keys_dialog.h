// The program's keys and a few lines of help, in one dialog: "Klávesy" in
// either picture's menu, or F1, opens it. The keys are read from the tables
// the key handling itself reads (the menu's keys and its items' shortcuts,
// the scroll bar's and the presentation view's keys), so the list says what
// the keys do; the help says what the program shows and, from the table of
// the kinds of sum, what each kind means.
#pragma once

#include <controls.h>
#include <form.h>
#include <menu.h>
#include <string>

namespace velmora {

class TKeysDialog : public TForm {
public:
    TKeysDialog();
    const char* ClassName() const override { return "TKeysDialog"; }

    TLabel* KeysTitle = nullptr;
    TLabel* KeysList = nullptr;
    TLabel* HelpTitle = nullptr;
    TLabel* HelpText = nullptr;
    TButton* CloseButton = nullptr;

    // Lists the keys with those of `menu`, the picture's menu it was opened
    // from, and shows the dialog over the window in use until closed (the
    // button, Esc).
    void ShowFor(const TPopupMenu& menu);
};

// The list of keys, a group a paragraph, in the user's language.
std::string KeysListText(const TPopupMenu& menu);
// The help's lines: what the program shows and what each kind of sum means.
std::string HelpLinesText();

} // namespace velmora
