#pragma once
// Running out of memory on purpose: while one of these lives, every allocation on this thread of
// at least the given number of bytes fails with std::bad_alloc, as when memory runs out.
// The test binary replaces the global operator new to do it; sanitizer builds own the allocator
// and keep theirs, and there Works() is false.
#include <cstddef>

class FailingAllocations {
  public:
    explicit FailingAllocations(std::size_t fromBytes);
    ~FailingAllocations();
    FailingAllocations(const FailingAllocations&) = delete;
    FailingAllocations& operator=(const FailingAllocations&) = delete;

    static bool Works();

  private:
    std::size_t previous_;
};
