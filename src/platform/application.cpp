#include "application.h"

#include "form.h"
#include "qt_support.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace velmora {

TApplication* Application = nullptr;

namespace {

// While the toolkit connects to the display, a fatal Qt message means there
// is none: say so in one line and leave, instead of Qt's abort.
QtMessageHandler previousHandler = nullptr;
std::vector<std::pair<QtMsgType, QString>>* startupMessages = nullptr;
const char* programName = "velmora";

void StartupMessageHandler(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (type == QtFatalMsg) {
        const char* display = std::getenv("DISPLAY");
        const std::string which = display != nullptr && *display != '\0'
                                      ? std::string("DISPLAY=") + display
                                      : std::string("DISPLAY is not set");
        std::fprintf(stderr,
                     "%s: cannot open a display (%s): run it in a desktop session; "
                     "velmora-render makes pictures without one\n",
                     programName, which.c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (startupMessages != nullptr) {
        startupMessages->emplace_back(type, message);
    } else if (previousHandler != nullptr) {
        previousHandler(type, context, message);
    }
}

} // namespace

std::string ExceptionMessage(std::string_view text) {
    std::string message(text);
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        message += '.';
    }
    return message;
}

TApplication::TApplication(int& argc, char** argv) : argc_(argc), argv_(argv) {
    Application = this;
    if (argc > 0 && argv[0] != nullptr) {
        const std::string_view path(argv[0]);
        const auto slash = path.find_last_of('/');
        static std::string name;
        name = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
        programName = name.c_str();
    }
}

TApplication::~TApplication() {
    forms_.clear(); // the windows go before the toolkit
    qt_.reset();
    if (Application == this) {
        Application = nullptr;
    }
}

void TApplication::Initialize() {
    if (qt_) {
        return;
    }
    // Whole scale factors keep the steps crisp on high-DPI screens.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    std::vector<std::pair<QtMsgType, QString>> messages;
    startupMessages = &messages;
    previousHandler = qInstallMessageHandler(StartupMessageHandler);
    qt_ = std::make_unique<QApplication>(argc_, argv_);
    startupMessages = nullptr;
    qInstallMessageHandler(previousHandler);
    for (const auto& [type, message] : messages) {
        qt_message_output(type, QMessageLogContext(), message); // now the usual handler
    }
    qt_->setQuitOnLastWindowClosed(false);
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

void TApplication::SetApplicationId(const std::string& id) {
    const QString name = QString::fromStdString(id);
    QCoreApplication::setApplicationName(name);
    QGuiApplication::setDesktopFileName(name);
}

void TApplication::SetTitle(const std::string& title) {
    title_ = title;
    if (qt_) {
        QGuiApplication::setApplicationDisplayName(QString::fromStdString(title));
    }
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
    if (mainForm_ == nullptr) {
        mainForm_ = form.get();
    }
    forms_.push_back(std::move(form));
}

void TApplication::Run() {
    if (mainForm_ == nullptr || terminated_) {
        return;
    }
    mainForm_->ShowAndActivate();
    qt_->exec();
}

void TApplication::Terminate() {
    terminated_ = true;
    for (TForm* form : modal_) {
        form->SetModalResult(form->ModalResult() == mrNone ? mrCancel : form->ModalResult());
    }
    QTimer::singleShot(0, qt_.get(), [] { QCoreApplication::exit(0); });
}

void TApplication::EnterModal(TForm* form) {
    modal_.push_back(form);
}

void TApplication::LeaveModal(TForm* form) {
    std::erase(modal_, form);
}

void TApplication::ShowException(std::string_view text) {
    const std::string message = ExceptionMessage(text);
    if (OnException) {
        OnException(message);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(title_),
                    QString::fromStdString(message), QMessageBox::Ok);
    box.exec();
}

} // namespace velmora
