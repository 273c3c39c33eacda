// Long randomized use of the real windows, in-process on the offscreen
// platform: scroll bar by mouse and keys, the formula, opening and closing the
// second window every way, Tab, Enter, Space and Esc wherever the focus is,
// and clicks on the main window while the second is open. After every event
// the windows must agree with what the user did:
//   - n, the scroll bar and the counter agree in each window;
//   - each image equals the picture drawn from scratch for its window's step
//     count and whether the formula is shown;
//   - the second window is open exactly when it should be, and the main
//     window took no input meanwhile;
//   - no exception box appeared and the program was not ended.
// The run ends with Enter on "Konec", a checked exit.
//
// The events come from a held seed, so that every run of the suite is the
// same one; VELMORA_RANDOM_SEED (as the page's random test names it) gives
// another, and "new" draws one. VELMORA_FUZZ_EVENTS lengthens a run. A
// failure prints its seed and is shrunk, by replaying shorter event lists in
// child processes, to the shortest list that still fails, which is printed.
#include "app_fixture.h"

#include <QApplication>
#include <QProcess>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

using namespace velmora;
using namespace velmora::testing;
using velmora::Unit2::Form2;
using velmora::Unit3::Form3;

namespace {

// The suite's run, the same as the page's held seed.
constexpr std::uint64_t kHeldSeed = 20261215;

enum class Kind {
    ArrowLeft,
    ArrowRight,
    Track,     // a: 0 left of the thumb, 1 right of it
    Drag,      // a: target along the bar, in thousandths
    Key,       // a: index into kKeys
    Formula,   // a: clicks, 1 to 3
    Open,      // the main window's case button
    Close,     // a: 0 "Nulová počáteční rychlost", 1 the caption's close button
    MainClick, // a: which main window control, while the second is open
};

struct Event {
    Kind kind;
    int a = 0;
};

constexpr Qt::Key kKeys[] = {Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter,
                             Qt::Key_Space, Qt::Key_Escape,  Qt::Key_Left,   Qt::Key_Right,
                             Qt::Key_Up,    Qt::Key_Down,    Qt::Key_PageUp, Qt::Key_PageDown,
                             Qt::Key_Home,  Qt::Key_End};
constexpr int kKeyCount = static_cast<int>(sizeof kKeys / sizeof kKeys[0]);

const char* const kKindNames[] = {"arrow-left", "arrow-right", "track", "drag",      "key",
                                  "formula",    "open",        "close", "main-click"};

std::string Describe(const Event& e) {
    std::string text = kKindNames[static_cast<int>(e.kind)];
    if (e.kind == Kind::Key) {
        text += " " + QKeySequence(kKeys[e.a]).toString().toStdString();
    } else if (e.kind != Kind::ArrowLeft && e.kind != Kind::ArrowRight && e.kind != Kind::Open) {
        text += " " + std::to_string(e.a);
    }
    return text;
}

std::string Encode(const std::vector<Event>& events) {
    std::string text;
    for (const Event& e : events) {
        text += std::to_string(static_cast<int>(e.kind)) + ":" + std::to_string(e.a) + ",";
    }
    return text;
}

std::vector<Event> Decode(const std::string& text) {
    std::vector<Event> events;
    std::istringstream in(text);
    int kind = 0;
    int a = 0;
    char colon = 0;
    char comma = 0;
    while (in >> kind >> colon >> a >> comma) {
        events.push_back({static_cast<Kind>(kind), a});
    }
    return events;
}

std::vector<Event> Generate(std::uint64_t seed, int count) {
    std::mt19937_64 random(seed);
    // Weights: the scroll bar most, the rest often enough to matter.
    std::discrete_distribution<int> kind({10, 10, 8, 6, 20, 6, 3, 3, 3});
    std::vector<Event> events;
    events.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        Event e{static_cast<Kind>(kind(random))};
        switch (e.kind) {
        case Kind::Track:
            e.a = static_cast<int>(random() % 2);
            break;
        case Kind::Drag:
            e.a = static_cast<int>(random() % 1001);
            break;
        case Kind::Key:
            e.a = static_cast<int>(random() % kKeyCount);
            break;
        case Kind::Formula:
            e.a = 1 + static_cast<int>(random() % 3);
            break;
        case Kind::Close:
            e.a = static_cast<int>(random() % 2);
            break;
        case Kind::MainClick:
            e.a = static_cast<int>(random() % 4);
            break;
        default:
            break;
        }
        events.push_back(e);
    }
    return events;
}

