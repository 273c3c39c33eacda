// The backend without windows: forms load and their images draw into their
// rasters, and nothing is shown. velmora-render draws its pictures with it,
// so it needs neither a toolkit nor a display.
#include "application.h"
#include "backend.h"
#include "null_clock.h"
#include "presentation.h"
#include "timer.h"
#include "translate.h"

#include <set>
#include <text.h>
#include <text_extent.h>

namespace velmora::backend {
namespace {

class NullApplicationPeer final : public ApplicationPeer {
public:
    std::optional<std::string> UnexpectedArgument(int argc, char** argv) const override {
        if (argc > 1) { // there is no toolkit to take any
            return std::string(argv[1]);
        }
        return std::nullopt;
    }
    void Initialize(int&, char**) override {}
    void SetApplicationId(const std::string&) override {}
    void SetTitle(const std::string&) override {}
    // No user can act: the program's start is all there is to run.
    void RunEventLoop(std::function<void()> started) override {
        if (started) {
            started();
        }
    }
    void PostQuit() override {}
    // The caller sees failures through TApplication::OnException; without
    // one there is nobody to tell.
    void ShowMessageBox(const std::string&, const std::string&) override {}
    bool PrefersReducedMotion() const override { return false; }
    void SetChromeColors(const std::string&) override {}
};

class NullFormPeer final : public FormPeer {
public:
    bool Visible() const override { return visible_; }
    void SetName(const std::string&) override {}
    void SetFont(const FontSpec&) override {}
    void SetPlacement(int left, int top, int clientWidth, int clientHeight) override {
        frame_ = {left, top, clientWidth, clientHeight};
    }
    void SetCaption(const std::string&) override {}
    void SetColor(Pixel) override {}
    void SetTabOrder(const std::vector<TControl*>&) override {}
    Rect Frame() const override { return frame_; }
    // As large as any window needs.
    Rect WorkArea() const override { return {0, 0, 1 << 20, 1 << 20}; }
    void MoveFrame(int left, int top) override {
        frame_.left = left;
        frame_.top = top;
    }
    void Show() override { visible_ = true; }
    void Hide() override { visible_ = false; }
    void BringToFront() override {}
    void KeepAbove(const TForm&) override {}
    void SetModality(bool) override {}
    // Nobody can answer a modal window: it ends as soon as it is shown.
    bool RunModalLoop() override { return true; }
    void EndModalLoop() override {}

private:
    Rect frame_;
    bool visible_ = false;
};

// What every kind leaves undone: there is nothing to show.
template <typename Peer> class NullControlPeer : public Peer {
public:
    void SetName(const std::string&) override {}
    void SetGeometry(int, int, int, int) override {}
    void SetFont(const FontSpec&) override {}
    void SetVisible(bool) override {}
    void SetEnabled(bool) override {}
    void SetFocus() override {}
    void SetFocusable(bool) override {}
    void SetAccessibleName(const std::string&) override {}
    void SetAccessibleDescription(const std::string&) override {}
    void SetHint(const std::string&) override {}
};

// A label keeps its font and caption, to be measured.
class NullLabelPeer final : public NullControlPeer<LabelPeer> {
public:
    void SetFont(const FontSpec& font) override { height_ = font.Height; }
    void SetText(const std::string& text) override { text_ = {{TRunKind::Normal, text, {}}}; }
    void SetFormattedText(const TFormattedText& text, const std::string&) override { text_ = text; }
    void SetWordWrap(bool) override {}
    // The caption as the embedded face sets it.
    std::pair<int, int> TextExtent() const override {
        const velmora::TextExtent extent = ExtentOf(EmbeddedFace(), height_, text_);
        return {extent.width, extent.height};
    }

private:
    int height_ = FontSpec().Height;
    TFormattedText text_;
};

class NullButtonPeer final : public NullControlPeer<ButtonPeer> {
public:
    void SetText(const std::string&) override {}
    void SetGlyph(const Pictogram*, const Pictogram*) override {}
};

class NullScrollBarPeer final : public NullControlPeer<ScrollBarPeer> {
public:
    void SetRange(int, int, int, int, int) override {}
};

class NullEditPeer final : public NullControlPeer<EditPeer> {
public:
    void SetText(const std::string&) override {}
    void SetInvalid(bool) override {}
    void SetTextKeypad(bool) override {}
};

class NullImagePeer final : public NullControlPeer<ImagePeer> {
public:
    void SetPicture(const Raster*) override {}
    void PictureChanged() override {}
};

class NullMenuPeer final : public MenuPeer {
public:
    void ItemAdded(int) override {}
    void ItemChanged(int) override {}
    void Show() override {}
};

long long& Now() {
    static long long now = 0;
    return now;
}

class NullTimerPeer;
std::set<NullTimerPeer*>& Running() {
    static std::set<NullTimerPeer*> running;
    return running;
}

// A timer on the clock that AdvanceClock moves.
class NullTimerPeer final : public TimerPeer {
public:
    explicit NullTimerPeer(TTimer& timer) : timer_(timer) {}
    ~NullTimerPeer() override { Stop(); }
    NullTimerPeer(const NullTimerPeer&) = delete;
    NullTimerPeer& operator=(const NullTimerPeer&) = delete;

