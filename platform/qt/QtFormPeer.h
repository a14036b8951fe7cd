#pragma once
// The window of a form: a top-level widget whose client area (ClientWidth x ClientHeight, below
// the menu bar) holds the controls' widgets at the model's positions. It owns the peers of all
// the form's controls and of its menu.
#include <QObject>
#include <memory>
#include <vector>

#include "platform/qt/QtControlPeer.h"
#include "platform/qt/QtMenuPeer.h"
#include "platform/ui/Form.h"

class QMenuBar;

namespace qtui {

class QtFormPeer : public QObject, public ComponentPeer {
  public:
    QtFormPeer(QtBackend& backend, TForm& form);
    ~QtFormPeer() override;

    TForm& Form() const { return form_; }
    QWidget& Window() const { return *window_; }

    // Makes peers for the controls (and the menu) that have none yet.
    void SyncTree();
    void StateChanged() override;

    // transientParent: the window this one stays above (the main form's), or null.
    void Show(QWidget* transientParent);
    void Hide();

  private:
    void SyncChildren(TWinControl& parent, QWidget* container, QtControlPeer* parentPeer,
                      std::vector<QtControlPeer*>& made);
    void ApplyWindowFlags();
    void Place();
    void KeepOnScreen();
    bool UserKey(int key);
    void LearnGeometry();
    void MoveToModel();

    QtBackend& backend_;
    TForm& form_;
    std::unique_ptr<QWidget> window_;
    QWidget* client_;
    QMenuBar* bar_ = nullptr;
    std::unique_ptr<QtMenuPeer> menu_;
    std::vector<std::unique_ptr<QtControlPeer>> peers_;  // destroyed before the window
    bool placed_ = false;
    bool learning_ = false;  // the model is being told the window's geometry
};

}  // namespace qtui
