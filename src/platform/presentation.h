// The presentation view: one picture alone on the whole screen, for a class
// to see from the back of the room. The picture fills the screen with its
// proportions, drawn for the screen's pixels from its shapes; a line under
// it says what it shows. The keys pressed meanwhile (a presenter's remote
// sends arrows and page keys) go to the one who showed it; a tap, a click
// and the wheel come to it as the arrow keys.
//
// The view's rules (its layout, what makes a tap; the wheel's are in wheel.h)
// live here; a backend paints what Arrange gives and reports raw input.
#pragma once

#include "wheel.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

class TImage;

// The keys the view takes, whatever the system calls them.
enum class TPresentationKey {
    Right,
    Left,
    PageDown,
    PageUp,
    Plus,
    Minus,
    Enter,
    F,
    Escape,
    F11,
    Play // P or Space: the steps played, paused or played on
};

// Which key is which, by the portable names of shortcuts (menu.h): the
// backends match the keys pressed against this table, and the program's list
// of keys reads it.
struct TPresentationKeyRow {
    std::string_view name;
    TPresentationKey key;
};
inline constexpr std::array<TPresentationKeyRow, 13> kPresentationKeys{{
    {"Right", TPresentationKey::Right},
    {"+", TPresentationKey::Plus},
    {"PgDown", TPresentationKey::PageDown},
    {"Left", TPresentationKey::Left},
    {"-", TPresentationKey::Minus},
    {"PgUp", TPresentationKey::PageUp},
    {"F", TPresentationKey::F},
    {"Enter", TPresentationKey::Enter},
    {"Return", TPresentationKey::Enter},
    {"P", TPresentationKey::Play},
    {"Space", TPresentationKey::Play},
    {"Esc", TPresentationKey::Escape},
    {"F11", TPresentationKey::F11},
}};

// The view's key of that portable name, without regard to case; none for a
// key the view does not take.
std::optional<TPresentationKey> PresentationKeyNamed(std::string_view name);

// Where the view's parts go on a screen.
struct TPresentationLayout {
    struct Box {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        bool operator==(const Box&) const = default;
    };
    Box picture;                // device pixels: the picture, drawn at `scale`
    double scale = 1;           // device pixels per picture pixel
    Box caption;                // the caption's band, in the screen's own pixels
    int captionFontPixels = 12; // the caption's text height, likewise
    Box leave;                  // the round leave button for a finger, likewise
    Box play;                   // the round play and pause button for a finger, likewise
};

// The layout on a screen `width` x `height` of its own pixels, with `ratio`
// device pixels to each, for a picture `pictureWidth` x `pictureHeight`:
// the caption takes a band at the foot and the picture fills the rest with
// its proportions, centred. On a screen taller than wide the band follows
// a picture that leaves room, and the two are centred together.
TPresentationLayout ArrangePresentation(int width, int height, double ratio, int pictureWidth,
                                        int pictureHeight);

// The play button's sign, and its name for a screen reader: pause while
// the steps are played, play while they are not.
struct TPlayButton {
    std::string sign;
    std::string name;
};
TPlayButton PlayButtonFor(bool playing);

// A tap: one pointer down and up again without moving far. A second
// pointer, a move too far or a cancel makes it no tap.
class TTapTracker {
public:
    static constexpr double kSlop = 10; // pixels a tap may move and still be one

    void Down(int pointer, double x, double y);
    void Move(int pointer, double x, double y);
    // The x of the tap that this ends, if it is one.
    std::optional<double> Up(int pointer, double x, double y);
    void Cancel() { down_.reset(); }

private:
    struct Press {
        int pointer;
        double x;
        double y;
    };
    bool Near(double x, double y) const;

    std::optional<Press> down_;
    bool spoilt_ = false; // a second pointer came while this one was down
};

class TPresentation {
public:
    using TKeyEvent = std::function<void(TPresentationKey key)>;

    // Shows `image`'s picture with `caption` under it, in place of any shown
    // before; keys go to `onKey`. The image must outlive the view.
    static void Show(TImage& image, const std::string& caption, TKeyEvent onKey);
    // The picture or its caption changed.
    static void Update(const std::string& caption);
    // Leaves the view; the windows are as they were.
    static void Close();
    // Whether the steps are being played, for the play button; it lasts
    // from one showing to the next.
    static void SetPlaying(bool playing);
    static bool Playing();
    static bool Shown();
    // The image shown; null when none is.
    static TImage* Image();

    // ArrangePresentation for the picture shown.
    static TPresentationLayout Arrange(int width, int height, double ratio);

    // From the backends, in the screen's own pixels: a key pressed in the
    // view; a pointer (a finger, a pen, a mouse's left button) down, moved,
    // up and cancelled on a view `width` wide; the wheel turned by `delta`
    // (see TWheelGatherer), towards the user positive; and the view closed by the
    // system's own way out (leaving the browser's full screen, say). An
    // exception from what they set off is shown, not let through.
    static void KeyPressed(TPresentationKey key);
    static void PointerDown(int pointer, double x, double y);
    static void PointerMove(int pointer, double x, double y);
    static void PointerUp(int pointer, double x, double y, int width);
    static void PointerCancel();
    static void WheelTurned(double delta, TWheelUnit unit);
    static void Closed();
};

} // namespace velmora
