#pragma once
// Where an operation reports: the status line, the progress bar, the debug log and errors. The
// operations only call these; the outermost caller decides where the reports go (the main
// window and its running batch job in the program, a recorder in tests). An empty callback
// reports nothing, so a default-made sink is a silent one.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct ReportSink {
    std::function<void(std::string_view)> showStatus;     // caption, then repaint
    std::function<void(std::string_view)> setStatusText;  // caption, drawn at the next repaint
    std::function<void(double)> setProgress;              // bar (a fraction of 1), then repaint
    std::function<void(std::string_view)> logLine;        // one line of the debug log
    // An error of a run; topic names its help text, "" when it has none.
    std::function<void(std::string_view message, std::string_view topic)> reportError;
    // The status line back to its normal colour after an earlier error.
    std::function<void()> clearErrorColour;
    // The text a run ends with: shown, and kept by the batch job that is running, if any.
    std::function<void(std::string_view)> showFinalStatus;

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
    // A title line ending in a colon, then one tab-indented line per item.
    void LogList(std::string_view title, const std::vector<std::string>& items) const {
        LogLine(std::string(title) + ":");
        for (const std::string& item : items) LogLine("\t" + item);
    }
    void ReportError(std::string_view message) const {
        if (reportError)
            reportError(message, "");
    }
    void ReportErrorWithTopic(std::string_view message, std::string_view topic) const {
        if (reportError)
            reportError(message, topic);
    }
    void ClearErrorColour() const {
        if (clearErrorColour)
            clearErrorColour();
    }
    void ShowFinalStatus(std::string_view text) const {
        if (showFinalStatus)
            showFinalStatus(text);
    }
};
