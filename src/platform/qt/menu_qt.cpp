// Context menus on Qt: a QMenu whose actions also sit on the window, so their
// shortcuts work with the menu closed.
#include "application.h"
#include "menu.h"
#include "qt_native.h"

#include <QActionGroup>
#include <QMenu>
#include <QShortcut>
#include <map>

namespace velmora {
namespace {

// Shows a popup's items as a QMenu and sends the user's choices back to the popup. The constructor
// hooks up the ways to open the menu, ItemAdded appends one action per item, and ItemChanged later
// finds that action by the item's index. Connections use the menu as their context object, so they
// end with it and no lambda runs on a destroyed peer.
class QtMenuPeer final : public backend::MenuPeer {
public:
    explicit QtMenuPeer(TPopupMenu& popup) : popup_(popup) {
        QWidget* window = QtWindow(popup.Control().Owner());
        QWidget* widget = QtWidget(popup.Control());
        menu_ = new QMenu(window);
        // A disabled item's description, why it cannot be chosen, shows as
        // its tip; only items given one have a tip.
        menu_->setToolTipsVisible(true);
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(widget, &QWidget::customContextMenuRequested, menu_,
                         [this, widget](const QPoint& at) {
                             // Fired before the menu opens, so what the handler changes in the
                             // items already shows; popup() then returns without waiting for a
                             // choice.
                             Fire(popup_.OnPopup, &popup_);
                             menu_->popup(widget->mapToGlobal(at));
                         });
        // The keyboard's ways to a context menu, from whichever control has
        // the focus: the picture itself takes none.
        for (const std::string_view keys : kMenuKeys) {
            auto* shortcut = new QShortcut(
                QKeySequence::fromString(QString::fromUtf8(keys.data(), std::ssize(keys)),
                                         QKeySequence::PortableText),
                window);
            QObject::connect(shortcut, &QShortcut::activated, menu_, [this] { popup_.Popup(); });
        }
    }
    // Takes the actions and groups along, being the menu's children. The window must still exist
    // here, since as parent it would have deleted the menu itself.
    ~QtMenuPeer() override { delete menu_; }
    QtMenuPeer(const QtMenuPeer&) = delete;
    QtMenuPeer& operator=(const QtMenuPeer&) = delete;

    void ItemAdded(int index) override {
        const TMenuItem& item = popup_.Item(index);
        if (item.Separator) {
            // Separators are stored too, keeping positions equal to item indexes: with Copy, a
            // separator and Save, Save is at 2. Items must therefore be added in index order.
            actions_.push_back(item.Caption.empty()
                                   ? menu_->addSeparator()
                                   : menu_->addSection(QString::fromStdString(item.Caption)));
            return;
        }
        QAction* action = menu_->addAction(QString::fromStdString(item.Caption));
        if (!item.ShortCut.empty()) {
            action->setShortcut(QKeySequence::fromString(QString::fromStdString(item.ShortCut),
                                                         QKeySequence::PortableText));
            action->setShortcutContext(Qt::WindowShortcut);
            // The window only lists the action; the menu still owns it.
            QtWindow(popup_.Control().Owner())->addAction(action);
        }
        action->setCheckable(item.RadioGroup != 0 || item.Checkable);
        if (item.RadioGroup != 0) {
            // A number's first item finds null here and creates the group; later items with that
            // number join it, so checking one unchecks the others. Zero means no group.
            QActionGroup*& group = groups_[item.RadioGroup];
            if (group == nullptr) {
                group = new QActionGroup(menu_);
                group->setExclusive(true);
            }
            group->addAction(action);
        }
        action->setChecked(item.Checked);
        action->setEnabled(item.Enabled);
        action->setToolTip(QString::fromStdString(item.Description));
        QObject::connect(action, &QAction::triggered, menu_,
                         [this, index] { popup_.Click(index); });
        actions_.push_back(action);
    }

    // Refreshes caption, check mark, enabled state and tip only; shortcut, checkability and group
    // stay as they were when the item was added.
    void ItemChanged(int index) override {
        QAction* action = actions_.at(static_cast<std::size_t>(index));
        const TMenuItem& item = popup_.Item(index);
        const QSignalBlocker quiet(action);
        action->setText(QString::fromStdString(item.Caption));
        action->setChecked(item.Checked);
        action->setEnabled(item.Enabled);
        action->setToolTip(QString::fromStdString(item.Description));
    }

    void Show() override {
        QWidget* widget = QtWidget(popup_.Control());
        menu_->popup(widget->mapToGlobal(widget->rect().center()));
    }

private:
    // Held by reference, so the popup must outlive this peer.
    TPopupMenu& popup_;
    QMenu* menu_ = nullptr; // owned here, though parented to the window
    std::vector<QAction*> actions_;
    std::map<int, QActionGroup*> groups_;
};

} // namespace

std::unique_ptr<backend::MenuPeer> backend::MakeMenuPeer(TPopupMenu& menu) {
    return std::make_unique<QtMenuPeer>(menu);
}

} // namespace velmora
