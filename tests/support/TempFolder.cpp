/*
 * Creates an empty, uniquely named folder and deletes it with its contents on destruction.
 */
#include "tests/support/TempFolder.h"

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <system_error>

#include "platform/Path.h"

TempFolder::TempFolder() {
    // The process id separates test programs running at once, the counter the objects within one.
    static std::atomic<int> counter{0};
    auto base = std::filesystem::temp_directory_path() /
                ("fitloom-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids recur, so a folder of this name may remain from an earlier run.
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base);
    native_ = base.string();
}

TempFolder::~TempFolder() {
    // With an error code a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(native_, ec);
}

std::string TempFolder::Path() const {
    return platform::FromNativePath(native_);
}
