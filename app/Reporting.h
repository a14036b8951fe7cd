#pragma once
// The main window's reporting: status line, progress bar, debug log and error reports. The shell
// calls these with the window it works on; the mesh, figure and engine code never see a form and
// report through a ReportSink, which ReportsToForm (app/FormReports.h) builds on these. A null
// form reports nothing.
#include <string>
#include <vector>

#include "engine/runs/ElapsedTimeText.h"  // FormatElapsedTime

class TMainForm;

void ShowStatus(TMainForm* form, const std::string& text);
// Sets the status caption alone; the next progress step repaints the window.
void SetStatusCaption(TMainForm* form, const std::string& text);
void SetProgress(TMainForm* form, double fraction);
void LogLine(TMainForm* form, const std::string& text);
void LogList(TMainForm* form, const std::string& title, const std::vector<std::string>& items);
void ReportError(TMainForm* form, const std::string& message);
void ReportErrorWithTopic(TMainForm* form, const std::string& message, const std::string& topic);
