#pragma once
// Records what the influence computations report, one text per call, in call order:
// "status: ..." (caption and repaint), "text: ..." (caption only), "progress: ...", "log: ...".
#include <string>
#include <vector>

#include "engine/InfluenceReports.h"

struct RecordingReports {
    std::vector<std::string> events;

    InfluenceReports Reports() {
        InfluenceReports reports;
        reports.showStatus = [this](std::string_view t) {
            events.push_back("status: " + std::string(t));
        };
        reports.setStatusText = [this](std::string_view t) {
            events.push_back("text: " + std::string(t));
        };
        reports.setProgress = [this](double f) {
            events.push_back("progress: " + std::to_string(f));
        };
        reports.logLine = [this](std::string_view t) {
            events.push_back("log: " + std::string(t));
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
};
