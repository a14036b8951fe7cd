// A hand-written figure file in the style of real clothing: two figureResFile lines, a pass that
// declares the actors, a second pass with channels and morph targets, and a figure block with
// addChild, weld, an inverse-kinematics chain and materials with texture paths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "figure/cr2Node.h"
#include "tests/figure/FigureTestFolder.h"

namespace {

const std::string kClothingFile =
    std::string(FITLOOM_SOURCE_DIR) + "/tests/fixtures/figure/summer_shirt.cr2";

// The text of every line that is not empty, without its indentation.
std::vector<std::string> NonEmptyLineTexts(const std::string& bytes) {
    // Undoes what a save may change in layout, so that two files compare by content: indentation,
    // blank lines and the kind of line end drop out, while order and trailing blanks still count.
    std::vector<std::string> texts;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        // A last line without a newline still counts; start then becomes size + 1 and ends the
        // loop.
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t text = line.find_first_not_of(" \t");
        if (text != std::string::npos)
            texts.push_back(line.substr(text));
        start = end + 1;
    }
    return texts;
}

class ClothingFile : public ::testing::Test {
  protected:
    void SetUp() override {
        original_ = FigureTestFolder::ReadNative(kClothingFile);
        // ReadNative gives an empty string when the file cannot be opened; a fatal failure here
        // also keeps the test body from running.
        ASSERT_FALSE(original_.empty()) << kClothingFile;
        std::string error;
        ASSERT_TRUE(root_.LoadCr2File(folder_.Write("shirt.cr2", original_), error)) << error;
    }
    // Writes to the fixed name out.cr2, which the first test loads again afterwards, so renaming
    // it here breaks that test.
    std::string Saved() {
        EXPECT_TRUE(root_.SaveCr2File(folder_.PathOf("out.cr2")));
        return folder_.Read("out.cr2");
    }

    FigureTestFolder folder_;
    std::string original_;
    cr2Node root_;
};

TEST_F(ClothingFile, LoadThenSaveKeepsEveryNonEmptyLine) {
    EXPECT_EQ(root_.GetFigureResFile(), "\\Runtime\\Geometries\\Fitloom Demo\\summer shirt.obj");
    EXPECT_EQ(root_.GetObjFileName(), "summer shirt.obj");
    EXPECT_EQ(root_.figureNum, 1);
    const std::string saved = Saved();
    // The first save may change indentation and line ends, so only the texts are compared; the
    // second must then reproduce that output exactly.
    EXPECT_EQ(NonEmptyLineTexts(saved), NonEmptyLineTexts(original_));
    // Written once, the file comes back from a second load and save byte for byte.
    cr2Node again;
    std::string error;
    ASSERT_TRUE(again.LoadCr2File(folder_.PathOf("out.cr2"), error)) << error;
    ASSERT_TRUE(again.SaveCr2File(folder_.PathOf("again.cr2")));
    EXPECT_TRUE(folder_.Read("again.cr2") == saved);
}

TEST_F(ClothingFile, MorphNamesAndEdits) {
    EXPECT_EQ(root_.GetMorphNames(), (std::vector<std::string>{"Shrink", "Loose", "Tight"}));

    cr2Node target;
    std::string error;
    ASSERT_TRUE(target.LoadCr2File(
        folder_.Write("target.cr2",
                      "{\nfigureResFile :Runtime:Geometries:Target:target.obj\nactor hip:2\n"
                      "figure\n{\nname Target\nmaterial Skin\n{\nKdColor 1 1 1 1\n}\n}\n}\n"),
        error));
    // The target keeps its own actor number 2 and its material Skin; only the name and the
    // materials come from the shirt, appended after Skin.
    target.CopyFigureName(root_);
    target.CopyMaterials(root_);
    target.SetFigureResFile(":Runtime:geometries:!Converted:summer shirt.obj");
    ASSERT_TRUE(target.SaveCr2File(folder_.PathOf("converted.cr2")));

    cr2Node converted;
    ASSERT_TRUE(converted.LoadCr2File(folder_.PathOf("converted.cr2"), error)) << error;
    EXPECT_EQ(converted.GetFigureResFile(), "\\Runtime\\geometries\\!Converted\\summer shirt.obj");
    EXPECT_EQ(converted.figureNum, 2);
    std::vector<std::string> figureLines;
    // The figure block is the last child of the root, since it closes the target text.
    for (const cr2Node& child : converted.children.back().children)
        figureLines.push_back(child.lineText);
    EXPECT_EQ(figureLines, (std::vector<std::string>{"name Summer Shirt", "material Skin",
                                                     "material Shirt", "material Buttons"}));
    const cr2Node* shirt = converted.children.back().FindChild("material Shirt", 1, false);
    ASSERT_NE(shirt, nullptr);
    const cr2Node* texture = shirt->FindChild("textureMap ", 1, true);
    ASSERT_NE(texture, nullptr);
    // A path longer than 254 characters with blanks in it must come through save and load as one
    // unbroken line.
    EXPECT_GT(texture->lineText.size(), 254u);
    EXPECT_TRUE(texture->lineText.ends_with("break the path.jpg\""));
}

TEST_F(ClothingFile, StrippingToATemplate) {
    for (const char* text :
         {"material", "targetGeom", "groupNode Morphs", "groupNode Morphforms", "valueParm"}) {
        // With both flags on, matches go by prefix and at any depth. A line goes with its whole
        // block, which is how deltas disappears below without being listed here.
        root_.RemoveMatching(text, true, true);
    }
    root_.ZeroJointParameters();
    root_.RemoveInverseKinematics();
    const std::vector<std::string> lines = NonEmptyLineTexts(Saved());
    for (const std::string& line : lines) {
        // initValue 12.5 goes because ZeroJointParameters rewrites the number, not because the
        // line is removed.
        for (const char* gone : {"material", "targetGeom", "inkyParent", "nonInkyParent",
                                 "inkyChain", "initValue 12.5", "deltas"}) {
            EXPECT_FALSE(line.starts_with(gone)) << line;
        }
    }
    EXPECT_TRUE(root_.GetMorphNames().empty());
    const cr2Node* chest = root_.FindChild("actor chest:1", -1, false);
    ASSERT_NE(chest, nullptr);
    // The chest must still have a parent once the inverse-kinematics lines are gone, or the
    // skeleton would lose its link.
    EXPECT_NE(chest->FindChild("parent abdomen:1", 1, false), nullptr);
    EXPECT_TRUE(chest->IsNamedActor());
}

}  // namespace
