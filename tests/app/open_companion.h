// Opens the companion window from the main window's picture menu, as a user
// does.
#pragma once

#include "app_fixture.h"

#include <string>

namespace velmora::testing {

inline void OpenCompanion() {
    TPopupMenu& menu = Extras->PictureMenuOf(gkFromRest).Menu();
    for (int k = 0; k < menu.Count(); ++k) {
        std::string shown = menu.Item(k).Caption;
        std::erase(shown, '&');
        if (shown.starts_with("Čísla a graf dráhy")) {
            menu.Click(k);
            return;
        }
    }
    qFatal("no menu item for the companion");
}

} // namespace velmora::testing