std::uint64_t Hash(const Raster& picture) {
    // FNV-1a over 64-bit words: fast, and any changed pixel changes it.
    const auto* words = reinterpret_cast<const std::uint64_t*>(picture.Data());
    const std::size_t count =
        picture.BytesPerLine() * static_cast<std::size_t>(picture.Height()) / 8;
    std::uint64_t hash = 1469598103934665603ULL;
    for (std::size_t k = 0; k < count; ++k) {
        hash = (hash ^ words[k]) * 1099511628211ULL;
    }
    return hash;
}

// What each window should show, kept from the handlers' own reports.
struct Model {
    bool formula[2] = {false, false};
    bool secondActivated = false;
};

class Run {
public:
    explicit Run(std::vector<Event> events) : events_(std::move(events)) {}

    // Runs every event; returns the index of the first failing one, or -1.
    int Execute() {
        Install();
        // Qt does not fire a timer again while its handler runs, so a second
        // one drives the steps inside a modal loop that a step opened.
        QTimer outer;
        QTimer inner;
        for (QTimer* ticker : {&outer, &inner}) {
            QObject::connect(ticker, &QTimer::timeout, [this] { Tick(); });
            ticker->start(0);
        }
        Application->Run();
        if (failedAt_ < 0 && !endedByKonec_) {
            Fail(static_cast<int>(events_.size()), "the run did not end with Konec");
        }
        return failedAt_;
    }

    const std::string& Failure() const { return failure_; }

    void QtWarning(const std::string& message) { Fail(current_, "Qt warning: " + message); }

private:
    void Fail(int index, const std::string& what) {
        if (failedAt_ < 0) {
            failedAt_ = index;
            failure_ = what;
        }
    }

    // Wraps the handlers so that the model learns what ran, in order.
    void Install() {
        Application->OnException = [this](const std::string& message) {
            Fail(current_, "exception box: " + message);
        };
        Wrap(Form2->ScrollBar1->OnChange, [this] { model_.formula[0] = false; });
        Wrap(Form3->ScrollBar1->OnChange, [this] { model_.formula[1] = false; });
        Wrap(Form2->BitBtn2->OnClick, [this] { model_.formula[0] = false; });
        Wrap(Form3->OnActivate, [this] {
            model_.formula[1] = false;
            model_.secondActivated = true;
        });
        WrapAfter(Form2->Button1->OnClick, [this] { model_.formula[0] = true; });
        WrapAfter(Form3->Button1->OnClick, [this] { model_.formula[1] = true; });
        reference2_ = std::make_unique<TForm2>();
        reference3_ = std::make_unique<TForm3>();
    }

    static void Wrap(TNotifyEvent& handler, std::function<void()> before) {
        TNotifyEvent original = handler;
        handler = [original, before](TObject* sender) {
            before();
            original(sender);
        };
    }
    static void WrapAfter(TNotifyEvent& handler, std::function<void()> after) {
        TNotifyEvent original = handler;
        handler = [original, after](TObject* sender) {
            original(sender);
            after();
        };
    }

    // One event per tick of a zero timer. Delivering an event processes
    // events, so ticks come while a step is under way: those are ignored,
    // unless the step opened the second window, whose modal loop then runs
    // the following steps until one closes it.
    void Tick() {
        const int level = Form3->Modal() ? 1 : 0;
        if (stepLevel_ >= level || finished_) {
            return;
        }
        const int outer = stepLevel_;
        stepLevel_ = level;
        Step();
        stepLevel_ = outer;
    }

