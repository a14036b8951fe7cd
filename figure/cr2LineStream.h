#pragma once
// The input of the figure-file parser: whole lines of a stream, however long, ended by CR LF, LF
// or a lone CR (files edited on other systems mix them); a UTF-8 byte-order mark at the start of
// the stream is passed over. Every line read is also written, CR LF ended, to the working
// copy, so the file is read once. Memory stays at a few chunks whatever the file's size; a line
// longer than a chunk takes what it needs, never more than the input can still fill. An
// allocation that fails throws std::bad_alloc.
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "platform/ReadBuffer.h"

class cr2LineStream {
  public:
    // copy may be null (no working copy). inputLength, when known, scales the progress:
    // onProgress receives the fraction read before a line each time it has grown by more than
    // step since the last call. chunkSize is the size of each read and of each copy write.
    cr2LineStream(std::istream& in, std::ostream* copy, std::size_t inputLength = 0,
                  std::function<void(double)> onProgress = {}, std::size_t chunkSize = 1 << 20,
                  double step = 0.02);

    // The next line, valid until the next call; false at the end of the input.
    bool Next(std::string_view& line);

    // Reports progress when the read position has moved on far enough.
    void ReportProgress();

    // Copies the lines not read yet, then the empty line that a line-by-line copy's last,
    // failing read gives, and flushes the copy. False when the copy could not be written.
    bool FinishCopy();

    // True when reading the input failed part way (not at its end).
    bool ReadFailed() const { return readFailed_; }

    std::size_t Position() const { return consumed_; }

  private:
    bool Refill();
    void Copy(std::string_view line);
    bool FlushCopy();

    std::istream& in_;
    std::ostream* copy_;
    std::size_t inputLength_;
    std::function<void(double)> onProgress_;
    std::size_t chunkSize_;
    double step_;

    platform::ReadBuffer buffer_;  // filled_ bytes in use; input not consumed starts at start_
    std::size_t filled_ = 0;
    std::size_t start_ = 0;
    std::size_t scanned_ = 0;  // no line end in buffer_ before this position
    bool inputEnded_ = false;
    bool readFailed_ = false;
    std::size_t consumed_ = 0;  // bytes of the input given out as lines
    std::string copyBuffer_;
    bool copyFailed_ = false;
    double lastShown_ = 0;
    double nextCheck_ = 0;  // no report is due while the position stays at or below this
};
