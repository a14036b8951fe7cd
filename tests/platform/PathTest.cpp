/*
 * Maps the program's backslash paths to native ones and back, and runs file operations on them in
 * temporary folders. Lookups go component by component: a name that differs only in case resolves
 * to the one on disk, and a name that is not there keeps its spelling. The file operations accept
 * backslash paths, so the tests create files natively and then ask for them in the other form.
 */
#include "platform/Path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/TempFolder.h"
#include "tests/support/TestFiles.h"

namespace {

TEST(PathTest, BackslashesBecomeNativeAndBack) {
    // None of these folders exist, so only the separators change.
    EXPECT_EQ(platform::ToNativePath("\\no\\such\\folder\\file.obj"), "/no/such/folder/file.obj");
    EXPECT_EQ(platform::FromNativePath("/home/user/a b.cr2"), "\\home\\user\\a b.cr2");
}

TEST(PathTest, FindsAComponentWhoseCaseDiffers) {
    TempFolder temp;
    std::filesystem::create_directories(temp.Native() + "/runtime/Geometries");
    std::ofstream(temp.Native() + "/runtime/Geometries/Shirt.obj") << "v 0 0 0\n";

    // Each of the three components below the temporary folder differs in case from the one on
    // disk.
    std::string asked = temp.Path() + "\\Runtime\\geometries\\shirt.OBJ";
    EXPECT_EQ(platform::ToNativePath(asked), temp.Native() + "/runtime/Geometries/Shirt.obj");
    EXPECT_TRUE(platform::FileExists(asked));
    EXPECT_TRUE(platform::DirectoryExists(temp.Path() + "\\RUNTIME"));
}

TEST(PathTest, ShownPathIsTheNativeForm) {
    TempFolder temp;
    std::filesystem::create_directories(temp.Native() + "/figures/Temp");
    EXPECT_EQ(platform::ShownPath(temp.Path() + "\\figures\\temp\\low.obj"),
              temp.Native() + "/figures/Temp/low.obj");
    EXPECT_EQ(platform::ShownPath(""), "");
}

TEST(PathTest, KeepsMissingComponentsForFilesAboutToBeCreated) {
    TempFolder temp;
    std::filesystem::create_directories(temp.Native() + "/Runtime");
    // "runtime" takes the spelling of the existing "Runtime", while the two missing names stay as
    // asked.
    EXPECT_EQ(platform::ToNativePath(temp.Path() + "\\runtime\\New Folder\\out.obj"),
              temp.Native() + "/Runtime/New Folder/out.obj");
}

TEST(PathTest, CreatesOneLevelAndCopiesBytes) {
    TempFolder temp;
    EXPECT_TRUE(platform::CreateFolder(temp.Path() + "\\one"));
    // An existing folder counts as failure, and so does a missing parent, because just one level
    // is created.
    EXPECT_FALSE(platform::CreateFolder(temp.Path() + "\\one"));
    EXPECT_FALSE(platform::CreateFolder(temp.Path() + "\\two\\three"));

    // The explicit length keeps the text after the embedded NUL, which a plain literal would cut
    // off.
    std::string bytes("a\r\nb\0c", 6);
    std::ofstream(temp.Native() + "/one/src.bin", std::ios::binary) << bytes;
    ASSERT_TRUE(
        platform::CopyFileBytes(temp.Path() + "\\one\\src.bin", temp.Path() + "\\copy.bin"));
    EXPECT_EQ(ReadFile(temp.PathOf("copy.bin")), bytes);
    EXPECT_FALSE(platform::CopyFileBytes(temp.Path() + "\\missing", temp.Path() + "\\x"));
}

}  // namespace