    void Step() {
        if (failedAt_ >= 0) {
            finished_ = true;
            EndRun();
            return;
        }
        if (next_ >= static_cast<int>(events_.size())) {
            EndWithKonec();
            return;
        }
        current_ = next_++;
        const int index = current_;
        Apply(events_[static_cast<std::size_t>(index)]);
        Check(index);
    }

    void EndRun() {
        if (Form3->Modal()) {
            Form3->Close();
        }
        Application->Terminate();
    }

    // Closes the second window if open, then Enter on the main "Konec".
    void EndWithKonec() {
        if (Form3->Modal()) {
            Form3->Close(); // the next tick, back in the main loop, ends
            return;
        }
        finished_ = true;
        QtWidget(*Form2->BitBtn1)->setFocus();
        UserKey(Form2, Qt::Key_Return);
        if (!Application->Terminated()) {
            Fail(current_, "Enter on Konec did not end the program");
            Application->Terminate();
        }
        endedByKonec_ = true;
    }

    TForm* Active() const { return Form3->Modal() ? static_cast<TForm*>(Form3) : Form2; }
    TScrollBar* ActiveBar() const { return Form3->Modal() ? Form3->ScrollBar1 : Form2->ScrollBar1; }

    static QRect Thumb(QScrollBar* bar) {
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.subControls = QStyle::SC_All;
        option.orientation = Qt::Horizontal;
        option.state |= QStyle::State_Horizontal;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                            QStyle::SC_ScrollBarSlider, bar);
    }

    // A point on the scroll bar, in its window's coordinates.
    static QPoint OnBar(TScrollBar* bar, int x) {
        return QtWidget(*bar)->geometry().topLeft() + QPoint(x, QtWidget(*bar)->height() / 2);
    }

    void Apply(const Event& e) {
        TForm* form = Active();
        QWindow* window = QtWindow(*form)->windowHandle();
        TScrollBar* bar = ActiveBar();
        QScrollBar* widget = QtScrollBar(*bar);
        const bool modal = Form3->Modal();
        switch (e.kind) {
        case Kind::ArrowLeft:
            QTest::mouseClick(window, Qt::LeftButton, {}, OnBar(bar, 2));
            break;
        case Kind::ArrowRight:
            QTest::mouseClick(window, Qt::LeftButton, {}, OnBar(bar, widget->width() - 3));
            break;
        case Kind::Track: {
            const QRect thumb = Thumb(widget);
            const int arrow = widget->height();
            const int x = e.a == 0 ? (arrow + thumb.left()) / 2
                                   : (thumb.right() + widget->width() - arrow) / 2;
            if ((e.a == 0 && thumb.left() > arrow + 1) ||
                (e.a == 1 && thumb.right() < widget->width() - arrow - 2)) {
                QTest::mouseClick(window, Qt::LeftButton, {}, OnBar(bar, x));
            }
            break;
        }
        case Kind::Drag: {
            const QRect thumb = Thumb(widget);
            const int x = widget->height() + e.a * (widget->width() - 2 * widget->height()) / 1000;
            QTest::mousePress(window, Qt::LeftButton, {}, OnBar(bar, thumb.center().x()));
            QTest::mouseMove(window, OnBar(bar, (thumb.center().x() + x) / 2));
            QTest::mouseMove(window, OnBar(bar, x));
            QTest::mouseRelease(window, Qt::LeftButton, {}, OnBar(bar, x));
            break;
        }
        case Kind::Key: {
            const Qt::Key key = kKeys[e.a];
            const bool clicks =
                key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
            QWidget* focus = QtWindow(*form)->focusWidget(); // where the key goes
            const bool onKonec =
                focus == QtWidget(*Form2->BitBtn1) || focus == QtWidget(*Form3->BitBtn1);
            if (clicks && onKonec) {
                break; // ending the program is the run's last event, not a random one
            }
            QTest::keyClick(window, key);
            break;
        }
        case Kind::Formula: {
            TButton* button = modal ? Form3->Button1 : Form2->Button1;
            for (int k = 0; k < e.a; ++k) {
                UserClick(button);
            }
            break;
        }
        case Kind::Open:
            if (!modal) {
                UserClick(Form2->BitBtn2); // returns once the second window has closed
            }
            break;
        case Kind::Close:
            if (modal) {
                if (e.a == 0) {
                    UserClick(Form3->BitBtn2);
                } else {
                    QtWindow(*Form3)->close();
                }
            }
            break;
        case Kind::MainClick:
            if (modal) {
                TControl* targets[] = {Form2->BitBtn1, Form2->BitBtn2, Form2->Button1,
                                       Form2->ScrollBar1};
                mainBefore_ = Hash(*Form2->Image1->Picture());
                UserClick(targets[e.a]);
                if (Hash(*Form2->Image1->Picture()) != mainBefore_) {
                    Fail(current_, "the main window took input while the second was open");
                }
            }
            break;
        }
    }

    // The picture drawn from scratch on a hidden window of the same class,
    // with the module's step count set to `n` for the moment.
    template <typename Form>
    static std::uint64_t DrawnFromScratch(Form& form, std::int32_t& moduleN, int n, bool formula) {
        const std::int32_t saved = moduleN;
        moduleN = n;
        form.kresba();
        form.kresba2();
        if (formula) {
            form.Button1Click(nullptr);
        }
        moduleN = saved;
        return Hash(*form.Image1->Picture());
    }

    std::uint64_t Expected(int window, int n, bool formula) {
        const auto key = std::make_tuple(window, n, formula);
        const auto found = expected_.find(key);
        if (found != expected_.end()) {
            return found->second;
        }
        const std::uint64_t hash = window == 0
                                       ? DrawnFromScratch(*reference2_, Unit2::n, n, formula)
                                       : DrawnFromScratch(*reference3_, Unit3::n, n, formula);
        expected_.emplace(key, hash);
        return hash;
    }

    void Check(int index) {
        if (Application->Terminated() && !endedByKonec_) {
            Fail(index, "the program was ended");
            return;
        }
        struct Window {
            int id;
            std::int32_t n;
            TScrollBar* bar;
            TLabel* label;
            TImage* image;
        };
        const Window windows[] = {{0, Unit2::n, Form2->ScrollBar1, Form2->Label1, Form2->Image1},
                                  {1, Unit3::n, Form3->ScrollBar1, Form3->Label1, Form3->Image1}};
        for (const Window& w : windows) {
            if (w.id == 1 && !model_.secondActivated) {
                continue;
            }
            const std::string name = w.id == 0 ? "main" : "second";
            if (w.n != w.bar->Position() || Caption(w.label) != QString::number(w.n)) {
                Fail(index, name + " window: n = " + std::to_string(w.n) + ", scroll bar " +
                                std::to_string(w.bar->Position()) + ", counter \"" +
                                Caption(w.label).toStdString() + "\"");
                return;
            }
            if (Hash(*w.image->Picture()) != Expected(w.id, w.n, model_.formula[w.id])) {
                Fail(index,
                     name + " window: the picture is not the one for n = " + std::to_string(w.n) +
                         (model_.formula[w.id] ? " with the formula" : " without formula"));
                return;
            }
        }
        if (Form3->Visible() != Form3->Modal()) {
            Fail(index, "the second window is visible without its modal showing, or hidden in it");
        }
    }

    std::vector<Event> events_;
    int next_ = 0;
    int current_ = 0;
    int failedAt_ = -1;
    int stepLevel_ = -1; // the modal level of the step under way, -1 for none
    bool finished_ = false;
    bool endedByKonec_ = false;
    std::string failure_;
    Model model_;
    std::uint64_t mainBefore_ = 0;
    std::unique_ptr<TForm2> reference2_;
    std::unique_ptr<TForm3> reference3_;
    std::map<std::tuple<int, int, bool>, std::uint64_t> expected_;
};

