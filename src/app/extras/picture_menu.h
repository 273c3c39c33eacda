// The context menu of a window's picture: the kind of sum, the companion
// window, playing the steps, the sound, the colours, and copying, saving and
// printing the picture (and, in a browser, copying a link to it), the list of
// keys with the help, and the language the program speaks.
#pragma once

#include "graph.h"
#include "picture_sound.h"
#include "picture_window.h"
#include "task_panel.h"

#include <functional>
#include <menu.h>
#include <picture_state.h>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

class PictureMenu {
public:
    // The menu of `window`'s picture, which must outlive it; `present` shows
    // or leaves the picture's presentation view; `play` plays the steps, or
    // pauses or resumes them; `sound` is the pictures' sound, which the menu
    // turns on and off; `colors` chooses the colour profile of every picture;
    // `keys` lists the program's keys and its help; `task` is the task panel,
    // which its item starts and which keeps the items to itself while a
    // locked task runs.
    PictureMenu(PictureWindow& window, std::function<void()> present, std::function<void()> play,
                PictureSound& sound, std::function<void(TColorProfile)> colors,
                std::function<void()> keys, TaskPanel& task);
    PictureMenu(const PictureMenu&) = delete;
    PictureMenu& operator=(const PictureMenu&) = delete;

    TPopupMenu& Menu() { return menu_; }
    // What the window shows, for a link to it.
    PictureState Shown() const;
    // The index of the item that plays the steps.
    int PlayItem() const { return playItem_; }
    // The picture as it stands, as an SVG document.
    std::string Svg() const;
    // The line printed over the picture: window, steps and kind.
    std::string Caption() const;
    // A file name for the picture: velmora-12.png, or velmora-v1-12.png for
    // the second window.
    std::string SuggestedName() const;

private:
    void ChooseSum(TSumKind kind);
    void ToggleCompanion();
    void Copy();
    void Save();
    void Print();
    void AddLanguages();
    void CheckLanguage(); // the language shown now
    // Enables the items a task leaves free: none but its own while it is
    // locked, no sum while an open question fixes it.
    void ApplyTask();

    PictureWindow& window_;
    TPopupMenu menu_;
    int companionItem_ = -1;
    static constexpr int kSumItems = int(kSumKinds.size()); // the first items, in the table's order
    int playItem_ = -1;
    int soundItem_ = -1;
    std::vector<std::pair<int, std::string>> languageItems_; // each item's language
    int colorItems_ = -1; // the first of the profiles' items, in kColorProfiles' order
    int copyItem_ = -1;
    int taskItem_ = -1;
    std::string soundUnavailable_; // asked as the menu opens
    TaskPanel& task_;
    TSubscription taskChanged_;
    TSubscription language_; // the picture's hint follows the language shown
};

// The kind of sum in words, for the menu and the printed caption.
std::string SumWords(TSumKind kind);

} // namespace velmora
