/*
 * Cuts an input stream into lines through one chunked buffer and mirrors each line to an optional
 * copy stream. Next searches from scanned_, calls Refill while no line end is buffered, then
 * advances start_ and hands the line to Copy. FinishCopy drains whatever Next has not given out,
 * so it belongs after the last line the parser wants.
 */
#include "figure/cr2LineStream.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <utility>

cr2LineStream::cr2LineStream(std::istream& in, std::ostream* copy, std::size_t inputLength,
                             std::function<void(double)> onProgress, std::size_t chunkSize,
                             double step)
    : in_(in),
      copy_(copy),
      inputLength_(inputLength),
      onProgress_(std::move(onProgress)),
      chunkSize_(std::max<std::size_t>(chunkSize, 1)),
      step_(step) {}

bool cr2LineStream::Refill() {
    if (inputEnded_)
        return false;
    // Keep the unread rest at the front; the buffer grows only for a line longer than a chunk.
    buffer_.erase(0, start_);
    // Erasing the consumed front moves the rest down, so the scan position must shift by the same
    // amount.
    scanned_ -= start_;
    start_ = 0;
    const std::size_t kept = buffer_.size();
    buffer_.resize(kept + chunkSize_);
    in_.read(buffer_.data() + kept, static_cast<std::streamsize>(chunkSize_));
    const std::size_t got = static_cast<std::size_t>(in_.gcount());
    buffer_.resize(kept + got);
    if (in_.bad())
        readFailed_ = true;
    // A short read at the end also sets the fail state, but the bytes it did get are kept and
    // still returned as data.
    if (!in_)
        inputEnded_ = true;
    return got > 0;
}

bool cr2LineStream::Next(std::string_view& line) {
    std::size_t end;
    for (;;) {
        end = buffer_.find('\n', scanned_);
        if (end != std::string::npos)
            break;
        // Everything buffered has been searched, so after a refill a long line is not scanned
        // again from its start.
        scanned_ = buffer_.size();
        if (!Refill())
            break;
    }
    std::size_t next;
    if (end == std::string::npos) {
        if (start_ == buffer_.size())
            return false;
        end = next = buffer_.size();  // the last line needs no line end
    } else {
        next = end + 1;
    }
    line = std::string_view(buffer_).substr(start_, end - start_);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    consumed_ += next - start_;
    start_ = scanned_ = next;
    Copy(line);
    return true;
}

void cr2LineStream::ReportProgress() {
    if (!onProgress_ || inputLength_ == 0)
        return;
    // Cheap test first: this runs before every line.
    if (static_cast<double>(consumed_) <= nextCheck_)
        return;
    const double fraction = static_cast<double>(consumed_) / static_cast<double>(inputLength_);
    if (fraction - lastShown_ > step_) {
        lastShown_ = fraction;
        onProgress_(fraction);
    }
    // With inputLength_ 1000 and step_ 0.02, a report at 21 bytes sets this just under 41; the
    // last factor keeps rounding from hiding a due report.
    nextCheck_ = (lastShown_ + step_) * static_cast<double>(inputLength_) * (1 - 1e-9);
}

void cr2LineStream::Copy(std::string_view line) {
    if (!copy_)
        return;
    copyBuffer_.append(line);
    copyBuffer_.append("\r\n");
    if (copyBuffer_.size() >= chunkSize_)
        FlushCopy();
}

bool cr2LineStream::FlushCopy() {
    if (!copy_)
        return true;
    if (!copyFailed_ && !copyBuffer_.empty()) {
        copy_->write(copyBuffer_.data(), static_cast<std::streamsize>(copyBuffer_.size()));
        if (!*copy_)
            copyFailed_ = true;
    }
    // Cleared even after a failed write, so the buffer stays bounded while parsing goes on.
    copyBuffer_.clear();
    return !copyFailed_;
}

bool cr2LineStream::FinishCopy() {
    std::string_view line;
    while (Next(line)) {
    }
    if (copy_)
        copyBuffer_.append("\r\n");
    if (!FlushCopy())
        return false;
    if (copy_)
        copy_->flush();
    return !copy_ || static_cast<bool>(*copy_);
}
