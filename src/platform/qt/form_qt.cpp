// Forms on Qt: a top-level QWidget per form and a nested event loop for a
// modal showing.
#include "application.h"
#include "qt_native.h"
#include "qt_support.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace velmora {

TForm::Native::Native(TForm& owner) : form(owner) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
}

void TForm::Native::closeEvent(QCloseEvent* event) {
    event->ignore();
    Application->Guard([this] { form.Close(); });
}

TForm::TForm() : native_(std::make_unique<Native>(*this)) {
    ApplyFont();
}

TForm::~TForm() {
    controls_.clear(); // before the window that owns their widgets
}

bool TForm::Visible() const {
    return native_->isVisible();
}

void TForm::ApplyName() {
    native_->setObjectName(QString::fromStdString(Name));
}

void TForm::ApplyFont() {
    native_->setFont(ToQFont(font_));
}

void TForm::ApplyPlacement() {
    native_->move(left_, top_);
    native_->setFixedSize(clientWidth_, clientHeight_);
}

void TForm::ApplyCaption() {
    native_->setWindowTitle(QString::fromStdString(caption_));
}

void TForm::ApplyColor(TColor color) {
    QPalette palette = native_->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    native_->setPalette(palette);
}

void TForm::ApplyTabOrder(const std::vector<TControl*>& tabbed) {
    for (std::size_t k = 1; k < tabbed.size(); ++k) {
        QWidget::setTabOrder(QtWidget(*tabbed[k - 1]), QtWidget(*tabbed[k]));
    }
}

void TForm::Place() {
    const TForm* main = Application->MainForm();
    if (position_ == poDesigned || main == nullptr || main == this) {
        native_->move(left_, top_);
        return;
    }
    // Both outer frames are the client plus the same decorations.
    const QRect mainFrame = QtWindow(*main)->frameGeometry();
    const QSize decorations = mainFrame.size() - QtWindow(*main)->size();
    const QSize ownFrame = native_->size() + decorations;
    if (position_ == poBesideMainForm) {
        const QRect screen = QtWindow(*main)->screen()->availableGeometry();
        QPoint at(mainFrame.right() + 1, mainFrame.top()); // beside
        if (at.x() + ownFrame.width() > screen.right() + 1) {
            at = {mainFrame.left(), mainFrame.bottom() + 1}; // below
            if (at.y() + ownFrame.height() > screen.bottom() + 1) {
                // No room either way: at the screen's right edge.
                at = {screen.right() + 1 - ownFrame.width(), mainFrame.top()};
            }
        }
        native_->move(std::max(at.x(), screen.left()), std::max(at.y(), screen.top()));
        return;
    }
    const int x = (mainFrame.width() - ownFrame.width()) / 2 + mainFrame.left();
    const int y = (mainFrame.height() - ownFrame.height()) / 2 + mainFrame.top();
    native_->move(std::max(x, 0), std::max(y, 0));
}

void TForm::ShowWindow() {
    native_->show();
}

// The offscreen platform stacks no windows and warns on raise(), so there the
// window is only activated.
void TForm::BringToFront() {
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        native_->raise();
    }
    native_->activateWindow();
}

void TForm::Hide() {
    native_->hide();
}

void TForm::SetModality(bool modal) {
    native_->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
}

void TForm::RunModalLoop() {
    QEventLoop loop;
    native_->modalLoop = &loop;
    loop.exec();
    native_->modalLoop = nullptr;
}

void TForm::EndModalLoop() {
    if (native_->modalLoop != nullptr) {
        native_->modalLoop->exit();
    }
}

} // namespace velmora
