#include "figure/cr2LineStream.h"

#include <algorithm>
#include <cstring>
#include <istream>
#include <ostream>
#include <utility>

#include "geometry/LineEnds.h"
#include "platform/ByteOrderMark.h"

cr2LineStream::cr2LineStream(std::istream& in, std::ostream* copy, std::size_t inputLength,
                             std::function<void(double)> onProgress, std::size_t chunkSize,
                             double step)
    : in_(in),
      copy_(copy),
      inputLength_(inputLength),
      onProgress_(std::move(onProgress)),
      chunkSize_(std::max<std::size_t>(chunkSize, 1)),
      step_(step),
      buffer_(chunkSize_) {
    if (platform::SkipUtf8ByteOrderMark(in_))
        consumed_ = platform::kUtf8ByteOrderMark.size();
}

bool cr2LineStream::Refill() {
    if (inputEnded_)
        return false;
    // Keep the unread rest at the front; the buffer grows only for a line longer than a chunk,
    // and never beyond what the input can still fill.
    std::memmove(buffer_.data(), buffer_.data() + start_, filled_ - start_);
    filled_ -= start_;
    scanned_ -= start_;
    start_ = 0;
    if (filled_ == buffer_.size())
        buffer_.Resize(platform::GrownBlockSize(filled_, platform::BytesLeft(*in_.rdbuf())));
    const std::size_t room = std::min(chunkSize_, buffer_.size() - filled_);
    if (room == 0) {
        inputEnded_ = true;
        return false;
    }
    in_.read(buffer_.data() + filled_, static_cast<std::streamsize>(room));
    const std::size_t got = static_cast<std::size_t>(in_.gcount());
    filled_ += got;
    if (in_.bad())
        readFailed_ = true;
    if (!in_)
        inputEnded_ = true;
    return got > 0;
}

bool cr2LineStream::Next(std::string_view& line) {
    bool found = false;
    std::size_t end = 0;
    for (;;) {
        const char* data = buffer_.data();
        end = static_cast<std::size_t>(FirstLineEnd(data + scanned_, data + filled_) - data);
        found = end != filled_;
        // A CR that ends what is read so far may be the first half of a CR LF.
        const bool crAtEdge = found && data[end] == '\r' && end + 1 == filled_ && !inputEnded_;
        if (found && !crAtEdge)
            break;
        scanned_ = end;
        if (!Refill()) {
            found = crAtEdge;  // the input ended after that CR
            end = scanned_;
            break;
        }
    }
    std::size_t next = filled_;  // the last line needs no line end
    if (!found) {
        if (start_ == filled_)
            return false;
        end = filled_;
    } else {
        const bool crLf =
            buffer_.data()[end] == '\r' && end + 1 < filled_ && buffer_.data()[end + 1] == '\n';
        next = end + (crLf ? 2 : 1);
    }
    line = std::string_view(buffer_.data() + start_, end - start_);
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
    if (line.size() >= chunkSize_) {
        // A long line goes straight through rather than into a second buffer of its size.
        FlushCopy();
        if (!copyFailed_) {
            copy_->write(line.data(), static_cast<std::streamsize>(line.size()));
            if (!*copy_)
                copyFailed_ = true;
        }
        copyBuffer_.append("\r\n");
        return;
    }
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
