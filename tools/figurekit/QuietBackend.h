#pragma once
// A backend with no screen and no script, for benchmarks and tools that run the pipelines on a
// kit: it draws nothing, cancels every modal form and dialog and answers "No" to every question,
// so a run that would ask the user stops there instead of waiting. It counts what it was asked.
#include <string>
#include <vector>

#include "platform/ui/Backend.h"

namespace figurekit {

class QuietBackend : public UiBackend {
  public:
    void RunMessageLoop() override {}
    void Terminate() override {}
    void FormVisibilityChanged(TForm&) override {}
    void RunModal(TForm& form) override;
    int MessageBox(const std::string& text, const std::string& caption, int flags) override;
    bool ExecuteOpenDialog(TFileDialog&) override { return ++dialogs, false; }
    bool ExecuteSaveDialog(TFileDialog&) override { return ++dialogs, false; }
    void Repaint(TControl&) override { ++repaints; }
    void BringToFront(TForm&) override {}
    void SetFocus(TWinControl&) override {}
    bool Focused(const TWinControl&) const override { return false; }
    bool ShellOpen(const std::string&) override { return false; }
    void ShowException(const std::string& message) override { exceptions.push_back(message); }
    std::vector<std::string> Drives() const override { return {"/"}; }
    TRect WorkAreaAt(int, int) const override { return {0, 0, 1920, 1080}; }

    int repaints = 0;
    int dialogs = 0;
    std::vector<std::string> modalForms;
    std::vector<std::string> messages;
    std::vector<std::string> exceptions;
};

}  // namespace figurekit
