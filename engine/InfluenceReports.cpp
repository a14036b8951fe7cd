/*
 * Binds the report callbacks to the shell's functions for one form.
 */
#include "engine/InfluenceReports.h"

#include <string>

#include "app/Reporting.h"

InfluenceReports ReportsToForm(TMainForm* form) {
    InfluenceReports reports;
    if (form == nullptr)
        return reports;
    // The lambdas keep the bare form pointer, so the form must outlive the returned reports and
    // their copies.
    reports.showStatus = [form](std::string_view text) { ShowStatus(form, std::string(text)); };
    reports.setStatusText = [form](std::string_view text) {
        SetStatusCaption(form, std::string(text));
    };
    reports.setProgress = [form](double fraction) { SetProgress(form, fraction); };
    reports.logLine = [form](std::string_view text) { LogLine(form, std::string(text)); };
    return reports;
}
