#pragma once
// Writes a file through a temporary file in the same folder that is renamed into place on
// Commit, so a failed or interrupted write never leaves a truncated file where a good one stood.
#include <fstream>
#include <string>

namespace platform {

class ReplacingFile {
  public:
    // path is Windows-form. The stream is binary: callers write "\r\n" line ends themselves.
    explicit ReplacingFile(const std::string& path);
    ~ReplacingFile();  // removes the temporary file unless committed

    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    bool IsOpen() const { return stream_.is_open(); }
    std::ofstream& Stream() { return stream_; }

    // Flushes, closes and renames into place; false (and the old file untouched) on any failure.
    bool Commit();

  private:
    std::string target_;
    std::string temporary_;
    std::ofstream stream_;
    bool committed_ = false;
};

}  // namespace platform
