#pragma once
// The one reporting interface: status line, progress bar, debug log and error reports of the
// main window. Callers outside the shell pass the global MainForm; a null form reports nothing,
// so the mesh and figure code can run without a window (tests).
#include <string>
#include <vector>

#include "engine/ElapsedTimeText.h"  // FormatElapsedTime

class TMainForm;

void ShowStatus(TMainForm* form, const std::string& text);
// Sets the status caption alone; the next progress step repaints the window.
void SetStatusCaption(TMainForm* form, const std::string& text);
void SetProgress(TMainForm* form, double fraction);
void LogLine(TMainForm* form, const std::string& text);
void LogList(TMainForm* form, const std::string& title, const std::vector<std::string>& items);
void ReportError(TMainForm* form, const std::string& message);
void ReportErrorWithTopic(TMainForm* form, const std::string& message, const std::string& topic);
