#pragma once
// The widget of one control. StateChanged copies the model into the widget with the widget's
// signals blocked, so only a person's input reaches the model; a widget signal runs the
// model's user action through Act.
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>

#include "platform/ui/Control.h"

class QtBackend;

namespace qtui {

class QtControlPeer : public QObject, public ComponentPeer {
  public:
    // The widget is owned by its Qt parent (the form's window holds them all).
    QtControlPeer(QtBackend& backend, TControl& control, QWidget* widget);

    TControl& Control() const { return control_; }
    QWidget* Widget() const { return widget_; }
    // Where the control's children are placed.
    virtual QWidget* Container() const { return widget_; }

    void StateChanged() final;

  protected:
    enum class Background { None, Window, Base };

    // What this kind of control shows beyond the common state.
    virtual void ApplyOwn() {}
    virtual void ApplyGeometry();
    virtual void ApplyVisibility();
    // Which palette role the model's Color paints: the face (labels, boxes) or the editable
    // area (edits, lists); buttons keep the style's.
    virtual Background BackgroundRole() const { return Background::None; }
    // A control whose changes alone need not be drawn at once (a bar that long work moves).
    virtual bool DrawnWithinInterval() const { return false; }

    // Runs a user action unless the widget is being updated from the model, then brings the
    // widget back in step (the model may have refused or changed the input).
    void Act(const std::function<void()>& action);
    bool Updating() const { return updating_; }
    QtBackend& Backend() const { return backend_; }

  private:
    void ApplyFont();
    void ApplyPalette();

    QtBackend& backend_;
    TControl& control_;
    QPointer<QWidget> widget_;
    QPalette initialPalette_;
    std::optional<TFont> appliedFont_;
    std::optional<std::pair<TColor, TColor>> appliedColors_;  // face, text
    bool updating_ = false;
};

}  // namespace qtui
