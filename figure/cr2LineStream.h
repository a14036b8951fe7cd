#pragma once
// The input of the figure-file parser: whole lines of a text held in memory, LF or CR LF ended
// (one trailing CR is dropped), with the read position for progress. A line is a view into the
// text, valid as long as the text is.
#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>

class cr2LineStream {
  public:
    // onProgress, when set, receives the fraction of the text read before a line, each time it
    // has grown by more than step since the last call.
    explicit cr2LineStream(std::string_view text, std::function<void(double)> onProgress = {},
                           double step = 0.02)
        : text_(text), onProgress_(std::move(onProgress)), step_(step) {}

    // The next line; false at the end of the text.
    bool Next(std::string_view& line) {
        if (position_ >= text_.size())
            return false;
        std::size_t end = text_.find('\n', position_);
        if (end == std::string_view::npos)
            end = text_.size();
        line = text_.substr(position_, end - position_);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        position_ = end < text_.size() ? end + 1 : end;
        return true;
    }

    // Reports progress when the read position has moved on far enough.
    void ReportProgress() {
        if (!onProgress_ || text_.empty())
            return;
        double fraction = static_cast<double>(position_) / static_cast<double>(text_.size());
        if (fraction - lastShown_ > step_) {
            lastShown_ = fraction;
            onProgress_(fraction);
        }
    }

    std::size_t Position() const { return position_; }

  private:
    std::string_view text_;
    std::size_t position_ = 0;
    std::function<void(double)> onProgress_;
    double step_;
    double lastShown_ = 0;
};
