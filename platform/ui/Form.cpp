#include "platform/ui/Form.h"

#include <utility>

#include "platform/ui/Application.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/UserAction.h"

TForm::TForm(std::string name) : TWinControl(nullptr, std::move(name)) {
    // A form is created hidden; Show or ShowModal makes it visible.
    TControl::SetVisible(false);
}

TForm::~TForm() = default;

TComponent* TForm::FindComponent(const std::string& name) const {
    for (const auto& component : components_) {
        if (component->Name() == name)
            return component.get();
    }
    return nullptr;
}

void TForm::SetClientSize(int width, int height) {
    clientWidth_ = width;
    clientHeight_ = height;
    Changed();
}

void TForm::Show() {
    SetVisible(true);
}

void TForm::Hide() {
    SetVisible(false);
}

void TForm::SetVisible(bool visible) {
    if (visible == Visible())
        return;
    TControl::SetVisible(visible);
    // OnShow runs before the window appears, so it can fill the controls first. The backend is
    // told of the state as it stands afterwards (OnShow may have closed the form again).
    struct TellBackend {
        TForm& form;
        ~TellBackend() {
            if (Application != nullptr)
                Application->Backend().FormVisibilityChanged(form);
        }
    } tell{*this};
    if (visible && OnShow)
        OnShow(this);
}

void TForm::Close() {
    if (OnClose)
        OnClose(this);
    if (showingModal_) {
        // ShowModal hides the form once the modal loop has ended.
        if (modalResult_ == mrNone)
            SetModalResult(mrCancel);
    } else {
        Hide();
    }
    if (Application != nullptr && Application->MainForm() == this)
        Application->Terminate();
}

void TForm::UserClose() {
    ui_detail::RunUserHandler([this](TObject*) { Close(); }, this);
}

TModalResult TForm::ShowModal() {
    SetModalResult(mrNone);
    showingModal_ = true;
    struct EndModal {
        TForm& form;
        ~EndModal() {
            form.showingModal_ = false;
            form.Hide();
        }
    } end{*this};
    Show();
    if (Application != nullptr && modalResult_ == mrNone)
        Application->Backend().RunModal(*this);
    return modalResult_;
}

void TForm::BringToFront() {
    if (Application != nullptr)
        Application->Backend().BringToFront(*this);
}

namespace {

// Shown and enabled, on shown and enabled parents: a person can press it.
bool Pressable(const TControl& control) {
    for (const TControl* c = &control; c != nullptr && dynamic_cast<const TForm*>(c) == nullptr;
         c = c->Parent()) {
        if (!c->Visible() || !c->Enabled())
            return false;
    }
    return true;
}

}  // namespace

bool TForm::UserPressEnter() {
    for (const auto& component : components_) {
        auto* button = dynamic_cast<TButton*>(component.get());
        if (button != nullptr && button->Default() && Pressable(*button)) {
            button->UserClick();
            return true;
        }
    }
    return false;
}

bool TForm::UserPressEscape() {
    for (const auto& component : components_) {
        auto* button = dynamic_cast<TButton*>(component.get());
        if (button != nullptr && button->Cancel() && Pressable(*button)) {
            button->UserClick();
            return true;
        }
    }
    return false;
}

void TForm::DoCreate() {
    if (OnCreate)
        OnCreate(this);
}
