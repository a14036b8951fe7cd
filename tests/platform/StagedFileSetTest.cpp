/*
 * Replaces several files together or not at all, checked by looking at the folder before and after
 * a commit. Staging a final path returns a temporary path beside it; the caller writes there, and
 * Commit moves the written files into place. If a required file cannot be put in place, Commit
 * returns false, names that path and leaves the old files standing. Destroying the set clears what
 * is still staged, so the final checks come after its scope ends.
 */
#include "platform/StagedFileSet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "tests/support/TestFiles.h"

namespace {

// A folder at the path also gives no value, so the cases with a folder in the way expect nullopt
// there.
std::optional<std::string> ReadIfThere(const std::string& path) {
    if (!std::filesystem::is_regular_file(std::filesystem::path(path)))
        return std::nullopt;
    return ReadNativeFile(path);
}

struct CommitCase {
    const char* name;
    std::vector<std::string> before;  // files there before, holding "old " + name
    std::string folderAt;             // a folder standing at this final path, if any
    // Stages b.png through StageOptional, so that failing to place it does not fail the commit.
    bool pngOptional;
    std::vector<std::string> written;  // staged files written, holding "new " + name
    bool commit;
    // What Commit must return; not used when commit is false.
    bool committed;
    std::string failed;                             // FailedPath after the commit
    std::vector<std::optional<std::string>> after;  // a.obj, b.png, c.cr2 once the set is gone
};

// The set stages a.obj, b.png and c.cr2 in that order. Whatever happens, each final path holds its
// old file or its new one, all of them the new ones only after a commit, and nothing staged or
// set aside is left beside them.
TEST(StagedFileSetTest, FinalPathsChangeOnlyTogetherAtACommit) {
    const std::vector<std::string> all = {"a.obj", "b.png", "c.cr2"};
    // With a folder at c.cr2 the failure comes at the last file, yet a.obj must hold its old
    // content and b.png must be absent, so earlier replacements are undone. A staged file that was
    // never written leaves its old final file alone and does not fail the commit. The optional
    // b.png is simply dropped when a folder blocks it, and the other two still become new.
    const CommitCase cases[] = {
        {"committed over old files",
         {"a.obj", "b.png"},
         "",
         false,
         all,
         true,
         true,
         "",
         {"new a.obj", "new b.png", "new c.cr2"}},
        {"never committed",
         {"a.obj"},
         "",
         false,
         all,
         false,
         false,
         "",
         {"old a.obj", std::nullopt, std::nullopt}},
        {"a folder at the last file",
         {"a.obj"},
         "c.cr2",
         false,
         all,
         true,
         false,
         "c.cr2",
         {"old a.obj", std::nullopt, std::nullopt}},
        {"a folder at the first file",
         {"b.png"},
         "a.obj",
         false,
         all,
         true,
         false,
         "a.obj",
         {std::nullopt, "old b.png", std::nullopt}},
        {"one never written",
         {"b.png"},
         "",
         false,
         {"a.obj", "c.cr2"},
         true,
         true,
         "",
         {"new a.obj", "old b.png", "new c.cr2"}},
        {"an optional file in the way",
         {"a.obj"},
         "b.png",
         true,
         all,
         true,
         true,
         "",
         {"new a.obj", std::nullopt, "new c.cr2"}},
    };
    for (const CommitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared outside the inner block, so the folder still exists when the set cleans up and
        // the results are read.
        TempFolder temp;
        for (const std::string& name : c.before) WriteFile(temp.PathOf(name), "old " + name);
        if (!c.folderAt.empty())
            std::filesystem::create_directory(temp.Native() + "/" + c.folderAt);
        {
            platform::StagedFileSet set;
            std::vector<std::string> staged;
            for (const std::string& name : all)
                staged.push_back(name == "b.png" && c.pngOptional
                                     ? set.StageOptional(temp.PathOf(name))
                                     : set.Stage(temp.PathOf(name)));
            for (std::size_t i = 0; i < all.size(); ++i) {
                // Asking again returns the same staged path. For an optional b.png this second
                // call is a plain Stage, and the commit in that case must still succeed, so the
                // file stays optional.
                EXPECT_EQ(set.Stage(temp.PathOf(all[i])), staged[i]) << "the same name again";
                EXPECT_EQ(staged[i].substr(0, staged[i].rfind('\\')), temp.Path()) << "beside it";
                EXPECT_NE(staged[i], temp.PathOf(all[i]));
                for (const std::string& name : c.written)
                    if (name == all[i])
                        WriteFile(staged[i], "new " + name);
            }
            // Writing the staged files must not touch the final ones before the commit.
            for (const std::string& name : c.before)
                EXPECT_EQ(ReadIfThere(temp.Native() + "/" + name), "old " + name);
            if (c.commit) {
                EXPECT_EQ(set.Commit(), c.committed);
                // Empty after success, also when an optional file could not be placed.
                EXPECT_EQ(set.FailedPath(), c.failed.empty() ? "" : temp.PathOf(c.failed));
            }
        }
        for (std::size_t i = 0; i < all.size(); ++i) {
            SCOPED_TRACE(all[i]);
            EXPECT_EQ(ReadIfThere(temp.Native() + "/" + all[i]), c.after[i]);
        }
        if (!c.folderAt.empty()) {
            // The blocking folder must survive with nothing moved into it.
            EXPECT_TRUE(std::filesystem::is_empty(temp.Native() + "/" + c.folderAt));
        }
        EXPECT_EQ(TemporaryFilesUnder(temp.Path()), std::vector<std::string>{});
    }
}

}  // namespace
