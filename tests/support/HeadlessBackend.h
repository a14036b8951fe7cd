#pragma once
// The scripted backend of the tests. A test queues, in order, the answers that the program's
// modal steps will need (modal forms, message boxes, open and save dialogs); each step takes the
// next answer, which must be of its kind (and, for a modal form, for that form). A step with no
// fitting answer fails the test and gets a safe default (mrCancel, false), and answers still
// unused at the end fail the test, so a script can neither hang nor pass by accident.
// What a person does while the main loop runs is queued with QueueLoopAction.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <source_location>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/Backend.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"

struct MessageBoxCall {
    std::string text;
    std::string caption;
    int flags = 0;
};

struct FileDialogCall {
    bool save = false;
    std::string title;
    std::string filter;
    std::string initialDir;
    std::string fileName;  // as the dialog held it when it was shown
};

class HeadlessBackend : public UiBackend {
  public:
    using Where = std::source_location;

    HeadlessBackend() = default;
    ~HeadlessBackend() override;  // VerifyAllUsed
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    // --- The script

    // The next modal step is formName shown modally; act plays the person (sets controls,
    // clicks "OK"...). If the form has no modal result afterwards the test fails and the form
    // gets mrCancel.
    void ExpectModal(std::string formName, std::function<void(TForm&)> act,
                     Where where = Where::current());
    // The same with act taking the form's own class.
    template <class FormType, class Act>
    void ExpectModalAs(std::string formName, Act act, Where where = Where::current());

    // The next modal step is a message box; answer is the button pressed (IDOK, IDYES, ...).
    void ExpectMessageBox(int answer, Where where = Where::current());

    // The next modal step is an open (save) dialog: a Windows-form path is chosen, or
    // std::nullopt cancels it.
    void ExpectOpenDialog(std::optional<std::string> path, Where where = Where::current());
    void ExpectSaveDialog(std::optional<std::string> path, Where where = Where::current());
    void ExpectOpenDialogCancel(Where where = Where::current()) {
        ExpectOpenDialog(std::nullopt, where);
    }
    void ExpectSaveDialogCancel(Where where = Where::current()) {
        ExpectSaveDialog(std::nullopt, where);
    }

    // What a person does while the main loop runs. The loop runs these in order and returns
    // when the application terminates or none is left.
    void QueueLoopAction(std::function<void()> action, Where where = Where::current());

    // Fails the test for every answer or loop action not used yet, and forgets them.
    void VerifyAllUsed();

    // --- What the program did

    const std::vector<MessageBoxCall>& MessageBoxes() const { return messageBoxes_; }
    const std::vector<FileDialogCall>& FileDialogs() const { return fileDialogs_; }
    const std::vector<std::string>& ModalForms() const { return modalForms_; }  // names, in order
    const std::vector<std::string>& Exceptions() const { return exceptions_; }
    const std::vector<std::string>& ShellOpened() const { return shellOpened_; }

    int RepaintCount(const TControl& control) const;
    int RepaintCount(const TControl* control) const { return RepaintCount(*control); }
    int BringToFrontCount(const TForm& form) const;
    int BringToFrontCount() const;  // of every form
    bool LoopRan() const { return loopRan_; }
    bool Terminated() const { return terminated_; }

    void SetDrives(std::vector<std::string> drives) { drives_ = std::move(drives); }
    // The screen's work area, whatever point is asked about (1920 by 1080 unless set).
    void SetWorkArea(TRect area) { workArea_ = area; }

    // --- UiBackend

    void RunMessageLoop() override;
    void Terminate() override { terminated_ = true; }
    void FormVisibilityChanged(TForm&) override {}
    void RunModal(TForm& form) override;
    int MessageBox(const std::string& text, const std::string& caption, int flags) override;
    bool ExecuteOpenDialog(TFileDialog& dialog) override;
    bool ExecuteSaveDialog(TFileDialog& dialog) override;
    void Repaint(TControl& control) override { ++repaints_[&control]; }
    void BringToFront(TForm& form) override { ++broughtToFront_[&form]; }
    void SetFocus(TWinControl& control) override { focused_ = &control; }
    bool Focused(const TWinControl& control) const override { return focused_ == &control; }
    bool ShellOpen(const std::string& path) override {
        shellOpened_.push_back(path);
        return shellOpenWorks_;
    }
    // Whether the desktop opens what it is asked to (it does unless a test says otherwise).
    void SetShellOpenWorks(bool works) { shellOpenWorks_ = works; }
    void ShowException(const std::string& message) override { exceptions_.push_back(message); }
    std::vector<std::string> Drives() const override { return drives_; }
    TRect WorkAreaAt(int, int) const override { return workArea_; }

  private:
    enum class Kind { Modal, MessageBox, OpenDialog, SaveDialog };

    struct Answer {
        Kind kind;
        std::string formName;             // Modal
        std::function<void(TForm&)> act;  // Modal
        int button = IDCANCEL;            // MessageBox
        std::optional<std::string> path;  // dialogs
        Where where;
    };

    struct LoopAction {
        std::function<void()> action;
        Where where;
    };

    // The next answer when it is of this kind (and for this form); else fails and returns null.
    Answer* NextAnswer(Kind kind, const std::string& what, const std::string& formName = "");
    bool RunFileDialog(Kind kind, TFileDialog& dialog);
    static std::string Describe(const Answer& answer);

    std::deque<Answer> answers_;
    std::deque<LoopAction> loopActions_;

    std::vector<MessageBoxCall> messageBoxes_;
    std::vector<FileDialogCall> fileDialogs_;
    std::vector<std::string> modalForms_;
    std::vector<std::string> exceptions_;
    std::vector<std::string> shellOpened_;
    bool shellOpenWorks_ = true;
    std::map<const TControl*, int> repaints_;
    std::map<const TForm*, int> broughtToFront_;
    const TWinControl* focused_ = nullptr;
    std::vector<std::string> drives_{"/"};
    TRect workArea_{0, 0, 1920, 1080};
    bool loopRan_ = false;
    bool terminated_ = false;
};

template <class FormType, class Act>
void HeadlessBackend::ExpectModalAs(std::string formName, Act act, Where where) {
    ExpectModal(
        formName,
        [act, formName](TForm& form) mutable {
            auto* own = dynamic_cast<FormType*>(&form);
            if (own == nullptr) {
                ADD_FAILURE() << "HeadlessBackend: modal form \"" << formName
                              << "\" is not of the class the script expects";
                return;
            }
            act(*own);
        },
        where);
}
