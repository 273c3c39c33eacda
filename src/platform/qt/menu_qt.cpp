// Context menus on Qt: a QMenu whose actions also sit on the window, so their
// shortcuts work with the menu closed.
#include "application.h"
#include "controls.h"
#include "menu.h"
#include "qt_native.h"

#include <QActionGroup>
#include <QMenu>
#include <QShortcut>
#include <map>

namespace velmora {

struct TPopupMenu::Native {
    QMenu* menu = nullptr; // owned by the window
    std::vector<QAction*> actions;
    std::map<int, QActionGroup*> groups;
};

namespace {

QMenu* MenuOf(const TPopupMenu& popup) {
    return popup.GetNative().menu;
}

} // namespace

TPopupMenu::TPopupMenu(TControl& control) : control_(control), native_(std::make_unique<Native>()) {
    QWidget* window = QtWindow(control.Owner());
    QWidget* widget = QtWidget(control);
    native_->menu = new QMenu(window);
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(widget, &QWidget::customContextMenuRequested, native_->menu,
                     [this, widget](const QPoint& at) {
                         Fire(OnPopup, this);
                         MenuOf(*this)->popup(widget->mapToGlobal(at));
                     });
    // The keyboard's ways to a context menu, from whichever control has the
    // focus: the picture itself takes none.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        auto* shortcut = new QShortcut(keys, window);
        QObject::connect(shortcut, &QShortcut::activated, native_->menu, [this] { Popup(); });
    }
}

TPopupMenu::~TPopupMenu() {
    delete native_->menu;
}

void TPopupMenu::Popup() {
    Fire(OnPopup, this);
    QWidget* widget = QtWidget(control_);
    native_->menu->popup(widget->mapToGlobal(widget->rect().center()));
}

void TPopupMenu::ApplyAdded(int index) {
    const TMenuItem& item = Item(index);
    QMenu* menu = native_->menu;
    if (item.Separator) {
        native_->actions.push_back(menu->addSeparator());
        return;
    }
    QAction* action = menu->addAction(QString::fromStdString(item.Caption));
    if (!item.ShortCut.empty()) {
        action->setShortcut(QKeySequence::fromString(QString::fromStdString(item.ShortCut),
                                                     QKeySequence::PortableText));
        action->setShortcutContext(Qt::WindowShortcut);
        QtWindow(control_.Owner())->addAction(action);
    }
    action->setCheckable(item.RadioGroup != 0 || item.Checkable);
    if (item.RadioGroup != 0) {
        QActionGroup*& group = native_->groups[item.RadioGroup];
        if (group == nullptr) {
            group = new QActionGroup(menu);
            group->setExclusive(true);
        }
        group->addAction(action);
    }
    action->setChecked(item.Checked);
    QObject::connect(action, &QAction::triggered, menu, [this, index] { Click(index); });
    native_->actions.push_back(action);
}

void TPopupMenu::ApplyItem(int index) {
    QAction* action = native_->actions.at(static_cast<std::size_t>(index));
    const QSignalBlocker quiet(action);
    action->setChecked(Item(index).Checked);
}

} // namespace velmora
