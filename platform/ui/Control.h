#pragma once
// Components and controls are plain state plus events. A setter changes the state and tells the
// control's peer (the real window's widget, when there is one) so both sides stay in step.
// User actions (UserClick, UserSelect, ...) do what a person's input does; tests and the real
// window both go through them, and they run handlers through the application object so that an
// exception escaping a handler is shown and the program goes on. A person cannot act on a
// disabled control, so its user actions do nothing; a row or page that does not exist is the
// caller's fault and raises std::out_of_range.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Types.h"

class TForm;
class TWinControl;

// What the real window attaches to a component to hear of its state changes.
class ComponentPeer {
  public:
    virtual ~ComponentPeer() = default;
    virtual void StateChanged() = 0;
};

class TComponent : public TObject {
  public:
    TComponent(TForm* owner, std::string name);
    ~TComponent() override;

    const std::string& Name() const { return name_; }
    TForm* Owner() const { return owner_; }

    ComponentPeer* Peer() const { return peer_; }
    void SetPeer(ComponentPeer* peer) { peer_ = peer; }

  protected:
    void Changed();  // tells the peer, if any

  private:
    TForm* owner_;
    std::string name_;
    ComponentPeer* peer_ = nullptr;
};

class TControl : public TComponent {
  public:
    TControl(TWinControl* parent, std::string name);

    TWinControl* Parent() const { return parent_; }

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetBounds(int left, int top, int width, int height);

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // Caption of labels, buttons, boxes, group boxes, tab sheets and forms.
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint);
    // Whether the hint shows when the pointer rests on the control; a hint may also hold data
    // that is not for the eye (the "?" buttons keep their help topic there).
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool show);

    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);
    void SetFontColor(TColor color);

    TColor Color() const { return color_; }
    void SetColor(TColor color);

    // Draws the control at once, processing no input.
    void Repaint();

    TNotifyEvent OnClick;

  protected:
    // Runs a handler for a user action through the application object.
    void Dispatch(const TNotifyEvent& handler);

  private:
    TWinControl* parent_;
    int left_ = 0, top_ = 0, width_ = 75, height_ = 25;
    bool visible_ = true;
    bool enabled_ = true;
    std::string caption_;
    std::string hint_;
    bool showHint_ = true;
    TFont font_;
    TColor color_ = clBtnFace;
};

class TWinControl : public TControl {
  public:
    using TControl::TControl;

    const std::vector<TControl*>& Controls() const { return controls_; }
    void AddControl(TControl* child) { controls_.push_back(child); }

    void SetFocus();
    bool Focused() const;

  private:
    std::vector<TControl*> controls_;  // not owned: the form owns every component
};
