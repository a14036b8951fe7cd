#pragma once
// Files that belong together, written under staged names in their own folders and moved into
// place only together: until Commit no final path holds anything it did not hold before, and a
// Commit that cannot move one of them puts back every file it had already replaced. A set that
// is not committed removes its staged files when it goes.
#include <string>
#include <vector>

namespace platform {

class StagedFileSet {
  public:
    StagedFileSet() = default;
    ~StagedFileSet();  // Discard, unless committed

    StagedFileSet(const StagedFileSet&) = delete;
    StagedFileSet& operator=(const StagedFileSet&) = delete;

    // The path to write instead of finalPath (both Windows form), beside it in the same folder;
    // the same path for every call with the same finalPath. Commit moves the files in the order
    // of their first Stage.
    std::string Stage(const std::string& finalPath);
    // The same for a file the set may do without: when it cannot be moved into place it is left
    // out, its final path keeping what it holds, and the rest of the set goes on.
    std::string StageOptional(const std::string& finalPath);

    // Moves every staged file that was written onto its final path, in order, replacing what
    // stood there; a final path whose staged file was never written keeps what it holds. False
    // when a file that is not optional cannot be moved (a folder stands at its final path, the
    // disk refuses): then every final path holds what it held before, the staged files are gone,
    // and FailedPath names it.
    bool Commit();

    // Removes the staged files; the final paths are left as they are.
    void Discard();

    const std::string& FailedPath() const { return failedPath_; }

  private:
    struct Entry {
        std::string finalPath, stagedPath;  // Windows form
        bool optional = false;
    };
    std::string Add(const std::string& finalPath, bool optional);

    std::vector<Entry> entries_;
    std::string failedPath_;
};

}  // namespace platform
