#include "platform/ui/Control.h"

#include <utility>

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/UserAction.h"

namespace ui_detail {

void RunUserHandler(const TNotifyEvent& handler, TObject* sender) {
    if (!handler)
        return;
    // Without an application the handler is called directly, and an exception it throws reaches
    // the caller.
    if (Application != nullptr) {
        Application->Dispatch(handler, sender);
    } else {
        handler(sender);
    }
}

}  // namespace ui_detail

namespace {

// A control belongs to the form its parent is on, or to its parent when that is the form.
TForm* FormOf(TWinControl* parent) {
    if (parent == nullptr)
        return nullptr;
    if (auto* form = dynamic_cast<TForm*>(parent))
        return form;
    // The parent already knows its form, so nested controls get theirs without walking up the
    // tree.
    return parent->Owner();
}

}  // namespace

TComponent::TComponent(TForm* owner, std::string name) : owner_(owner), name_(std::move(name)) {}

TComponent::~TComponent() = default;

void TComponent::Changed() {
    if (peer_ != nullptr)
        peer_->StateChanged();
}

TControl::TControl(TWinControl* parent, std::string name)
    : TComponent(FormOf(parent), std::move(name)), parent_(parent) {}

void TControl::SetBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Changed();
}

void TControl::SetVisible(bool visible) {
    visible_ = visible;
    Changed();
}

void TControl::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Changed();
}

void TControl::SetCaption(const std::string& caption) {
    caption_ = caption;
    Changed();
}

void TControl::SetHint(const std::string& hint) {
    hint_ = hint;
    Changed();
}

void TControl::SetShowHint(bool show) {
    showHint_ = show;
    Changed();
}

void TControl::SetFont(const TFont& font) {
    font_ = font;
    Changed();
}

void TControl::SetFontColor(TColor color) {
    font_.color = color;
    Changed();
}

void TControl::SetColor(TColor color) {
    color_ = color;
    Changed();
}

void TControl::Repaint() {
    if (Application != nullptr)
        Application->Backend().Repaint(*this);
}

void TControl::Dispatch(const TNotifyEvent& handler) {
    ui_detail::RunUserHandler(handler, this);
}

void TWinControl::SetFocus() {
    if (Application != nullptr)
        Application->Backend().SetFocus(*this);
}

bool TWinControl::Focused() const {
    // Without an application no control has the focus.
    return Application != nullptr && Application->Backend().Focused(*this);
}