// A Qt warning during the run is a failure of the event that caused it.
Run* currentRun = nullptr;

void FailOnWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg && currentRun != nullptr) {
        currentRun->QtWarning(message.toStdString());
    }
}

// Replays `events` in a fresh process; true if that run fails.
bool FailsInChild(const char* program, const std::vector<Event>& events) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VELMORA_FUZZ_REPLAY", QString::fromStdString(Encode(events)));
    child.setProcessEnvironment(environment);
    child.start(QString::fromLocal8Bit(program), {});
    child.waitForFinished(120000);
    return child.exitStatus() != QProcess::NormalExit || child.exitCode() == 1;
}

// Delta debugging: drops ever smaller chunks while the run still fails.
std::vector<Event> Shrink(const char* program, std::vector<Event> events) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    for (std::size_t chunk = events.size() / 2; chunk >= 1; chunk /= 2) {
        for (std::size_t start = 0; start < events.size();) {
            if (std::chrono::steady_clock::now() > deadline) {
                return events;
            }
            std::vector<Event> candidate = events;
            candidate.erase(candidate.begin() + static_cast<std::ptrdiff_t>(start),
                            candidate.begin() + static_cast<std::ptrdiff_t>(
                                                    std::min(start + chunk, events.size())));
            if (!candidate.empty() && FailsInChild(program, candidate)) {
                events = std::move(candidate);
            } else {
                start += chunk;
            }
        }
    }
    return events;
}

} // namespace

