// Forms on Qt: a top-level QWidget per form and a nested event loop for a
// modal showing.
#include "application.h"
#include "qt_native.h"
#include "qt_support.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>
#include <map>

namespace velmora {

namespace {

std::map<const TForm*, FormWindow*>& Windows() {
    static std::map<const TForm*, FormWindow*> windows;
    return windows;
}

} // namespace

FormWindow::FormWindow(TForm& owner) : form(owner) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    SetAccessibleRole(*this, QAccessible::Window);
    Windows()[&form] = this;
}

FormWindow::~FormWindow() {
    Windows().erase(&form);
}

QWidget* QtWindow(const TForm& form) {
    return Windows().at(&form);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    Application->Guard([this] { form.Close(); });
}

// Enter in a text field reaches the form through the field's returnPressed.
void FormWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
        form.DialogKey(TDialogKey::Escape, false)) {
        return;
    }
    QWidget::keyPressEvent(event);
}

namespace {

// Qt ends a window's title with " — <display name>" unless it ends with that
// name already, as the window system receives it. A form's caption names the
// program itself ("Velmora – čísla a graf dráhy"), so the name is set aside
// meanwhile; dialogs keep it.
template <typename Action> void WithCaptionAsItIs(Action action) {
    const QString name = QGuiApplication::applicationDisplayName();
    if (name == QCoreApplication::applicationName()) { // none set: nothing is added
        action();
        return;
    }
    QGuiApplication::setApplicationDisplayName(QString());
    action();
    QGuiApplication::setApplicationDisplayName(name);
}

class QtFormPeer final : public backend::FormPeer {
public:
    explicit QtFormPeer(TForm& form) : window_(form) {}

    bool Visible() const override { return window_.isVisible(); }
    void SetName(const std::string& name) override {
        window_.setObjectName(QString::fromStdString(name));
    }
    void SetFont(const FontSpec& font) override { window_.setFont(ToQFont(font)); }
    void SetPlacement(int left, int top, int clientWidth, int clientHeight) override {
        window_.move(left, top);
        window_.setFixedSize(clientWidth, clientHeight);
    }
    void SetCaption(const std::string& caption) override {
        WithCaptionAsItIs([&] { window_.setWindowTitle(QString::fromStdString(caption)); });
    }
    void SetColor(Pixel color) override {
        QPalette palette = window_.palette();
        palette.setColor(QPalette::Window, QColor::fromRgb(color));
        window_.setPalette(palette);
    }
    void SetTabOrder(const std::vector<TControl*>& tabbed) override {
        for (std::size_t k = 1; k < tabbed.size(); ++k) {
            QWidget::setTabOrder(QtWidget(*tabbed[k - 1]), QtWidget(*tabbed[k]));
        }
    }
    backend::Rect Frame() const override {
        const QRect frame = window_.frameGeometry();
        return {frame.left(), frame.top(), frame.width(), frame.height()};
    }
    backend::Rect WorkArea() const override {
        const QRect screen = window_.screen()->availableGeometry();
        return {screen.left(), screen.top(), screen.width(), screen.height()};
    }
    void MoveFrame(int left, int top) override { window_.move(left, top); }
    // The window system takes the title as the window is first shown.
    void Show() override {
        WithCaptionAsItIs([this] { window_.show(); });
    }
    void Hide() override { window_.hide(); }
    // A transient window: the window system keeps it above its owner.
    void KeepAbove(const TForm& owner) override {
        QWidget* ownerWindow = QtWindow(owner);
        // Made now, its native window takes its caption as it is.
        WithCaptionAsItIs([this] { window_.winId(); });
        ownerWindow->winId();
        window_.windowHandle()->setTransientParent(ownerWindow->windowHandle());
    }
    // The offscreen platform stacks no windows and warns on raise(), so
    // there the window is only activated.
    void BringToFront() override {
        if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
            window_.raise();
        }
        window_.activateWindow();
    }
    void SetModality(bool modal) override {
        window_.setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    }
    bool RunModalLoop() override {
        QEventLoop loop;
        window_.modalLoop = &loop;
        loop.exec();
        window_.modalLoop = nullptr;
        return true;
    }
    void EndModalLoop() override {
        if (window_.modalLoop != nullptr) {
            window_.modalLoop->exit();
        }
    }

private:
    FormWindow window_;
};

} // namespace

std::unique_ptr<backend::FormPeer> backend::MakeFormPeer(TForm& form) {
    return std::make_unique<QtFormPeer>(form);
}

} // namespace velmora
