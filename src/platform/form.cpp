#include "form.h"

#include "application.h"
#include "controls.h"
#include "qt_support.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <stdexcept>

namespace velmora {

// The top-level window of a form: its caption's close button, Alt+F4 and the
// window menu's close all go through TForm::Close.
class FormWindow : public QWidget {
public:
    explicit FormWindow(TForm& form) : form_(form) {
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
        setAutoFillBackground(true);
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        Application->Guard([this] { form_.Close(); });
    }

private:
    TForm& form_;
};

namespace {

// Raises and activates a window; the offscreen platform stacks no windows and
// warns on raise(), so there it is only activated.
void BringToFront(QWidget* window) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        window->raise();
    }
    window->activateWindow();
}

} // namespace

TForm::TForm() : window_(std::make_unique<FormWindow>(*this)) {
    ApplyFont();
}

TForm::~TForm() {
    controls_.clear(); // before the window that owns their widgets
}

QWidget* TForm::Window() const {
    return window_.get();
}
int TForm::ClientWidth() const {
    return window_->width();
}
int TForm::ClientHeight() const {
    return window_->height();
}
bool TForm::Visible() const {
    return window_->isVisible();
}

void TForm::ApplyFont() {
    window_->setFont(ToQFont(font_));
}

void TForm::SetModalResult(int result) {
    modalResult_ = result;
    if (modalLoop_ != nullptr && result != mrNone) {
        modalLoop_->exit();
    }
}

bool TForm::SetProperty(const std::string& name, const DefinitionValue& value) {
    if (name == "Left") {
        left_ = AsInt(value);
        window_->move(left_, top_);
    } else if (name == "Top") {
        top_ = AsInt(value);
        window_->move(left_, top_);
    } else if (name == "ClientWidth") {
        window_->setFixedWidth(AsInt(value));
    } else if (name == "ClientHeight") {
        window_->setFixedHeight(AsInt(value));
    } else if (name == "Caption") {
        caption_ = AsText(value);
        window_->setWindowTitle(QString::fromStdString(caption_));
    } else if (name == "Color") {
        QPalette palette = window_->palette();
        palette.setColor(QPalette::Window, ToQColor(AsColor(value)));
        window_->setPalette(palette);
    } else if (name == "BorderStyle") {
        if (AsIdentifier(value) != "bsSingle") {
            throw PropertyValueError("only bsSingle is supported");
        }
    } else if (name == "Position") {
        const std::string position = AsIdentifier(value);
        if (position == "poDesigned") {
            position_ = poDesigned;
        } else if (position == "poMainFormCenter") {
            position_ = poMainFormCenter;
        } else {
            throw PropertyValueError("unsupported position " + position);
        }
    } else if (name == "PixelsPerInch" || name == "TextHeight") {
        // Design metrics: the embedded font keeps the designed text sizes.
        AsInt(value);
    } else if (font_.SetProperty(name, value)) {
        ApplyFont();
    } else {
        return false;
    }
    return true;
}

bool TForm::SetEvent(const std::string& name, TNotifyEvent handler) {
    if (name != "OnActivate") {
        return false;
    }
    OnActivate = std::move(handler);
    return true;
}

TControl* TForm::Create(const std::string& className) {
    std::unique_ptr<TControl> control;
    if (className == "TLabel") {
        control = std::make_unique<TLabel>(*this);
    } else if (className == "TButton") {
        control = std::make_unique<TButton>(*this);
    } else if (className == "TBitBtn") {
        control = std::make_unique<TBitBtn>(*this);
    } else if (className == "TScrollBar") {
        control = std::make_unique<TScrollBar>(*this);
    } else if (className == "TImage") {
        control = std::make_unique<TImage>(*this);
    } else {
        return nullptr;
    }
    controls_.push_back(std::move(control));
    return controls_.back().get();
}

namespace {

// Applies the properties and events of `object` to `component`.
void Apply(TComponent& component, const ObjectDefinition& object, std::string_view resource,
           const std::map<std::string, TNotifyEvent>& methods) {
    for (const PropertyDefinition& property : object.properties) {
        const std::string where = "form definition " + std::string(resource) + ", line " +
                                  std::to_string(property.line) + ": ";
        const std::string owner = object.name + " (" + object.className + ")";
        const bool isEvent = property.name.starts_with("On") &&
                             property.value.kind == DefinitionValue::Kind::Identifier;
        if (isEvent) {
            const auto method = methods.find(property.value.text);
            if (method == methods.end()) {
                throw FormDefinitionError(where + "unknown method " + property.value.text +
                                          " for " + property.name + " of " + owner);
            }
            if (!component.SetEvent(property.name, method->second)) {
                throw FormDefinitionError(where + "unknown event " + property.name + " of " +
                                          owner);
            }
            continue;
        }
        try {
            if (!component.SetProperty(property.name, property.value)) {
                throw FormDefinitionError(where + "unknown property " + property.name + " of " +
                                          owner);
            }
        } catch (const PropertyValueError& error) {
            throw FormDefinitionError(where + "property " + property.name + " of " + owner + ": " +
                                      error.what());
        }
    }
}

} // namespace