int main(int argc, char** argv) {
    const char* program = argv[0];
    TApplication application(argc, argv);
    application.Initialize();
    application.SetTitle("Velmora");
    application.CreateForm(Unit2::Form2);
    application.CreateForm(Unit3::Form3);
    qInstallMessageHandler(FailOnWarnings);

    const QByteArray replay = qgetenv("VELMORA_FUZZ_REPLAY");
    if (!replay.isEmpty()) {
        Run run(Decode(replay.toStdString()));
        currentRun = &run;
        return run.Execute() >= 0 ? 1 : 0;
    }

    const QByteArray given = qgetenv("VELMORA_RANDOM_SEED");
    const std::uint64_t seed = given.isEmpty()  ? kHeldSeed
                               : given == "new" ? std::random_device{}()
                                                : given.toULongLong();
    const int count = qEnvironmentVariableIsSet("VELMORA_FUZZ_EVENTS")
                          ? qEnvironmentVariableIntValue("VELMORA_FUZZ_EVENTS")
                          : 100000;
    std::printf("randomized_use: seed %llu, %d events (VELMORA_RANDOM_SEED=%llu replays it)\n",
                static_cast<unsigned long long>(seed), count,
                static_cast<unsigned long long>(seed));
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    std::vector<Event> events = Generate(seed, count);
    Run run(events);
    currentRun = &run;
    const int failed = run.Execute();
    currentRun = nullptr;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (failed < 0) {
        std::printf("randomized_use: %d events and the exit through Konec in %.1f s: all checks "
                    "held\n1 passed, 0 failed\n",
                    count, seconds);
        return 0;
    }
    std::printf("randomized_use: FAILED at event %d (%s) of seed %llu (VELMORA_RANDOM_SEED=%llu "
                "replays it): %s\n",
                failed,
                failed < count ? Describe(events[static_cast<std::size_t>(failed)]).c_str() : "end",
                static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed),
                run.Failure().c_str());
    events.resize(static_cast<std::size_t>(std::min(failed + 1, count)));
    const std::vector<Event> shortest = Shrink(program, events);
    std::printf("randomized_use: shortest failing sequence, %zu events:\n", shortest.size());
    for (const Event& e : shortest) {
        std::printf("  %s\n", Describe(e).c_str());
    }
    std::printf("0 passed, 1 failed\n");
    return 1;
}
