/*
 * Holds a malloc-family block that is resized with realloc, and works out from a stream's
 * remaining bytes how far such a block should grow.
 */
#include "platform/ReadBuffer.h"

#include <algorithm>
#include <cstdlib>
#include <ios>
#include <new>
#include <streambuf>

namespace platform {

ReadBuffer::ReadBuffer(std::size_t size) {
    Resize(size);
}

ReadBuffer::~ReadBuffer() {
    std::free(data_);
}

void ReadBuffer::Resize(std::size_t size) {
    // At least one byte is requested, since realloc with size 0 may return null without having
    // failed. On failure the old block and size stay valid.
    void* grown = std::realloc(data_, std::max<std::size_t>(size, 1));
    if (grown == nullptr)
        throw std::bad_alloc();
    data_ = static_cast<char*>(grown);
    size_ = size;
}

std::optional<std::size_t> BytesLeft(std::streambuf& source) {
    const std::streampos here = source.pubseekoff(0, std::ios::cur, std::ios::in);
    if (here == std::streampos(std::streamoff(-1)))
        return std::nullopt;
    const std::streampos end = source.pubseekoff(0, std::ios::end, std::ios::in);
    // The read position is put back before end is judged.
    source.pubseekpos(here, std::ios::in);
    if (end == std::streampos(std::streamoff(-1)) || end < here)
        return std::nullopt;
    return static_cast<std::size_t>(end - here);
}

std::size_t GrownBlockSize(std::size_t filled, std::optional<std::size_t> left) {
    const std::size_t step = std::max<std::size_t>(filled, 1);
    // With 4096 filled and 100 left the result is 4196; with 0 filled it is at most 1.
    return filled + (left ? std::min(step, *left) : step);
}

}  // namespace platform
