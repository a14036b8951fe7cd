#pragma once
// A reader's block of bytes. It grows to exactly the size asked for, in place where the
// allocator can (realloc), so a long line never costs twice its length; a growth that cannot be
// had throws std::bad_alloc, which the reader turns into its own failure.
#include <cstddef>
#include <iosfwd>
#include <optional>

namespace platform {

class ReadBuffer {
  public:
    explicit ReadBuffer(std::size_t size);
    ~ReadBuffer();
    ReadBuffer(const ReadBuffer&) = delete;
    ReadBuffer& operator=(const ReadBuffer&) = delete;

    char* data() { return data_; }
    const char* data() const { return data_; }
    std::size_t size() const { return size_; }

    // Keeps the first size() bytes (or fewer, shrinking) at the new size.
    void Resize(std::size_t size);

  private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
};

// The bytes a stream buffer can still give when it can tell (a file, a string stream); nullopt
// for one of unknown length.
std::optional<std::size_t> BytesLeft(std::streambuf& source);

// The size to grow a full block of size filled to, for a line that goes on: twice as large, but
// never more than the input can still fill; filled itself when nothing is left to read.
std::size_t GrownBlockSize(std::size_t filled, std::optional<std::size_t> left);

}  // namespace platform
