/*
 * Connects a report sink to the main window through callbacks that hold the bare form pointer, so
 * the sink must not be used after the form is gone. Text arrives as views and is copied into
 * strings for the shell's functions.
 */
#include "app/FormReports.h"

#include <string>

#include "app/MainForm.h"
#include "app/Reporting.h"
#include "app/RunningBatchJob.h"

ReportSink ReportsToForm(TMainForm* form) {
    ReportSink reports;
    if (form == nullptr)
        return reports;
    reports.showStatus = [form](std::string_view text) { ShowStatus(form, std::string(text)); };
    reports.setStatusText = [form](std::string_view text) {
        SetStatusCaption(form, std::string(text));
    };
    reports.setProgress = [form](double fraction) { SetProgress(form, fraction); };
    reports.logLine = [form](std::string_view text) { LogLine(form, std::string(text)); };
    reports.reportError = [form](std::string_view message, std::string_view topic) {
        if (topic.empty())
            ReportError(form, std::string(message));
        else
            ReportErrorWithTopic(form, std::string(message), std::string(topic));
    };
    reports.clearErrorColour = [form] { form->ProgressLbl->SetFontColor(clBlack); };
    // Unlike showStatus, this also records the text with the batch job.
    reports.showFinalStatus = [form](std::string_view text) {
        ShowStatus(form, std::string(text));
        RecordBatchStatus(*form, std::string(text));
    };
    return reports;
}
