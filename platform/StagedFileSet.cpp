#include "platform/StagedFileSet.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/Path.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Beside the final file, so that moving it into place is a rename within one folder.
constexpr const char* kStagedSuffix = ".staged~";
// Where a file being replaced waits until every file of the set is in place.
constexpr const char* kReplacedSuffix = ".replaced~";

fs::file_type TypeAt(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type();
}

// One staged file on its way to its final path.
struct Move {
    fs::path staged, final, replaced;
    bool replacesFile = false;
};

// Moves the file into place, the one it replaces set aside. A file (or a link) standing there
// can be set aside and put back; anything else, a folder above all, is left alone and refuses.
bool MoveIntoPlace(Move& move) {
    const fs::file_type type = TypeAt(move.final);
    move.replacesFile = type == fs::file_type::regular || type == fs::file_type::symlink;
    if (!move.replacesFile && type != fs::file_type::not_found)
        return false;
    std::error_code ec;
    if (move.replacesFile) {
        fs::rename(move.final, move.replaced, ec);
        if (ec)
            return false;
    }
    fs::rename(move.staged, move.final, ec);
    if (!ec)
        return true;
    if (move.replacesFile)
        fs::rename(move.replaced, move.final, ec);
    return false;
}

void PutBack(const Move& move) {
    std::error_code ec;
    if (move.replacesFile)
        fs::rename(move.replaced, move.final, ec);
    else
        fs::remove(move.final, ec);
}

}  // namespace

StagedFileSet::~StagedFileSet() {
    Discard();
}

std::string StagedFileSet::Stage(const std::string& finalPath) {
    return Add(finalPath, false);
}

std::string StagedFileSet::StageOptional(const std::string& finalPath) {
    return Add(finalPath, true);
}

std::string StagedFileSet::Add(const std::string& finalPath, bool optional) {
    const auto known = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        return entry.finalPath == finalPath;
    });
    if (known != entries_.end())
        return known->stagedPath;
    entries_.push_back({finalPath, finalPath + kStagedSuffix, optional});
    return entries_.back().stagedPath;
}

bool StagedFileSet::Commit() {
    failedPath_.clear();
    std::vector<Move> moved;
    for (const Entry& entry : entries_) {
        Move move{ToNativePath(entry.stagedPath), ToNativePath(entry.finalPath), {}};
        if (TypeAt(move.staged) != fs::file_type::regular)
            continue;  // never written
        move.replaced = move.final.string() + kReplacedSuffix;
        if (MoveIntoPlace(move)) {
            moved.push_back(std::move(move));
        } else if (!entry.optional) {
            failedPath_ = entry.finalPath;
            for (auto done = moved.rbegin(); done != moved.rend(); ++done) PutBack(*done);
            Discard();
            return false;
        }
    }
    for (const Move& move : moved) {
        std::error_code ec;
        if (move.replacesFile)
            fs::remove(move.replaced, ec);
    }
    Discard();  // what is left are optional files that found no place
    return true;
}

void StagedFileSet::Discard() {
    for (const Entry& entry : entries_) {
        std::error_code ec;
        fs::remove(ToNativePath(entry.stagedPath), ec);
    }
    entries_.clear();
}

}  // namespace platform
