// Opens the companion window from the picture menu of the window that shows
// `graph` (the main window's by default), as a user does.
#pragma once

#include "app_fixture.h"

#include <string>

namespace velmora::testing {

inline void OpenCompanion(TGraphKind graph = gkFromRest) {
    TPopupMenu& menu = Extras->PictureMenuOf(graph).Menu();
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
