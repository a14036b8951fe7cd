#include "platform/qt/QtControlPeer.h"

#include <QSignalBlocker>

#include "platform/qt/QtBackend.h"
#include "platform/qt/QtText.h"

namespace qtui {

QtControlPeer::QtControlPeer(QtBackend& backend, TControl& control, QWidget* widget)
    : backend_(backend), control_(control), widget_(widget), initialPalette_(widget->palette()) {}

void QtControlPeer::StateChanged() {
    if (widget_ == nullptr)
        return;
    const bool wasUpdating = updating_;
    updating_ = true;
    {
        const QSignalBlocker blocker(widget_);
        ApplyGeometry();
        widget_->setEnabled(control_.Enabled());
        widget_->setToolTip(control_.ShowHint() ? ToQString(control_.Hint()) : QString());
        ApplyFont();
        ApplyPalette();
        ApplyOwn();
        ApplyVisibility();
    }
    updating_ = wasUpdating;
    if (!DrawnWithinInterval())
        backend_.NoteNewContent();
}

void QtControlPeer::ApplyGeometry() {
    widget_->setGeometry(control_.Left(), control_.Top(), control_.Width(), control_.Height());
}

void QtControlPeer::ApplyVisibility() {
    widget_->setVisible(control_.Visible());
}

void QtControlPeer::Act(const std::function<void()>& action) {
    if (updating_)
        return;
    backend_.RunUserAction(action);
    StateChanged();
}

void QtControlPeer::ApplyFont() {
    if (appliedFont_ == control_.Font())
        return;
    appliedFont_ = control_.Font();
    widget_->setFont(ToQFont(control_.Font()));
}

void QtControlPeer::ApplyPalette() {
    const std::pair<TColor, TColor> colors{control_.Color(), control_.Font().color};
    if (appliedColors_ == colors)
        return;
    appliedColors_ = colors;

    // Starting from the untouched palette lets a colour be undone: red text set back to
    // clWindowText gets the style's own colour again.
    QPalette palette = initialPalette_;
    if (colors.second != clWindowText) {
        // The disabled group keeps the style's grey, as a disabled control should look.
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                palette.setColor(group, role, ToQColor(colors.second));
        }
    }
    switch (BackgroundRole()) {
        case Background::Window:
            // A face in clBtnFace is left unfilled, so the parent shows through.
            widget_->setAutoFillBackground(colors.first != clBtnFace);
            if (colors.first != clBtnFace)
                palette.setColor(QPalette::Window, ToQColor(colors.first));
            break;
        case Background::Base:
            if (colors.first != clWindow)
                palette.setColor(QPalette::Base, ToQColor(colors.first));
            break;
        case Background::None:
            break;
    }
    widget_->setPalette(palette);
}

}  // namespace qtui
