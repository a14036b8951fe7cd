/*
 * Checks that a clothing file's .png and .rsr thumbnails are copied beside the output figure file
 * under the output's name. Each copy is staged in a file set and reaches its place when the set is
 * committed, so the results are read after that. Both copy commands are logged whether or not a
 * thumbnail exists, and a copy that fails is not reported as an error.
 */
#include "engine/runs/Thumbnails.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/RecordingReports.h"
#include "tests/support/WorkingFolder.h"

namespace {

class ThumbnailsTest : public ::testing::Test {
  protected:
    // Writing a file here makes the "!Converted" folder exist, so copies to the usual output have
    // somewhere to go.
    ThumbnailsTest() { folder_.Write("P/Runtime/libraries/character/!Converted/keep.txt", ""); }
    // Copies as a run does: staged, then moved into place.
    void Copy(const std::string& clothing, const std::string& output) {
        platform::StagedFileSet outputs;
        CopyThumbnails(reports_, clothing, output, outputs);
        // The commit has to succeed in every test, also when a thumbnail is missing or the target
        // folder does not exist.
        EXPECT_TRUE(outputs.Commit());
    }
    WorkingFolder folder_;
    RecordingReports recorder_;
    ReportSink reports_ = recorder_.Reports();
    std::string Runtime() const { return folder_.Path() + "\\P"; }
    std::string Clothing() const {
        return Runtime() + "\\Runtime\\libraries\\character\\Shirts\\Shirt.cr2";
    }
    std::string Output() const {
        return Runtime() + "\\Runtime\\libraries\\character\\!Converted\\Figure B - Shirt.cr2";
    }
    std::string Converted(const std::string& name) const {
        return "P/Runtime/libraries/character/!Converted/" + name;
    }
    std::string LogFor(const char* extension) const {
        // Drops the four characters of ".cr2" so that the thumbnail's extension can take their
        // place: "Shirt.cr2" gives "Shirt.png".
        const std::string stem = Clothing().substr(0, Clothing().size() - 4);
        const std::string out = Output().substr(0, Output().size() - 4);
        return "\tcmd: copy \"" + stem + extension + "\" \"" + out + extension + "\"";
    }
};

TEST_F(ThumbnailsTest, CopiesEachThumbnailUnderTheOutputsNameAndSkipsAMissingOne) {
    // The length is given because the bytes contain a zero: without it the string would end after
    // "PNG", and a copy cut short there would go unnoticed.
    folder_.Write("P/Runtime/libraries/character/Shirts/Shirt.png",
                  std::string("\x89PNG\0\r\n", 7));
    folder_.Write(Converted("Figure B - Shirt.png"), "older picture");  // replaced

    Copy(Clothing(), Output());

    EXPECT_EQ(folder_.Read(Converted("Figure B - Shirt.png")), std::string("\x89PNG\0\r\n", 7));
    EXPECT_FALSE(std::filesystem::exists(folder_.Native(Converted("Figure B - Shirt.rsr"))));
    EXPECT_EQ(recorder_.events,
              (std::vector<std::string>{"log: " + LogFor(".png"), "log: " + LogFor(".rsr")}));
}

TEST_F(ThumbnailsTest, WithoutThumbnailsBothLinesAreLoggedAndNothingIsWritten) {
    Copy(Clothing(), Output());
    EXPECT_EQ(recorder_.events,
              (std::vector<std::string>{"log: " + LogFor(".png"), "log: " + LogFor(".rsr")}));
    EXPECT_FALSE(std::filesystem::exists(folder_.Native(Converted("Figure B - Shirt.png"))));
    EXPECT_FALSE(std::filesystem::exists(folder_.Native(Converted("Figure B - Shirt.rsr"))));
}

TEST_F(ThumbnailsTest, BothCopiedAndAFailedCopyIsNotReported) {
    folder_.Write("P/Runtime/libraries/character/Shirts/Shirt.png", "png bytes");
    folder_.Write("P/Runtime/libraries/character/Shirts/Shirt.rsr", "rsr bytes");
    Copy(Clothing(), Output());
    EXPECT_EQ(folder_.Read(Converted("Figure B - Shirt.png")), "png bytes");
    EXPECT_EQ(folder_.Read(Converted("Figure B - Shirt.rsr")), "rsr bytes");

    // Into a folder that does not exist: nothing written, nothing shown, no throw.
    const std::string nowhere = Runtime() + "\\missing\\Figure B - Shirt.cr2";
    Copy(Clothing(), nowhere);
    EXPECT_FALSE(std::filesystem::exists(folder_.Native("P/missing")));
    // The list was not cleared, so this covers the successful copy as well as the failed one.
    for (const std::string& event : recorder_.events)
        EXPECT_EQ(event.rfind("log: ", 0), 0u) << event;  // nothing shown

    // Onto itself (an output chosen as the clothing): the thumbnails are left whole.
    Copy(Clothing(), Clothing());
    // Source and target are the same file here, so a copy that emptied its target first would lose
    // the picture.
    EXPECT_EQ(folder_.Read("P/Runtime/libraries/character/Shirts/Shirt.png"), "png bytes");
}

}  // namespace
