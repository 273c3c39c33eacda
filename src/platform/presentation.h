// The presentation view: one picture alone on the whole screen, for a class
// to see from the back of the room. The picture fills the screen with its
// proportions, drawn for the screen's pixels from its shapes; a line under
// it says what it shows. The keys pressed meanwhile (a presenter's remote
// sends arrows and page keys) go to the one who showed it.
#pragma once

#include <functional>
#include <string>

namespace velmora {

class TImage;

class TPresentation {
public:
    // A key by its DOM name: "ArrowRight", "PageDown", "+", "f", "Enter",
    // "Escape", "F11", ...
    using TKeyEvent = std::function<void(const std::string& key)>;

    // Shows `image`'s picture with `caption` under it, in place of any shown
    // before; keys go to `onKey`. The image must outlive the view.
    static void Show(TImage& image, const std::string& caption, TKeyEvent onKey);
    // The picture or its caption changed.
    static void Update(const std::string& caption);
    // Leaves the view; the windows are as they were.
    static void Close();
    static bool Shown();
    // The image shown; null when none is.
    static TImage* Image();

    // From the backends: a key pressed in the view, and the view closed by
    // the system's own way out (leaving the browser's full screen, say).
    static void KeyPressed(const std::string& key);
    static void Closed();
};

} // namespace velmora