void TForm::Load(std::string_view resource, std::string_view text) {
    const ObjectDefinition root = ParseFormDefinition(resource, text);
    const std::string where = "form definition " + std::string(resource) + ", line ";
    if (root.className != ClassName()) {
        throw FormDefinitionError(where + std::to_string(root.line) + ": the form's class is " +
                                  ClassName() + ", not " + root.className);
    }
    loading_ = true;
    Name = root.name;
    Apply(*this, root, resource, methods_);
    for (const ObjectDefinition& child : root.children) {
        const std::string line = where + std::to_string(child.line) + ": ";
        if (!child.children.empty()) {
            throw FormDefinitionError(line + child.name + " cannot hold other controls");
        }
        TControl* control = Create(child.className);
        if (control == nullptr) {
            throw FormDefinitionError(line + "unknown class " + child.className + " of " +
                                      child.name);
        }
        control->Name = child.name;
        Apply(*control, child, resource, methods_);
        const auto field = fields_.find(child.name);
        if (field == fields_.end()) {
            throw FormDefinitionError(line + "unknown field " + child.name);
        }
        if (!field->second(control)) {
            throw FormDefinitionError(line + "field " + child.name + " cannot hold a " +
                                      child.className);
        }
    }
    loading_ = false;
    for (const auto& control : controls_) {
        control->Loaded();
    }
    // Tab order: the controls that have one, chained in its order.
    std::vector<TControl*> tabbed;
    for (const auto& control : controls_) {
        if (control->TabOrder() >= 0) {
            tabbed.push_back(control.get());
        } else {
            control->Widget()->setFocusPolicy(Qt::NoFocus);
        }
    }
    std::stable_sort(tabbed.begin(), tabbed.end(),
                     [](TControl* a, TControl* b) { return a->TabOrder() < b->TabOrder(); });
    for (std::size_t k = 1; k < tabbed.size(); ++k) {
        QWidget::setTabOrder(tabbed[k - 1]->Widget(), tabbed[k]->Widget());
    }
}

void TForm::FocusFirstControl() {
    const TControl* first = nullptr;
    for (const auto& control : controls_) {
        if (control->TabOrder() >= 0 &&
            (first == nullptr || control->TabOrder() < first->TabOrder())) {
            first = control.get();
        }
    }
    if (first != nullptr) {
        first->Widget()->setFocus(Qt::ActiveWindowFocusReason);
    }
}

void TForm::Place() {
    const TForm* main = Application->MainForm();
    if (position_ != poMainFormCenter || main == nullptr || main == this) {
        window_->move(left_, top_);
        return;
    }
    // Both outer frames are the client plus the same decorations.
    const QRect mainFrame = main->Window()->frameGeometry();
    const QSize decorations = mainFrame.size() - main->Window()->size();
    const QSize ownFrame = window_->size() + decorations;
    const int x = (mainFrame.width() - ownFrame.width()) / 2 + mainFrame.left();
    const int y = (mainFrame.height() - ownFrame.height()) / 2 + mainFrame.top();
    window_->move(std::max(x, 0), std::max(y, 0));
}

void TForm::ShowAndActivate() {
    if (!shownBefore_) {
        Place();
    }
    window_->show();
    BringToFront(window_.get());
    if (!shownBefore_) {
        FocusFirstControl();
        shownBefore_ = true;
    }
    Fire(OnActivate, this);
}

void TForm::Hide() {
    window_->hide();
}

int TForm::ShowModal() {
    if (Modal() || Visible()) {
        throw std::logic_error("Cannot make a visible window modal");
    }
    window_->setWindowModality(Qt::ApplicationModal);
    ShowAndActivate();
    modalResult_ = mrNone;
    QEventLoop loop;
    modalLoop_ = &loop;
    Application->EnterModal(this);
    if (!Application->Terminated()) {
        loop.exec();
    }
    Application->LeaveModal(this);
    modalLoop_ = nullptr;
    if (modalResult_ == mrNone) { // the application is terminating
        modalResult_ = mrCancel;
    }
    window_->hide();
    window_->setWindowModality(Qt::NonModal);
    if (TForm* main = Application->MainForm(); main != nullptr && main != this) {
        BringToFront(main->Window());
    }
    return modalResult_;
}

void TForm::Close() {
    if (Modal()) {
        SetModalResult(mrCancel);
    } else if (Application->MainForm() == this) {
        Application->Terminate();
    } else {
        Hide();
    }
}

} // namespace velmora
