/*
 * Builds a menu bar from a tree of TMenuItem and keeps it in step with the model. Rebuild empties
 * the bar, then AddItems walks the tree and gives each item an action or submenu, a window
 * shortcut and an ItemPeer that copies later changes onto both. A changed number of children, or a
 * change of the menu itself, leads through ScheduleRebuild to a new build from the event loop.
 * Triggered actions and shortcuts call the model inside the backend's RunUserAction.
 */
#include "platform/qt/QtMenuPeer.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTimer>

#include "platform/qt/QtBackend.h"
#include "platform/qt/QtChild.h"
#include "platform/qt/QtText.h"

namespace qtui {

// Keeps one item's action and shortcut in step with the item.
class QtMenuPeer::ItemPeer : public ComponentPeer {
  public:
    // The shortcut arrives with an empty key sequence; the StateChanged call at the end gives it
    // its key and the action its state.
    ItemPeer(QtMenuPeer& menu, TMenuItem& item, QAction& action, QShortcut& shortcut)
        : menu_(menu),
          item_(item),
          action_(&action),
          shortcut_(&shortcut),
          childCount_(item.Items().size()) {
        item_.SetPeer(this);
        StateChanged();
    }

    void StateChanged() override {
        if (item_.Items().size() != childCount_)
            menu_.ScheduleRebuild();
        if (action_ != nullptr) {
            const bool separator = item_.Caption() == "-";
            action_->setSeparator(separator);
            // Some styles draw a separator's text; its "-" is only the mark of a separator.
            QString text = separator ? QString() : ToQString(item_.Caption());
            // Qt shows the part after a tab in the menu's shortcut column, so "Open" with "Ctrl+O"
            // becomes "Open\tCtrl+O". The key itself is held by the QShortcut, not by the action.
            if (!item_.ShortCut().empty())
                text += QLatin1Char('\t') + ToQString(item_.ShortCut());
            action_->setText(text);
            action_->setEnabled(item_.Enabled());
            action_->setVisible(item_.Visible());
        }
        if (shortcut_ != nullptr) {
            shortcut_->setKey(
                QKeySequence::fromString(ToQString(item_.ShortCut()), QKeySequence::PortableText));
            // Visible() does not enter this condition, which is what keeps a hidden item's key
            // working.
            shortcut_->setEnabled(item_.Enabled() && !item_.ShortCut().empty());
        }
    }

  private:
    QtMenuPeer& menu_;
    TMenuItem& item_;
    // Both pointers turn null if Qt deletes the object first, hence the tests in StateChanged.
    QPointer<QAction> action_;
    QPointer<QShortcut> shortcut_;
    std::size_t childCount_;
};

QtMenuPeer::QtMenuPeer(QtBackend& backend, TMainMenu& menu, QMenuBar& bar, QWidget& window)
    : backend_(backend), menu_(menu), bar_(bar), window_(window) {
    menu_.SetPeer(this);
    Rebuild();
}

QtMenuPeer::~QtMenuPeer() = default;

void QtMenuPeer::ScheduleRebuild() {
    // Several changes in one handler lead to one rebuild, as the flag stays set until Rebuild
    // runs.
    if (rebuildPending_)
        return;
    rebuildPending_ = true;
    QTimer::singleShot(0, this, [this] { Rebuild(); });
}

void QtMenuPeer::Rebuild() {
    rebuildPending_ = false;
    bar_.clear();
    for (auto& object : built_) {
        if (object != nullptr)
            object->deleteLater();
    }
    built_.clear();
    // The old ItemPeers go before AddItems lets new ones register with the same items.
    items_.clear();
    AddItems(bar_, menu_.Items());
}

void QtMenuPeer::AddItems(QWidget& owner, const std::vector<TMenuItem*>& items) {
    for (TMenuItem* item : items) {
        QAction* action = nullptr;
        if (!item->Items().empty()) {
            auto* submenu = MakeChild<QMenu>(&owner, ToQString(item->Caption()));
            owner.addAction(submenu->menuAction());
            AddItems(*submenu, item->Items());
            action = submenu->menuAction();
            built_.emplace_back(submenu);
        } else {
            action = MakeChild<QAction>(&owner, ToQString(item->Caption()));
            owner.addAction(action);
            connect(action, &QAction::triggered, this,
                    [this, item] { backend_.RunUserAction([item] { item->UserClick(); }); });
            built_.emplace_back(action);
        }
        auto* shortcut = MakeChild<QShortcut>(&window_, QKeySequence());
        shortcut->setContext(Qt::WindowShortcut);
        // The shortcut text is read when the key is pressed, so a ShortCut changed since the build
        // is the one passed on.
        connect(shortcut, &QShortcut::activated, this, [this, item] {
            backend_.RunUserAction([this, item] { menu_.UserShortCut(item->ShortCut()); });
        });
        built_.emplace_back(shortcut);
        items_.push_back(std::make_unique<ItemPeer>(*this, *item, *action, *shortcut));
    }
}

}  // namespace qtui
