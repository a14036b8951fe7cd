#pragma once
// The real window on Qt 6 Widgets. It owns the QApplication and one widget per control, made
// for a form's whole control tree when the form is first shown (or realized), and keeps model
// and widgets in step both ways. Long work repaints without processing input, and at most every
// ~30 ms unless it shows new content beyond a bar's position: it reports far more often than a
// screen can show.
//
// Make the backend before the TApplication and let it outlive the application and its forms:
// the models hold pointers to the peers.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/ui/Backend.h"

class QApplication;
class QEventLoop;
class QWidget;
class TComponent;

namespace qtui {
class QtFormPeer;
}

class QtBackend : public UiBackend {
  public:
    QtBackend(int& argc, char** argv);
    ~QtBackend() override;

    // Makes the widgets of a form's whole control tree (showing it does that too) without
    // showing it; returns its window.
    QWidget& Realize(TForm& form);
    // Drops every window and peer and forgets that the application terminated. For a process
    // that makes several application objects in turn (the tests): call it once the forms are
    // gone, before events are processed again.
    void DiscardWindows();
    // The widget of a realized form or control, or null.
    QWidget* WidgetOf(const TComponent& component) const;

    // Runs a person's action on the model: an exception that escapes is shown, and a modal
    // showing that the action ended is left.
    void RunUserAction(const std::function<void()>& action);
    // Ends the modal loops whose form has its result or is hidden.
    void CheckModalLoops();
    // A peer shows something new that is to be drawn at the next repaint, not only within the
    // drawing interval (a bar's moves alone wait for it).
    void NoteNewContent() { newContent_ = true; }

    void RunMessageLoop() override;
    void Terminate() override;
    void FormVisibilityChanged(TForm& form) override;
    void RunModal(TForm& form) override;
    int MessageBox(const std::string& text, const std::string& caption, int flags) override;
    bool ExecuteOpenDialog(TFileDialog& dialog) override;
    bool ExecuteSaveDialog(TFileDialog& dialog) override;
    void Repaint(TControl& control) override;
    void BringToFront(TForm& form) override;
    void SetFocus(TWinControl& control) override;
    bool Focused(const TWinControl& control) const override;
    bool ShellOpen(const std::string& path) override;
    void ShowException(const std::string& message) override;
    std::vector<std::string> Drives() const override;
    TRect WorkAreaAt(int x, int y) const override;

  private:
    struct ModalLoop {
        TForm* form;
        QEventLoop* loop;
    };

    qtui::QtFormPeer& PeerOf(TForm& form);
    // The window a dialog belongs to: the innermost modal form's, else the main form's.
    QWidget* DialogParent() const;
    bool ModalDone(const TForm& form) const;

    std::unique_ptr<QApplication> app_;
    std::map<const TForm*, std::unique_ptr<qtui::QtFormPeer>> forms_;
    std::vector<ModalLoop> modalLoops_;
    bool terminated_ = false;
    bool newContent_ = false;
    double lastDrawSeconds_ = -1e300;
};
