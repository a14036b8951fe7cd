// Placeholder until the main window exists: reports go nowhere.
#include "app/Reporting.h"


void ShowStatus(TMainForm*, const std::string&) {}
void SetStatusCaption(TMainForm*, const std::string&) {}
void SetProgress(TMainForm*, double) {}
void LogLine(TMainForm*, const std::string&) {}
void LogList(TMainForm*, const std::string&, const std::vector<std::string>&) {}
void ReportError(TMainForm*, const std::string&) {}
void ReportErrorWithTopic(TMainForm*, const std::string&, const std::string&) {}
std::string FormatElapsedTime(TDateTime) { return {}; }
