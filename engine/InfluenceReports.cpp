#include "engine/InfluenceReports.h"

#include <memory>
#include <string>

#include "app/Reporting.h"

InfluenceReports ReportsToForm(TMainForm* form) {
    InfluenceReports reports;
    if (form == nullptr)
        return reports;
    auto pending = std::make_shared<std::string>();
    reports.showStatus = [form, pending](std::string_view text) {
        pending->clear();
        ShowStatus(form, std::string(text));
    };
    reports.setStatusText = [pending](std::string_view text) { pending->assign(text); };
    reports.setProgress = [form, pending](double fraction) {
        if (!pending->empty()) {
            ShowStatus(form, *pending);
            pending->clear();
        }
        SetProgress(form, fraction);
    };
    reports.logLine = [form](std::string_view text) { LogLine(form, std::string(text)); };
    return reports;
}
