#pragma once
// Peers of the drive box and the folder list.
#include <string>
#include <vector>

#include "platform/qt/QtControlPeer.h"
#include "platform/ui/FileCtrl.h"

class QComboBox;
class QListWidget;
class QListWidgetItem;

namespace qtui {

class QtDriveComboBoxPeer : public QtControlPeer {
  public:
    QtDriveComboBoxPeer(QtBackend& backend, TDriveComboBox& drives, QWidget* parent);

  protected:
    void ApplyOwn() override;
    Background BackgroundRole() const override { return Background::Base; }

  private:
    TDriveComboBox& drives_;
    QComboBox* view_;
    std::vector<std::string> appliedDrives_;
};

// The folder's own path from the root down (each opens that folder), then its sub-folders.
class QtDirectoryListBoxPeer : public QtControlPeer {
  public:
    QtDirectoryListBoxPeer(QtBackend& backend, TDirectoryListBox& list, QWidget* parent);

  protected:
    void ApplyOwn() override;
    Background BackgroundRole() const override { return Background::Base; }
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void OnActivated(QListWidgetItem* item);

    TDirectoryListBox& list_;
    QListWidget* view_;
    std::string appliedDirectory_;
    bool filled_ = false;
};

}  // namespace qtui
