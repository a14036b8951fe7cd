#pragma once
// A form owns every component on it. Forms are built in their constructors (controls, captions,
// positions, handler bindings); the application object creates them and runs OnCreate.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Control.h"

class TMainMenu;

enum class TBorderStyle { Sizeable, Single, Dialog, None };
enum class TPosition { Designed, ScreenCenter };

struct TBorderIcons {
    bool systemMenu = true;
    bool minimize = true;
    bool maximize = true;
};

class TForm : public TWinControl {
  public:
    explicit TForm(std::string name);
    ~TForm() override;

    // Creates a control on parent (this form or a container on it), owned by the form.
    template <class T, class... Args>
    T* Make(TWinControl* parent, std::string name, Args&&... args) {
        auto control = std::make_unique<T>(parent, std::move(name), std::forward<Args>(args)...);
        T* raw = control.get();
        parent->AddControl(raw);
        components_.push_back(std::move(control));
        return raw;
    }

    // Creates a component without a place on the form (dialogs, menus).
    template <class T, class... Args>
    T* MakeComponent(std::string name, Args&&... args) {
        auto component = std::make_unique<T>(this, std::move(name), std::forward<Args>(args)...);
        T* raw = component.get();
        components_.push_back(std::move(component));
        return raw;
    }

    const std::vector<std::unique_ptr<TComponent>>& Components() const { return components_; }
    TComponent* FindComponent(const std::string& name) const;

    int ClientWidth() const { return clientWidth_; }
    int ClientHeight() const { return clientHeight_; }
    void SetClientSize(int width, int height);

    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style) { borderStyle_ = style; }
    TPosition Position() const { return position_; }
    void SetPosition(TPosition position) { position_ = position; }
    const TBorderIcons& BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(const TBorderIcons& icons) { borderIcons_ = icons; }

    TMainMenu* Menu() const { return menu_; }
    void SetMenu(TMainMenu* menu) { menu_ = menu; }

    // Visible becomes true and OnShow runs; Hide makes it invisible.
    void Show();
    void Hide();
    void SetVisible(bool visible) override;

    // Runs OnClose, hides the form and ends a modal showing (with mrCancel when no result is
    // set); closing the main form ends the application's message loop.
    void Close();
    // A person closing the window (its close box): Close, run through the application object.
    void UserClose();

    // Shows the form until its modal result is set (a button with a ModalResult, or Close).
    TModalResult ShowModal();
    bool ShowingModal() const { return showingModal_; }
    TModalResult ModalResult() const { return modalResult_; }
    // Tells the peer too, so a real window's modal loop hears that it may end.
    void SetModalResult(TModalResult result) {
        modalResult_ = result;
        Changed();
    }

    void BringToFront();

    // A person pressing Enter or Esc in the form: presses its default or cancel button when
    // that one can be pressed (shown and enabled); answers whether a button took the key.
    bool UserPressEnter();
    bool UserPressEscape();

    // Runs OnCreate; the application object calls it once the form is constructed.
    void DoCreate();

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnClose;

  private:
    std::vector<std::unique_ptr<TComponent>> components_;
    int clientWidth_ = 400, clientHeight_ = 300;
    TBorderStyle borderStyle_ = TBorderStyle::Sizeable;
    TPosition position_ = TPosition::Designed;
    TBorderIcons borderIcons_;
    TMainMenu* menu_ = nullptr;
    bool showingModal_ = false;
    TModalResult modalResult_ = mrNone;
};
