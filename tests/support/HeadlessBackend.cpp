/*
 * Plays the person's part in tests that run without a window: modal steps take scripted answers
 * from one queue, and the main loop runs scripted actions from another. A modal step first records
 * its call, then asks NextAnswer whether the front entry fits, and removes that entry only if it
 * does. All kinds of answer share the one queue, so a script must follow the order in which the
 * program shows its steps. Mismatches and leftovers become Google Test failures that name the
 * place where the entry was queued.
 */
#include "tests/support/HeadlessBackend.h"

#include <utility>

namespace {

std::string At(const std::source_location& where) {
    return std::string(where.file_name()) + ":" + std::to_string(where.line());
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

}  // namespace

HeadlessBackend::~HeadlessBackend() {
    VerifyAllUsed();
}

void HeadlessBackend::ExpectModal(std::string formName, std::function<void(TForm&)> act,
                                  Where where) {
    // The button and path fields mean nothing for a modal form; RunModal reads only the name, act
    // and where.
    Answer answer{Kind::Modal, std::move(formName), std::move(act), IDCANCEL, std::nullopt, where};
    answers_.push_back(std::move(answer));
}

void HeadlessBackend::ExpectMessageBox(int answer, Where where) {
    answers_.push_back(Answer{Kind::MessageBox, "", nullptr, answer, std::nullopt, where});
}

void HeadlessBackend::ExpectOpenDialog(std::optional<std::string> path, Where where) {
    answers_.push_back(Answer{Kind::OpenDialog, "", nullptr, IDCANCEL, std::move(path), where});
}

void HeadlessBackend::ExpectSaveDialog(std::optional<std::string> path, Where where) {
    answers_.push_back(Answer{Kind::SaveDialog, "", nullptr, IDCANCEL, std::move(path), where});
}

void HeadlessBackend::QueueLoopAction(std::function<void()> action, Where where) {
    loopActions_.push_back(LoopAction{std::move(action), where});
}

void HeadlessBackend::VerifyAllUsed() {
    for (const Answer& answer : answers_) {
        ADD_FAILURE() << "HeadlessBackend: " << Describe(answer) << ", queued at "
                      << At(answer.where) << ", was never used";
    }
    for (const LoopAction& action : loopActions_) {
        ADD_FAILURE() << "HeadlessBackend: the loop action queued at " << At(action.where)
                      << " never ran (the loop ended first)";
    }
    // Emptying both queues keeps a second call, such as the destructor's after an explicit one,
    // from reporting the same entries again.
    answers_.clear();
    loopActions_.clear();
}

std::string HeadlessBackend::Describe(const Answer& answer) {
    switch (answer.kind) {
        case Kind::Modal:
            return "the answer to the modal form " + Quoted(answer.formName);
        case Kind::MessageBox:
            return "the answer " + std::to_string(answer.button) + " to a message box";
        case Kind::OpenDialog:
            return "the answer " + (answer.path ? Quoted(*answer.path) : "cancel") +
                   " to an open dialog";
        case Kind::SaveDialog:
            return "the answer " + (answer.path ? Quoted(*answer.path) : "cancel") +
                   " to a save dialog";
    }
    return "an answer";
}

// Looks at the front entry without removing it. The pointer leads into the queue, so a caller must
// take what it needs before pop_front. After a mismatch the entry stays in place: a later step may
// still use it, and otherwise VerifyAllUsed reports it too.
HeadlessBackend::Answer* HeadlessBackend::NextAnswer(Kind kind, const std::string& what,
                                                     const std::string& formName) {
    if (answers_.empty()) {
        ADD_FAILURE() << "HeadlessBackend: " << what << " was shown but no answer is queued";
        return nullptr;
    }
    Answer& next = answers_.front();
    if (next.kind != kind || (kind == Kind::Modal && next.formName != formName)) {
        ADD_FAILURE() << "HeadlessBackend: " << what << " was shown but the next queued answer is "
                      << Describe(next) << " (queued at " << At(next.where) << ")";
        return nullptr;
    }
    return &next;
}

void HeadlessBackend::RunMessageLoop() {
    loopRan_ = true;
    // terminated_ is not reset here, so once Terminate has been called a further run returns at
    // once and leaves its actions queued.
    while (!terminated_ && !loopActions_.empty()) {
        // The action leaves the queue before it runs, because it may queue further actions or end
        // the loop itself.
        LoopAction next = std::move(loopActions_.front());
        loopActions_.pop_front();
        next.action();
    }
}

void HeadlessBackend::RunModal(TForm& form) {
    modalForms_.push_back(form.Name());
    Answer* answer = NextAnswer(Kind::Modal, "the modal form " + Quoted(form.Name()), form.Name());
    if (answer == nullptr) {
        form.SetModalResult(mrCancel);
        return;
    }
    // Taken out before act runs: act may open another modal form or a message box, and that step
    // must find the next answer at the front, not this one.
    Answer taken = std::move(*answer);
    answers_.pop_front();
    if (taken.act)
        taken.act(form);
    if (form.ModalResult() == mrNone) {
        ADD_FAILURE() << "HeadlessBackend: the modal form " << Quoted(form.Name())
                      << " scripted at " << At(taken.where)
                      << " was left without a modal result; it is cancelled";
        form.SetModalResult(mrCancel);
    }
}

int HeadlessBackend::MessageBox(const std::string& text, const std::string& caption, int flags) {
    // Recorded before the lookup, so MessageBoxes() lists the call even when no answer fits.
    messageBoxes_.push_back(MessageBoxCall{text, caption, flags});
    Answer* answer = NextAnswer(
        Kind::MessageBox, "the message box " + Quoted(text) + " (caption " + Quoted(caption) + ")");
    if (answer == nullptr)
        return IDCANCEL;
    const int button = answer->button;
    answers_.pop_front();
    return button;
}

bool HeadlessBackend::ExecuteOpenDialog(TFileDialog& dialog) {
    return RunFileDialog(Kind::OpenDialog, dialog);
}

bool HeadlessBackend::ExecuteSaveDialog(TFileDialog& dialog) {
    return RunFileDialog(Kind::SaveDialog, dialog);
}

bool HeadlessBackend::RunFileDialog(Kind kind, TFileDialog& dialog) {
    const bool save = kind == Kind::SaveDialog;
    // Copies the dialog's fields now, since a scripted path replaces FileName further down.
    fileDialogs_.push_back(FileDialogCall{save, dialog.Title(), dialog.Filter(),
                                          dialog.InitialDir(), dialog.FileName()});
    const std::string what = std::string(save ? "a save dialog" : "an open dialog") + " (title " +
                             Quoted(dialog.Title()) + ")";
    Answer* answer = NextAnswer(kind, what);
    if (answer == nullptr)
        return false;
    // The path is moved out first because pop_front destroys the entry that answer points to.
    const std::optional<std::string> path = std::move(answer->path);
    answers_.pop_front();
    if (!path)
        return false;
    dialog.SetFileName(*path);
    return true;
}

int HeadlessBackend::RepaintCount(const TControl& control) const {
    const auto it = repaints_.find(&control);
    // A control that was never repainted has no entry, which counts as 0.
    return it == repaints_.end() ? 0 : it->second;
}

int HeadlessBackend::BringToFrontCount(const TForm& form) const {
    const auto it = broughtToFront_.find(&form);
    return it == broughtToFront_.end() ? 0 : it->second;
}

int HeadlessBackend::BringToFrontCount() const {
    int total = 0;
    for (const auto& [form, count] : broughtToFront_) total += count;
    return total;
}
