#pragma once
// The once-a-second "Remaining time" caption and progress step of the influence computations.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/ReportSink.h"

// Whole seconds as hh:mm:ss, each field at least two digits ("01:01:01"); hours are not capped.
std::string FormatSecondsHMS(std::int32_t seconds);

class RemainingTimeDisplay {
  public:
    enum class Repaint { AfterCaptionAndBar, AfterBarOnly };

    // Starts the clock (the platform's monotonic clock, injectable in tests).
    RemainingTimeDisplay(const ReportSink& reports, std::size_t count, Repaint repaint);

    // Call at the start of item i, before it is computed. Reports only when the elapsed whole
    // seconds exceed the largest value shown so far, so never within the first second.
    void Step(std::size_t i) {
        std::int64_t elapsed = ElapsedWholeSeconds();
        if (elapsed > shown_)
            Show(i, elapsed);
    }

  private:
    std::int64_t ElapsedWholeSeconds() const;
    void Show(std::size_t i, std::int64_t elapsed);

    const ReportSink& reports_;
    std::size_t count_;
    Repaint repaint_;
    double start_;
    std::int64_t shown_ = 0;
};
