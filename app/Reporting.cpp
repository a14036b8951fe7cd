// Status line, progress bar, debug log and error reports of the main window. Nothing is
// queued: each call acts at once, and only ShowStatus and SetProgress repaint.
#include "app/Reporting.h"

#include <cmath>

#include "app/MainForm.h"
#include "app/RunningBatchJob.h"
#include "app/forms/ErrorForm.h"

namespace {

// The log is opened in binary mode, so the CR LF is written out here. Flushing after each line
// keeps what was logged before a crash in the file.
void WriteLogLine(TMainForm& form, const std::string& text) {
    if (!form.debugLog.is_open())
        return;
    form.debugLog << text << "\r\n";
    form.debugLog.flush();
}

// The red error caption, drawn at the window's next repaint.
std::string PutErrorOnStatusLine(TMainForm& form, const std::string& message) {
    std::string text = "ERROR: " + message;
    form.ProgressLbl->SetFontColor(clRed);
    form.ProgressLbl->SetCaption(text);
    return text;
}

// The bar cannot leave its range, whatever a caller's arithmetic gave (a 0/0 included).
int BarPosition(double fraction) {
    // Cuts to whole percent rather than rounding: 0.567 gives 56, and 0.999 gives 99, so the bar
    // is full only from 1.0 on.
    double position = std::trunc(fraction * 100.0);
    // Written as a negation because each comparison with NaN is false: 0/0 lands here along with
    // the negatives. Both range checks come before the cast, as converting NaN or a double too
    // large for int is undefined.
    if (!(position >= 0.0))
        return 0;
    if (position > 100.0)
        return 100;
    return static_cast<int>(position);
}

}  // namespace

void ShowStatus(TMainForm* form, const std::string& text) {
    if (form == nullptr)
        return;
    form->ProgressLbl->SetCaption(text);
    form->Repaint();
}

void SetStatusCaption(TMainForm* form, const std::string& text) {
    if (form == nullptr)
        return;
    form->ProgressLbl->SetCaption(text);
}

// Repaints at once so that progress is seen while a long run keeps the program busy. Each call
// also shows a hidden window and brings it to the front.
void SetProgress(TMainForm* form, double fraction) {
    if (form == nullptr)
        return;
    form->ProgressBar->SetPosition(BarPosition(fraction));
    form->ProgressLbl->Repaint();
    form->ProgressBar->Repaint();
    form->Repaint();
    if (!form->Visible())
        form->Show();
    form->BringToFront();
}

void LogLine(TMainForm* form, const std::string& text) {
    if (form == nullptr)
        return;
    WriteLogLine(*form, text);
}

// The title gets its own line and each item follows on a line indented by a tab; an empty list
// logs the title alone.
void LogList(TMainForm* form, const std::string& title, const std::vector<std::string>& items) {
    if (form == nullptr)
        return;
    WriteLogLine(*form, title + ":");
    for (const std::string& item : items) WriteLogLine(*form, "\t" + item);
}

void ReportError(TMainForm* form, const std::string& message) {
    if (form == nullptr)
        return;
    RecordBatchError(*form, PutErrorOnStatusLine(*form, message));  // only in batch mode
}

// Relies on errorFolder, which FormCreate sets. The status line carries the error in each case,
// even when there is no ErrorForm to open.
void ReportErrorWithTopic(TMainForm* form, const std::string& message, const std::string& topic) {
    if (form == nullptr)
        return;
    std::string topicPath = errorFolder + "\\" + topic + ".rtf";
    std::string text = PutErrorOnStatusLine(*form, message);
    // A modal dialog would hold up the whole batch until someone answered it, so the error goes to
    // the job instead and the run can go on.
    if (form->batchMode) {
        RecordBatchError(*form, text);
        return;
    }
    if (ErrorForm == nullptr)
        return;
    ErrorForm->ErrorLbl->SetCaption(text);
    ErrorForm->topicPath = topicPath;
    ErrorForm->ShowModal();
}
