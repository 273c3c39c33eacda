// A menu's item found by its caption as a user reads it.
#pragma once

#include <menu.h>
#include <stdexcept>
#include <string>

namespace velmora::testing {

// The index of the first item of `menu` whose caption, without its access
// key mark, starts with `caption`. Throws std::invalid_argument where there
// is none, which fails the test that asked.
inline int ItemIndex(const TPopupMenu& menu, const std::string& caption) {
    for (int k = 0; k < menu.Count(); ++k) {
        std::string shown = menu.Item(k).Caption;
        std::erase(shown, '&');
        if (shown.starts_with(caption)) {
            return k;
        }
    }
    throw std::invalid_argument("no menu item " + caption);
}

} // namespace velmora::testing