    void Start(int interval) override {
        interval_ = interval;
        due_ = Now() + interval;
        Running().insert(this);
    }
    void Stop() override { Running().erase(this); }

    long long Due() const { return due_; }
    // Comes due: the next time is counted before the timer runs, which may
    // start it anew or stop it.
    void Fire() {
        due_ += interval_;
        timer_.Tick();
    }

private:
    TTimer& timer_;
    int interval_ = 0;
    long long due_ = 0;
};

// No desktop and no browser: nothing to copy to, save with or print on.
class NullWorksheetPeer final : public WorksheetPeer {
public:
    bool PictureActionsAvailable() const override { return false; }
    std::string CopyPictureUnavailable() const override { return {}; }
    void CopyPicture(const Raster&, const std::string&) override {}
    bool LinkCopyAvailable() const override { return false; }
    void CopyLink(const std::string&) override {}
    void CopyText(const std::string&) override {}
    std::string SavePicture(TForm&, const Raster&, const std::string&,
                            const std::string&) override {
        return {};
    }
    bool PrintPicture(TForm&, const std::string&, const std::string&) override { return false; }
};

// No screen to fill: the view closes as it opens.
class NullPresentationPeer final : public PresentationPeer {
public:
    void Show(const TImage&, const std::string&) override { TPresentation::Closed(); }
    void Update(const std::string&) override {}
    void SetPlaying(bool) override {}
    void Close() override {}
};

} // namespace

std::unique_ptr<TimerPeer> MakeTimerPeer(TTimer& timer) {
    return std::make_unique<NullTimerPeer>(timer);
}

std::unique_ptr<ApplicationPeer> MakeApplicationPeer(TApplication&) {
    return std::make_unique<NullApplicationPeer>();
}

std::unique_ptr<FormPeer> MakeFormPeer(TForm&) {
    return std::make_unique<NullFormPeer>();
}

std::unique_ptr<LabelPeer> MakeLabelPeer(TLabel&) {
    return std::make_unique<NullLabelPeer>();
}

std::unique_ptr<ButtonPeer> MakeButtonPeer(TButton&) {
    return std::make_unique<NullButtonPeer>();
}

std::unique_ptr<ScrollBarPeer> MakeScrollBarPeer(TScrollBar&) {
    return std::make_unique<NullScrollBarPeer>();
}

std::unique_ptr<EditPeer> MakeEditPeer(TEdit&) {
    return std::make_unique<NullEditPeer>();
}

std::unique_ptr<ImagePeer> MakeImagePeer(TImage&) {
    return std::make_unique<NullImagePeer>();
}

std::unique_ptr<MenuPeer> MakeMenuPeer(TPopupMenu&) {
    return std::make_unique<NullMenuPeer>();
}

// Texts stay as written, in Czech.
std::string TranslationOf(const char*, const char* source, int n) {
    return WithCount(source, n);
}

std::vector<std::string> TranslatedLanguages() {
    return {};
}

bool UseTranslation(const std::string& language) {
    return language == "cs";
}

std::string TranslationLanguage() {
    return "cs";
}

std::string TranslationIn(const std::string&, const char*, const char* source) {
    return source;
}

std::unique_ptr<WorksheetPeer> MakeWorksheetPeer() {
    return std::make_unique<NullWorksheetPeer>();
}

std::unique_ptr<PresentationPeer> MakePresentationPeer() {
    return std::make_unique<NullPresentationPeer>();
}

} // namespace velmora::backend

namespace velmora::null_backend {

void AdvanceClock(int milliseconds) {
    using backend::Running;
    const long long end = backend::Now() + milliseconds;
    for (;;) {
        backend::NullTimerPeer* next = nullptr;
        for (backend::NullTimerPeer* timer : Running()) {
            if (timer->Due() <= end && (next == nullptr || timer->Due() < next->Due())) {
                next = timer;
            }
        }
        if (next == nullptr) {
            break;
        }
        backend::Now() = next->Due();
        next->Fire();
    }
    backend::Now() = end;
}

} // namespace velmora::null_backend
