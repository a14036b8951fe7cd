#pragma once
// Peer of a form's main menu: the menu bar with one action per item, and one window shortcut
// per item, so a shortcut works also for an item the menu does not show.
#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

#include "platform/ui/Menus.h"

class QMenuBar;
class QWidget;
class QtBackend;

namespace qtui {

class QtMenuPeer : public QObject, public ComponentPeer {
  public:
    QtMenuPeer(QtBackend& backend, TMainMenu& menu, QMenuBar& bar, QWidget& window);
    ~QtMenuPeer() override;

    void StateChanged() override { ScheduleRebuild(); }
    // Items were added: the bar is built anew once control is back in the event loop, never
    // under the feet of an action being triggered.
    void ScheduleRebuild();

  private:
    class ItemPeer;

    void Rebuild();
    void AddItems(QWidget& owner, const std::vector<TMenuItem*>& items);

    QtBackend& backend_;
    TMainMenu& menu_;
    QMenuBar& bar_;
    QWidget& window_;
    std::vector<std::unique_ptr<ItemPeer>> items_;
    std::vector<QPointer<QObject>> built_;
    bool rebuildPending_ = false;
};

}  // namespace qtui
