#pragma once
// Everything that needs a screen. The real window (Qt) and the scripted headless backend of the
// tests implement it; the controls and the application object call only this.
#include <string>
#include <vector>

#include "platform/ui/Types.h"

class TControl;
class TForm;
class TFileDialog;
class TWinControl;

class UiBackend {
  public:
    virtual ~UiBackend() = default;

    // Runs until the application terminates (its main form closed).
    virtual void RunMessageLoop() = 0;
    // The application asks the loop to end.
    virtual void Terminate() = 0;

    virtual void FormVisibilityChanged(TForm& form) = 0;
    // Returns once form.ModalResult() is not mrNone (or the form was closed).
    virtual void RunModal(TForm& form) = 0;
    virtual int MessageBox(const std::string& text, const std::string& caption, int flags) = 0;
    virtual bool ExecuteOpenDialog(TFileDialog& dialog) = 0;
    virtual bool ExecuteSaveDialog(TFileDialog& dialog) = 0;

    // Draws a control now without processing input.
    virtual void Repaint(TControl& control) = 0;
    virtual void BringToFront(TForm& form) = 0;
    virtual void SetFocus(TWinControl& control) = 0;
    virtual bool Focused(const TWinControl& control) const = 0;

    // Opens a file with the desktop's viewer for it (the shell's "open" verb); answers false
    // when the file is missing or the desktop cannot open it.
    virtual bool ShellOpen(const std::string& path) = 0;
    virtual void ShowException(const std::string& message) = 0;

    // Roots offered by the drive box.
    virtual std::vector<std::string> Drives() const = 0;

    // The part of the screen showing the point (the primary screen where none does) that windows
    // may take: without the desktop's panels and task bars. right and bottom lie just outside it.
    virtual TRect WorkAreaAt(int x, int y) const = 0;
};
