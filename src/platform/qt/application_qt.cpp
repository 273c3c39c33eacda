// The application on Qt: QApplication, its event loop, and a one-line
// message instead of Qt's abort when no display can be opened.
#include "application.h"
#include "backend.h"
#include "desktop_motion.h"
#include "qt_support.h"
#include "runtime_folder.h"
#include "translations.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QTimer>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace velmora {

namespace {

// While the toolkit connects to the display, Qt's messages are kept; a fatal
// one means there is no display to be had: say so in one line, naming what
// was tried and Qt's reason, and leave instead of Qt's abort.
QtMessageHandler previousHandler = nullptr;
std::vector<std::pair<QtMsgType, QString>>* startupMessages = nullptr;

std::string DisplayVariables() {
    std::string said;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        const bool set = value != nullptr && *value != '\0';
        if (!set && std::strcmp(name, "QT_QPA_PLATFORM") == 0) {
            continue; // only worth naming when the user chose a platform
        }
        said += said.empty() ? "" : ", ";
        said += set ? std::string(name) + "=" + value : std::string(name) + " is not set";
    }
    return said;
}

// The first line of the most telling thing Qt said: its last warning before
// giving up (the plugin it could not load, the display it could not reach),
// else the fatal message itself.
std::string QtReason(const QString& fatal) {
    QString reason = fatal;
    if (startupMessages != nullptr) {
        for (const auto& [type, message] : *startupMessages) {
            if (type == QtWarningMsg || type == QtCriticalMsg) {
                reason = message;
            }
        }
    }
    return reason.section('\n', 0, 0).trimmed().toStdString();
}

void StartupMessageHandler(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (type == QtFatalMsg) {
        const std::string& program =
            Application != nullptr ? Application->ProgramName() : std::string("velmora");
        std::fprintf(stderr,
                     "%s: cannot open a display (%s; Qt: %s): run it in a desktop session; "
                     "velmora-render makes pictures without one\n",
                     program.c_str(), DisplayVariables().c_str(), QtReason(message).c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (startupMessages != nullptr) {
        // The category names the platform plugin that spoke (qt.qpa.xcb).
        const QString category = QString::fromUtf8(context.category);
        startupMessages->emplace_back(type, category.isEmpty() || category == "default"
                                                ? message
                                                : category + ": " + message);
    } else if (previousHandler != nullptr) {
        previousHandler(type, context, message);
    }
}

// Qt's own command-line options: those that take the next argument as their
// value, and those that stand alone. "--name" is taken as "-name", as Qt does.
constexpr std::array<std::string_view, 15> kValueOptions{"platform",
                                                         "platformpluginpath",
                                                         "platformtheme",
                                                         "plugin",
                                                         "qwindowgeometry",
                                                         "geometry",
                                                         "qwindowicon",
                                                         "icon",
                                                         "qwindowtitle",
                                                         "title",
                                                         "session",
                                                         "display",
                                                         "name",
                                                         "style",
                                                         "stylesheet"};
constexpr std::array<std::string_view, 5> kFlagOptions{"reverse", "nograb", "dograb", "widgetcount",
                                                       "sync"};
constexpr std::array<std::string_view, 4> kAssignedOptions{
    "style=", "stylesheet=", "qmljsdebugger=", "dialogs="};

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::string_view known : names) {
        if (known == name) {
            return true;
        }
    }
    return false;
}

class QtApplicationPeer final : public backend::ApplicationPeer {
public:
    std::optional<std::string> UnexpectedArgument(int argc, char** argv) const override {
        for (int k = 1; k < argc; ++k) {
            std::string_view argument(argv[k]);
            std::string_view name = argument;
            if (name.starts_with("--")) {
                name.remove_prefix(2);
            } else if (name.starts_with("-")) {
                name.remove_prefix(1);
            } else {
                return std::string(argument);
            }
            bool assigned = false;
            for (std::string_view prefix : kAssignedOptions) {
                assigned = assigned || name.starts_with(prefix);
            }
            if (assigned || Contains(kFlagOptions, name)) {
                continue;
            }
            if (Contains(kValueOptions, name) && k + 1 < argc) {
                ++k;
                continue;
            }
            return std::string(argument);
        }
        return std::nullopt;
    }

    void Initialize(int& argc, char** argv) override {
        // Whole scale factors keep the steps crisp on high-DPI screens.
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
            Qt::HighDpiScaleFactorRoundingPolicy::Round);
        EnsureRuntimeFolder();
        std::vector<std::pair<QtMsgType, QString>> messages;
        startupMessages = &messages;
        previousHandler = qInstallMessageHandler(StartupMessageHandler);
        qt_ = std::make_unique<QApplication>(argc, argv);
        startupMessages = nullptr;
        qInstallMessageHandler(previousHandler);
        for (const auto& [type, message] : messages) {
            qt_message_output(type, QMessageLogContext(), message); // now the usual handler
        }
        qt_->setQuitOnLastWindowClosed(false);
        // Before any form exists, since forms translate their captions as
        // they load. A translation that cannot be read leaves the texts in
        // Czech.
        UseLanguage(ChooseLanguage(QLocale::system().uiLanguages(), TranslatedLanguages()));
        if (!RegisterEmbeddedFonts()) {
            throw StartupError("the embedded font cannot be loaded");
        }
        FontSpec windowFont;
        QApplication::setFont(ToQFont(windowFont));
        QIcon icon;
        for (int size : {16, 32, 48}) { // the theme's 256-pixel icon is drawn at build time
            icon.addPixmap(QPixmap::fromImage(ToQImage(MainIcon(size))));
        }
        QApplication::setWindowIcon(icon);
    }

    void SetApplicationId(const std::string& id) override {
        const QString name = QString::fromStdString(id);
        QCoreApplication::setApplicationName(name);
        QGuiApplication::setDesktopFileName(name);
    }

    void SetTitle(const std::string& title) override {
        QGuiApplication::setApplicationDisplayName(QString::fromStdString(title));
    }

    // The window is painted by the loop: nothing is gained by waiting.
    void RunEventLoop(std::function<void()> started) override {
        if (started) {
            started();
        }
        // A start that showed the second window modally may have ended the
        // program there: its quit was taken by that window's loop.
        if (!Application->Terminated()) {
            qt_->exec();
        }
    }

    void PostQuit() override {
        if (qt_) {
            QTimer::singleShot(0, qt_.get(), [] { QCoreApplication::exit(0); });
        }
    }

    void ShowMessageBox(const std::string& title, const std::string& message) override {
        QMessageBox box(QMessageBox::Critical, QString::fromStdString(title),
                        QString::fromStdString(message), QMessageBox::Ok);
        box.exec();
    }

    bool PrefersReducedMotion() const override { return backend::DesktopAnimationsOff(); }
    // The windows' controls keep the desktop's theme and its own high contrast.
    void SetChromeColors(const std::string&) override {}

private:
    std::unique_ptr<QApplication> qt_;
};

} // namespace

std::unique_ptr<backend::ApplicationPeer> backend::MakeApplicationPeer(TApplication&) {
    return std::make_unique<QtApplicationPeer>();
}

} // namespace velmora
