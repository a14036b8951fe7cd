#pragma once
// Records what an operation reports, one text per call, in call order: "status: ..." (caption
// and repaint), "text: ..." (caption only), "progress: ...", "log: ...", "error: ..." or
// "error[<topic>]: ...", "colour" (the normal status colour again) and "final: ...".
#include <cmath>
#include <string>
#include <vector>

#include "platform/ReportSink.h"

struct RecordingReports {
    std::vector<std::string> events;

    ReportSink Reports() {
        ReportSink reports;
        reports.showStatus = [this](std::string_view t) {
            events.push_back("status: " + std::string(t));
        };
        reports.setStatusText = [this](std::string_view t) {
            events.push_back("text: " + std::string(t));
        };
        reports.setProgress = [this](double f) {
            events.push_back("progress: " + std::to_string(f));
            bar = f;
        };
        reports.logLine = [this](std::string_view t) {
            events.push_back("log: " + std::string(t));
        };
        reports.reportError = [this](std::string_view message, std::string_view topic) {
            events.push_back((topic.empty() ? "error: " : "error[" + std::string(topic) + "]: ") +
                             std::string(message));
        };
        reports.clearErrorColour = [this] { events.push_back("colour"); };
        reports.showFinalStatus = [this](std::string_view t) {
            events.push_back("final: " + std::string(t));
        };
        return reports;
    }

    std::vector<std::string> Logs() const {
        std::vector<std::string> logs;
        for (const std::string& e : events)
            if (e.rfind("log: ", 0) == 0)
                logs.push_back(e.substr(5));
        return logs;
    }

    // The log lines as the debug log holds them, each ending in CR LF.
    std::string LogText() const {
        std::string text;
        for (const std::string& line : Logs()) text += line + "\r\n";
        return text;
    }

    // How many events begin with kind ("status: ", "progress: ", ...).
    int Count(const std::string& kind) const {
        int count = 0;
        for (const std::string& e : events)
            if (e.rfind(kind, 0) == 0)
                ++count;
        return count;
    }

    // What the main window would show: the last caption, its repaints (a caption with repaint or
    // a progress step each), and the bar's position.
    std::string Caption() const {
        for (auto e = events.rbegin(); e != events.rend(); ++e) {
            if (e->rfind("status: ", 0) == 0)
                return e->substr(8);
            if (e->rfind("text: ", 0) == 0)
                return e->substr(6);
        }
        return "";
    }
    int Repaints() const { return Count("status: ") + Count("progress: "); }
    int BarPosition() const { return static_cast<int>(std::trunc(bar * 100.0)); }

    double bar = 0.0;
};
