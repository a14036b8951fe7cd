#pragma once
// Where the influence computations report to. The computations only call these; the outermost
// caller decides where the reports go (the main window, or a test's recorder).
#include <functional>
#include <string_view>

class TMainForm;

struct InfluenceReports {
    std::function<void(std::string_view)> showStatus;     // caption, then repaint
    std::function<void(std::string_view)> setStatusText;  // caption, drawn at the next repaint
    std::function<void(double)> setProgress;              // bar, then repaint
    std::function<void(std::string_view)> logLine;

    void ShowStatus(std::string_view text) const {
        if (showStatus)
            showStatus(text);
    }
    void SetStatusText(std::string_view text) const {
        if (setStatusText)
            setStatusText(text);
    }
    void SetProgress(double fraction) const {
        if (setProgress)
            setProgress(fraction);
    }
    void LogLine(std::string_view text) const {
        if (logLine)
            logLine(text);
    }
};

// Reports to a main window through the shell's reporting functions; a null form reports nothing.
InfluenceReports ReportsToForm(TMainForm* form);
