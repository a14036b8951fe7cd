#pragma once
// Main menu and menu items with shortcuts. A shortcut works while its item is enabled, even
// when the item is not shown in the menu.
#include <string>
#include <vector>

#include "platform/ui/Control.h"

class TMenuItem : public TComponent {
  public:
    using TComponent::TComponent;

    const std::string& Caption() const { return caption_; }  // "&" marks the access key
    void SetCaption(const std::string& caption) {
        caption_ = caption;
        Changed();
    }
    const std::string& ShortCut() const { return shortCut_; }  // "Ctrl+F", "Alt+A", "F1", ""
    void SetShortCut(const std::string& shortCut) {
        shortCut_ = shortCut;
        Changed();
    }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) {
        enabled_ = enabled;
        Changed();
    }
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) {
        visible_ = visible;
        Changed();
    }

    const std::vector<TMenuItem*>& Items() const { return items_; }
    void Add(TMenuItem* item) {
        items_.push_back(item);
        Changed();
    }

    void UserClick();  // runs OnClick when enabled

    TNotifyEvent OnClick;

  private:
    std::string caption_;
    std::string shortCut_;
    bool enabled_ = true;
    bool visible_ = true;
    std::vector<TMenuItem*> items_;  // not owned: the form owns every component
};

class TMainMenu : public TComponent {
  public:
    using TComponent::TComponent;

    const std::vector<TMenuItem*>& Items() const { return items_; }
    void Add(TMenuItem* item) {
        items_.push_back(item);
        Changed();
    }

    // The enabled item anywhere in the menu with this shortcut, or null.
    TMenuItem* FindShortCut(const std::string& shortCut) const;
    // A person pressing a shortcut: runs that item's click; false when no item takes it.
    bool UserShortCut(const std::string& shortCut);

  private:
    std::vector<TMenuItem*> items_;
};
