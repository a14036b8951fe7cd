#pragma once
// Small helpers that make a control on a form, give it its place and its caption, so a form's
// constructor reads like a list of its controls.
#include <string>

#include "platform/ui/Vcl.h"

namespace placement {

inline constexpr int kHelpSize = 21;   // the square "?" buttons
inline constexpr int kRowHeight = 21;  // edits and drop-down lists
inline constexpr int kCheckHeight = 17;

template <class T>
T* Place(TForm& form, TWinControl* parent, const std::string& name, int left, int top, int width,
         int height) {
    T* control = form.Make<T>(parent, name);
    control->SetBounds(left, top, width, height);
    return control;
}

template <class T>
T* PlaceCaptioned(TForm& form, TWinControl* parent, const std::string& name,
                  const std::string& caption, int left, int top, int width, int height) {
    T* control = Place<T>(form, parent, name, left, top, width, height);
    control->SetCaption(caption);
    return control;
}

inline TLabel* Label(TForm& form, TWinControl* parent, const std::string& name,
                     const std::string& caption, int left, int top, int width = 60) {
    return PlaceCaptioned<TLabel>(form, parent, name, caption, left, top, width, 16);
}

inline TButton* Button(TForm& form, TWinControl* parent, const std::string& name,
                       const std::string& caption, int left, int top, int width = 75,
                       int height = 25) {
    return PlaceCaptioned<TButton>(form, parent, name, caption, left, top, width, height);
}

// A dialog button that closes its form with a result.
inline TButton* ResultButton(TForm& form, TWinControl* parent, const std::string& name,
                             const std::string& caption, TModalResult result, int left, int top,
                             int width = 75) {
    TButton* button = Button(form, parent, name, caption, left, top, width);
    button->SetModalResult(result);
    return button;
}

// A "?" button carries its help topic as its hint.
inline TButton* HelpButton(TForm& form, TWinControl* parent, const std::string& name,
                           const std::string& topic, int left, int top) {
    TButton* button = Button(form, parent, name, "?", left, top, kHelpSize, kHelpSize);
    button->SetHint(topic);
    button->SetShowHint(false);  // the topic is for the handler, not for the eye
    return button;
}

inline TCheckBox* Check(TForm& form, TWinControl* parent, const std::string& name,
                        const std::string& caption, int left, int top, int width = 200) {
    return PlaceCaptioned<TCheckBox>(form, parent, name, caption, left, top, width, kCheckHeight);
}

inline TEdit* Edit(TForm& form, TWinControl* parent, const std::string& name, int left, int top,
                   int width) {
    TEdit* edit = Place<TEdit>(form, parent, name, left, top, width, kRowHeight);
    edit->SetColor(clWindow);
    return edit;
}

// Read-only edits of the dialogs show values, in the button-face colour.
inline TEdit* ReadOnlyEdit(TForm& form, TWinControl* parent, const std::string& name, int left,
                           int top, int width) {
    TEdit* edit = Place<TEdit>(form, parent, name, left, top, width, kRowHeight);
    edit->SetReadOnly(true);
    edit->SetColor(clBtnFace);
    return edit;
}

}  // namespace placement
