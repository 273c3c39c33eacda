// What a backend provides: everything the form framework asks of a toolkit,
// in one place. Each backend (qt/, web/, null/) defines every function
// declared here and nothing else of the API: the peers and capabilities are
// abstract classes, so a backend's class that lacks one of their functions
// cannot be made, and its Make function fails to compile naming what is
// missing. A peer stands behind one API object; it only applies what it is told
// (names, rectangles, fonts, texts, pixels) and reports the user's input back
// through the API's public calls (TButton::Click, TScrollBar::SetPosition,
// TEdit::SetText, TForm::Close, TPopupMenu::Click). All shared behaviour
// (lifetime, placement, the scroll bar's keys, colours, modal showing) lives
// in the API's own sources.
#pragma once

#include "component.h"

#include <formatted_text.h>
#include <functional>
#include <memory>
#include <optional>
#include <raster.h>
#include <sound.h>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

class TApplication;
class TButton;
class TControl;
class TEdit;
class TForm;
class TImage;
class TLabel;
class TPopupMenu;
class TScrollBar;
class TTimer;
struct Pictogram;

namespace backend {

// A rectangle in screen (or page) pixels.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

class ApplicationPeer {
public:
    virtual ~ApplicationPeer() = default;
    // The first command-line argument that neither the program nor the
    // toolkit takes; asks nothing of the display.
    virtual std::optional<std::string> UnexpectedArgument(int argc, char** argv) const = 0;
    // Starts the toolkit: a display, the embedded fonts, the icon and the
    // user's language. Called once, with the arguments the program was
    // started with, which must outlive the toolkit. Throws StartupError.
    virtual void Initialize(int& argc, char** argv) = 0;
    virtual void SetApplicationId(const std::string& id) = 0;
    // Called once the toolkit is started, with a title that is not empty.
    virtual void SetTitle(const std::string& title) = 0;
    // Runs `started` once the main form is shown, before any input is
    // handled (on a page, once the browser has painted the main window's
    // first picture), then handles events until PostQuit and returns. On a
    // page it never returns: the browser's loop takes over for good and the
    // program's stack stays as it is.
    virtual void RunEventLoop(std::function<void()> started) = 0;
    // Ends the event loop once the current event is done.
    virtual void PostQuit() = 0;
    virtual void ShowMessageBox(const std::string& title, const std::string& message) = 0;
    // Whether the user asks for as little motion on the screen as can be.
    virtual bool PrefersReducedMotion() const = 0;
    // The colour profile the pictures are drawn in, by its word (default,
    // contrast, dark), for a page's own controls to follow; a desktop's
    // windows keep the desktop's theme.
    virtual void SetChromeColors(const std::string& word) = 0;
};

class FormPeer {
public:
    virtual ~FormPeer() = default;
    virtual bool Visible() const = 0;
    virtual void SetName(const std::string& name) = 0;
    virtual void SetFont(const FontSpec& font) = 0;
    // The designed place of the window and the size of its client area.
    virtual void SetPlacement(int left, int top, int clientWidth, int clientHeight) = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void SetColor(Pixel color) = 0;
    virtual void SetTabOrder(const std::vector<TControl*>& tabbed) = 0;
    // The outer frame of the shown window, decorations included, and the
    // area that windows may take (the screen's, or the page's).
    virtual Rect Frame() const = 0;
    virtual Rect WorkArea() const = 0;
    // Moves the outer frame's top-left corner.
    virtual void MoveFrame(int left, int top) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Raises the window and gives it the keyboard.
    virtual void BringToFront() = 0;
    // From now on the window stays above `owner`'s, which it may cover (a
    // window beside the main one on a screen with no room beside it).
    virtual void KeepAbove(const TForm& owner) = 0;
    // Whether input reaches this window only.
    virtual void SetModality(bool modal) = 0;
    // Handles events until EndModalLoop and returns true; or, where the
    // program's stack cannot wait (a browser's loop is the page's), returns
    // false at once and the API ends the showing itself, without
    // EndModalLoop, when its result is set.
    virtual bool RunModalLoop() = 0;
    virtual void EndModalLoop() = 0;
};

// What every control's peer does, whatever its kind.
class ControlPeer {
public:
    virtual ~ControlPeer() = default;
    virtual void SetName(const std::string& name) = 0;
    virtual void SetGeometry(int left, int top, int width, int height) = 0;
    virtual void SetFont(const FontSpec& font) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void SetFocus() = 0;
    virtual void SetFocusable(bool focusable) = 0;
    // What a screen reader announces; nothing a sighted user sees changes.
    virtual void SetAccessibleName(const std::string& name) = 0;
    virtual void SetAccessibleDescription(const std::string& description) = 0;
    // A short help shown as the control's tip where the pointer rests on it,
    // and said after its description; empty for none.
    virtual void SetHint(const std::string& hint) = 0;
};

// Each kind of control adds what only it shows.
class LabelPeer : public ControlPeer {
public:
    // The caption; it replaces a formatted text.
    virtual void SetText(const std::string& text) = 0;
    // A formatted caption and the words a screen reader says for it.
    virtual void SetFormattedText(const TFormattedText& text, const std::string& spoken) = 0;
    // The caption's width and height in the label's font.
    virtual std::pair<int, int> TextExtent() const = 0;
    // Whether the caption breaks at spaces to the label's width.
    virtual void SetWordWrap(bool wrap) = 0;
};

class ButtonPeer : public ControlPeer {
public:
    virtual void SetText(const std::string& text) = 0;
    // The glyphs left of the caption, normal and disabled; null for none.
    virtual void SetGlyph(const Pictogram* normal, const Pictogram* disabled) = 0;
};

class ScrollBarPeer : public ControlPeer {
public:
    virtual void SetRange(int min, int max, int position, int smallChange, int largeChange) = 0;
};

class EditPeer : public ControlPeer {
public:
    // The field's text, and whether it is marked as unusable.
    virtual void SetText(const std::string& text) = 0;
    virtual void SetInvalid(bool invalid) = 0;
    // The keys a touch screen's keyboard offers: all of them, or those of
    // decimal numbers.
    virtual void SetTextKeypad(bool text) = 0;
};

class ImagePeer : public ControlPeer {
public:
    // The raster to show (null: none), and a request to show it anew once
    // the current event is done.
    virtual void SetPicture(const Raster* raster) = 0;
    virtual void PictureChanged() = 0;
};

class MenuPeer {
public:
    virtual ~MenuPeer() = default;
    // Item `index` was appended, or its caption, check mark, its being
    // enabled or its description changed.
    virtual void ItemAdded(int index) = 0;
    virtual void ItemChanged(int index) = 0;
    // Opens the menu at its control's centre.
    virtual void Show() = 0;
};

// A timer's clock: Start (anew, also when running) calls TTimer::Tick
// every `interval` milliseconds until Stop.
class TimerPeer {
public:
    virtual ~TimerPeer() = default;
    virtual void Start(int interval) = 0;
    virtual void Stop() = 0;
};

// The peers, made by the API objects' constructors. A control's peer is made
// once its owner is set, before the rest of its constructor runs: the peer
// may keep the reference, but calls back only once the user acts.
std::unique_ptr<ApplicationPeer> MakeApplicationPeer(TApplication& application);
std::unique_ptr<FormPeer> MakeFormPeer(TForm& form);
std::unique_ptr<LabelPeer> MakeLabelPeer(TLabel& label);
std::unique_ptr<ButtonPeer> MakeButtonPeer(TButton& button);
std::unique_ptr<ScrollBarPeer> MakeScrollBarPeer(TScrollBar& bar);
std::unique_ptr<EditPeer> MakeEditPeer(TEdit& edit);
std::unique_ptr<ImagePeer> MakeImagePeer(TImage& image);
std::unique_ptr<MenuPeer> MakeMenuPeer(TPopupMenu& menu);
std::unique_ptr<TimerPeer> MakeTimerPeer(TTimer& timer);

// A form's peer, for a backend that asks another form something (the
// presentation view raises the image's window).
FormPeer& PeerOf(const TForm& form);

// The translation of `source` in `context`, or `source` itself where there is
// none; for n >= 0 the form for the count n, with %n replaced by n.
std::string TranslationOf(const char* context, const char* source, int n);
// The languages TranslationOf has translations for, as their ISO 639 codes,
// sorted; Czech, the source language, is none of them.
std::vector<std::string> TranslatedLanguages();
// TranslationOf looks texts up in `language` from now on: Czech, or one of
// TranslatedLanguages. False, and nothing changes, for any other.
bool UseTranslation(const std::string& language);
// The language TranslationOf looks texts up in now.
std::string TranslationLanguage();
// The translation of `source` in `context` in `language`, whichever is in
// use; `source` itself where there is none.
std::string TranslationIn(const std::string& language, const char* context, const char* source);

// The capabilities: what the platform does for the whole program rather
// than behind one object. The API's headers are the program's view of them
// (worksheet.h, sound_output.h, presentation.h), and say what each does;
// each is made once, on first use, and lasts until the program ends.

// The worksheet actions on a picture (worksheet.h).
class WorksheetPeer {
public:
    virtual ~WorksheetPeer() = default;
    virtual bool PictureActionsAvailable() const = 0;
    virtual std::string CopyPictureUnavailable() const = 0;
    virtual void CopyPicture(const Raster& picture, const std::string& svg) = 0;
    virtual bool LinkCopyAvailable() const = 0;
    virtual void CopyLink(const std::string& query) = 0;
    virtual void CopyText(const std::string& text) = 0;
    virtual std::string SavePicture(TForm& parent, const Raster& picture, const std::string& svg,
                                    const std::string& suggestedName) = 0;
    virtual bool PrintPicture(TForm& parent, const std::string& svg,
                              const std::string& caption) = 0;
};

// The picture's sound played aloud (sound_output.h).
class SoundPeer {
public:
    virtual ~SoundPeer() = default;
    virtual std::string Unavailable() const = 0;
    virtual void Play(const TSound& sound) = 0;
    virtual void Stop() = 0;
};

// A polite word to a screen reader (sound_output.h's AnnounceStatus).
class StatusPeer {
public:
    virtual ~StatusPeer() = default;
    virtual void Announce(const std::string& text) = 0;
};

// The presentation view (presentation.h says what it does): shows the
// image's picture full screen, drawn with TImage::ScaledPicture at the
// screen's scale, and reports keys and a close by the system through
// TPresentation::KeyPressed and TPresentation::Closed. TPresentation calls
// Update, SetPlaying and Close only while a view it showed is shown.
class PresentationPeer {
public:
    virtual ~PresentationPeer() = default;
    virtual void Show(const TImage& image, const std::string& caption) = 0;
    virtual void Update(const std::string& caption) = 0;
    // Whether the steps are being played: the play button for a finger
    // shows a pause sign then, else a play sign.
    virtual void SetPlaying(bool playing) = 0;
    virtual void Close() = 0;
};

std::unique_ptr<WorksheetPeer> MakeWorksheetPeer();
std::unique_ptr<SoundPeer> MakeSoundPeer();
std::unique_ptr<StatusPeer> MakeStatusPeer();
std::unique_ptr<PresentationPeer> MakePresentationPeer();

} // namespace backend
} // namespace velmora
