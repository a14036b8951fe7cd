/*
 * Replaces the plain global operator new and delete so that a threshold kept per thread can make
 * large requests fail. The constructor sets the threshold, each replaced new compares its size
 * with it before calling malloc, and the destructor puts the former value back. Under
 * AddressSanitizer the operators are not replaced, so the threshold is still set but has no
 * effect.
 */
#include "tests/support/FailingAllocations.h"

#include <cstdlib>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FITLOOM_SANITIZED_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define FITLOOM_SANITIZED_ALLOCATOR 1
#endif

namespace {

thread_local std::size_t failFromBytes = 0;  // 0: nothing fails

}  // namespace

// previous_ is read before the body overwrites the threshold, so nested objects restore correctly
// when they end in reverse order on the thread that made them.
FailingAllocations::FailingAllocations(std::size_t fromBytes) : previous_(failFromBytes) {
    failFromBytes = fromBytes;
}

FailingAllocations::~FailingAllocations() {
    failFromBytes = previous_;
}

#ifdef FITLOOM_SANITIZED_ALLOCATOR

bool FailingAllocations::Works() {
    return false;
}

#else

bool FailingAllocations::Works() {
    return true;
}

namespace {

void* Allocate(std::size_t size) noexcept {
    // The limit itself fails: with 1000 set, 999 bytes succeed and 1000 do not.
    if (failFromBytes != 0 && size >= failFromBytes)
        return nullptr;
    // malloc(0) may return null, which would pass for a failure here.
    return std::malloc(size == 0 ? 1 : size);
}

void* AllocateOrThrow(std::size_t size) {
    void* memory = Allocate(size);
    if (memory == nullptr)
        throw std::bad_alloc();
    return memory;
}

}  // namespace

// The plain forms only; the aligned ones stay the library's, each with its own delete.
void* operator new(std::size_t size) {
    return AllocateOrThrow(size);
}
void* operator new[](std::size_t size) {
    return AllocateOrThrow(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

#endif
