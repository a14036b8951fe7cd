/*
 * Loads figure files as bytes from a test folder, checks the resulting tree and the root's
 * geometry path and figure number, then saves and compares the written bytes. Most tests write a
 * file, load it through LoadOrFail and look at one level of the tree with Texts. Each load also
 * writes a working copy, figures/temp.cr2, holding the input's lines with uniform line ends;
 * without the figures folder the load fails, so FigureTestFolder makes that folder unless told not
 * to. Saving works from the tree alone, so whatever the tree does not keep, such as blank lines
 * and text outside the outer braces, is lost there but still stands in the working copy.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "figure/cr2LineStream.h"
#include "figure/cr2Node.h"
#include "tests/figure/FigureTestFolder.h"

namespace {

// One level only: a nested block is checked by calling this again on the child that owns it.
std::vector<std::string> Texts(const cr2Node& node) {
    std::vector<std::string> texts;
    for (const cr2Node& child : node.children) texts.push_back(child.lineText);
    return texts;
}

// A failed load is recorded but does not stop the test, since a function that returns a value
// cannot use the ASSERT macros; the caller goes on with whatever the root holds.
cr2Node LoadOrFail(const FigureTestFolder& folder, const std::string& bytes) {
    cr2Node root;
    std::string error;
    EXPECT_TRUE(root.LoadCr2File(folder.Write("in.cr2", bytes), error)) << error;
    return root;
}

// Blanks and tabs, CR LF and LF, empty blocks, junk around the outer braces, two
// figureResFile lines, actor figure numbers, trailing blanks.
const char* const kMixedInput =
    "junk before\n"
    "  {  the rest of this line is ignored\r\n"
    "version\n"
    " {\n"
    "   number 4.01\r\n"
    " }\n"
    "figureResFile :Runtime:Geometries:Shirts:shirt.obj\r\n"
    "figureResFile :Runtime:Geometries:Other:other.obj\n"
    "actor BODY:1\n"
    "{\n"
    "}\n"
    "actor hip:1\r\n"
    "\t{\r\n"
    "\t  name hip  \r\n"
    "\t  channels\n"
    "\t\t{\n"
    "\t\ttargetGeom Loose\n"
    "\t\t{\n"
    "\t\t\tdeltas\n"
    "\t\t\t{\n"
    "\t\t\t}\n"
    "\t\t}\n"
    "\t\tgroupNode Morph\n"
    "\t\t{\n"
    "\t\t}\n"
    "\t\t}\n"
    "\t}\n"
    "actor rHand:2\n"
    "   \n"
    "figure\n"
    "{\n"
    "name Shirt\n"
    "material Cloth\n"
    "{\n"
    "}\n"
    "\t  \n"
    "}\n"
    "}\r\n"
    "junk after\n"
    "{\n"
    "more junk\n";

// A block's braces stand one tab deeper than the line that owns it, level with the lines inside. A
// node without children gets braces only if its line is an actor, deltas or groupNode line: "actor
// rHand:2" gains an empty block it did not have, while "material Cloth" loses the one it had.
// Leading blanks are replaced by tabs, but the two trailing blanks of "name hip  " stay.
const char* const kMixedWritten =
    "{\r\n"
    "version\r\n"
    "\t{\r\n"
    "\tnumber 4.01\r\n"
    "\t}\r\n"
    "figureResFile :Runtime:Geometries:Shirts:shirt.obj\r\n"
    "figureResFile :Runtime:Geometries:Other:other.obj\r\n"
    "actor BODY:1\r\n"
    "\t{\r\n"
    "\t}\r\n"
    "actor hip:1\r\n"
    "\t{\r\n"
    "\tname hip  \r\n"
    "\tchannels\r\n"
    "\t\t{\r\n"
    "\t\ttargetGeom Loose\r\n"
    "\t\t\t{\r\n"
    "\t\t\tdeltas\r\n"
    "\t\t\t\t{\r\n"
    "\t\t\t\t}\r\n"
    "\t\t\t}\r\n"
    "\t\tgroupNode Morph\r\n"
    "\t\t\t{\r\n"
    "\t\t\t}\r\n"
    "\t\t}\r\n"
    "\t}\r\n"
    "actor rHand:2\r\n"
    "\t{\r\n"
    "\t}\r\n"
    "figure\r\n"
    "\t{\r\n"
    "\tname Shirt\r\n"
    "\tmaterial Cloth\r\n"
    "\t}\r\n"
    "}\r\n";

TEST(cr2NodeReadWrite, LoadThenSaveWritesTheTreeInTabbedCrLfForm) {
    FigureTestFolder folder;
    cr2Node root = LoadOrFail(folder, kMixedInput);

    EXPECT_TRUE(root.isRoot);
    EXPECT_EQ(root.lineText, "");
    EXPECT_EQ(root.resFilePath, "\\Runtime\\Geometries\\Shirts\\shirt.obj");
    EXPECT_EQ(root.objFileName, "shirt.obj");
    // The last actor line, rHand:2, decides the number, while the path above comes from the first
    // figureResFile line.
    EXPECT_EQ(root.figureNum, 2);
    EXPECT_EQ(Texts(root), (std::vector<std::string>{
                               "version", "figureResFile :Runtime:Geometries:Shirts:shirt.obj",
                               "figureResFile :Runtime:Geometries:Other:other.obj", "actor BODY:1",
                               "actor hip:1", "actor rHand:2", "figure"}));

    ASSERT_TRUE(root.SaveCr2File(folder.PathOf("out.cr2")));
    EXPECT_EQ(folder.Read("out.cr2"), kMixedWritten);

    // Loading the saved form and saving it again must give the same bytes, so repeated saves do
    // not drift.
    cr2Node again = LoadOrFail(folder, kMixedWritten);
    ASSERT_TRUE(again.SaveCr2File(folder.PathOf("again.cr2")));
    EXPECT_EQ(folder.Read("again.cr2"), kMixedWritten);
}

// kMixedInput's lines, each ended by the next of lineEnds in turn.
std::string WithLineEnds(const std::vector<std::string>& lineEnds) {
    // Splits at LF and drops a CR before it, which leaves bare lines, then gives them new ends in
    // rotation: with three ends, the fourth line gets the first again. No line of kMixedInput is
    // entirely empty, so a lone CR is never followed directly by the next line's LF and the number
    // of lines stays the same.
    std::string text;
    std::istringstream in(kMixedInput);
    std::size_t i = 0;
    for (std::string line; std::getline(in, line); ++i) {
        if (line.ends_with('\r'))
            line.pop_back();
        text += line + lineEnds[i % lineEnds.size()];
    }
    return text;
}

TEST(cr2NodeReadWrite, AnyMixOfLineEndsAndAByteOrderMarkGiveTheSameTree) {
    const struct Case {
        const char* name;
        std::string input;
    } cases[] = {
        {"lone CR", WithLineEnds({"\r"})},
        {"CR LF, LF and CR in turn", WithLineEnds({"\r\n", "\n", "\r"})},
        {"CR, CR LF and LF in turn", WithLineEnds({"\r", "\r\n", "\n"})},
        {"LF", WithLineEnds({"\n"})},
        {"byte-order mark", "\xEF\xBB\xBF" + WithLineEnds({"\r\n"})},
        {"byte-order mark and lone CR", "\xEF\xBB\xBF" + WithLineEnds({"\r"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FigureTestFolder folder;
        cr2Node root = LoadOrFail(folder, c.input);
        EXPECT_EQ(root.resFilePath, "\\Runtime\\Geometries\\Shirts\\shirt.obj");
        EXPECT_EQ(root.objFileName, "shirt.obj");
        EXPECT_EQ(root.figureNum, 2);
        ASSERT_TRUE(root.SaveCr2File(folder.PathOf("out.cr2")));
        EXPECT_EQ(folder.Read("out.cr2"), kMixedWritten);
    }
}

TEST(cr2NodeReadWrite, WorkingCopyHoldsEveryLineWithCrLfAndEndsWithAnEmptyLine) {
    struct Case {
        const char* input;
        const char* copy;
    } cases[] = {
        {"{\na\r\n}\n", "{\r\na\r\n}\r\n\r\n"},
        {"{\na\r\n}", "{\r\na\r\n}\r\n\r\n"},
        {"", "\r\n"},
        {"x\r\r\n", "x\r\n\r\n\r\n"},
        {"x\ry\r", "x\r\ny\r\n\r\n"},
        {"\xEF\xBB\xBFx", "x\r\n\r\n"},
    };
    for (const Case& c : cases) {
        FigureTestFolder folder;
        cr2Node root;
        std::string error;
        // The result is ignored on purpose: inputs such as "" and "x\r\r\n" have no opening brace
        // and fail to load, yet their working copy must still be written.
        root.LoadCr2File(folder.Write("in.cr2", c.input), error);
        EXPECT_EQ(folder.Read("figures/temp.cr2"), c.copy) << c.input;
    }
}

TEST(cr2NodeReadWrite, CarriageReturnsBeforeTheLineEndAreNoPartOfTheText) {
    FigureTestFolder folder;
    // Three empty lines stand between "channels" and its brace. They make no nodes and do not part
    // the block from its owner. The blank at the end of "name x " is text and stays.
    cr2Node root = LoadOrFail(folder, "{\r\r\nchannels\r\r\n\r\r\n{\r\nname x \r\r\n}\r\n}\r\n");
    EXPECT_EQ(Texts(root), std::vector<std::string>{"channels"});
    EXPECT_EQ(Texts(root.children.front()), std::vector<std::string>{"name x "});
    // A CR before the CR LF ends a line of its own, an empty one.
    EXPECT_EQ(folder.Read("figures/temp.cr2"),
              "{\r\n\r\nchannels\r\n\r\n\r\n\r\n{\r\nname x \r\n\r\n}\r\n}\r\n\r\n");
}

// The lines are 313 and 300 characters long and must come through the tree, the saved file and the
// working copy without being cut or split.
TEST(cr2NodeReadWrite, LongLinesStayWhole) {
    FigureTestFolder folder;
    const std::string longLine = "textureMap \"" + std::string(300, 'x') + "\"";
    const std::string input = "{\n\t\t" + longLine + "\n" + std::string(300, 'y') + "\n}\n";
    cr2Node root = LoadOrFail(folder, input);

    EXPECT_EQ(Texts(root), (std::vector<std::string>{longLine, std::string(300, 'y')}));
    ASSERT_TRUE(root.SaveCr2File(folder.PathOf("out.cr2")));
    EXPECT_EQ(folder.Read("out.cr2"),
              "{\r\n" + longLine + "\r\n" + std::string(300, 'y') + "\r\n}\r\n");
    EXPECT_NE(folder.Read("figures/temp.cr2").find(longLine + "\r\n"), std::string::npos);
}

// The stream starts inside the block, after its opening brace. ParseBlock reads up to the brace
// that closes this block, so the first "}" ends actor x and the second ends the owner's, leaving
// "after" to be read next. It also links the new children to the owner, and a figureResFile line
// in the block replaces the path that was there before.
TEST(cr2NodeReadWrite, ParseBlockReadsOneBlockFromAStream) {
    std::istringstream in("figureResFile :a.obj\nactor x:3\n{\nb\n}\n}\nafter\n");
    cr2LineStream lines(in, nullptr);
    cr2Node owner;
    owner.resFilePath = "\\old.obj";
    owner.ParseBlock(lines, "figureResFile");
    EXPECT_EQ(Texts(owner), (std::vector<std::string>{"figureResFile :a.obj", "actor x:3"}));
    EXPECT_EQ(Texts(owner.children.back()), std::vector<std::string>{"b"});
    EXPECT_EQ(owner.children.back().parentNode, &owner);
    EXPECT_EQ(owner.resFilePath, "\\a.obj");
    EXPECT_EQ(owner.figureNum, 3);
    std::string_view rest;
    ASSERT_TRUE(lines.Next(rest));
    EXPECT_EQ(rest, "after");
}

TEST(cr2NodeReadWrite, BlocksAndBraces) {
    FigureTestFolder folder;
    cr2Node root = LoadOrFail(folder,
                              "{\n"
                              "owner\n{\na\n}\n{\nb\n}\n"  // two blocks in a row
                              "hip {\n"                    // a brace at the end opens nothing
                              "inner\n"
                              "}\n"  // closes the root's block
                              "after\n");
    // "owner" gets the lines of both blocks. "hip {" is an ordinary line without children, so
    // "inner" becomes its sibling, and the "}" after it ends the root, which keeps "after" out of
    // the tree.
    EXPECT_EQ(Texts(root), (std::vector<std::string>{"owner", "hip {", "inner"}));
    EXPECT_EQ(Texts(root.children.front()), (std::vector<std::string>{"a", "b"}));
}

// A block that follows directly on an opening brace has no line to belong to, so a node with empty
// text holds it. It is written as an empty line before the block. On reading, that line is skipped
// and the brace is again without an owner, which gives the same node back.
TEST(cr2NodeReadWrite, BlockWithoutOwnerLineIsKeptUnderAnEmptyLine) {
    FigureTestFolder folder;
    cr2Node root = LoadOrFail(folder, "{\n{\nlost\n}\nname x\n}\n");
    ASSERT_EQ(Texts(root), (std::vector<std::string>{"", "name x"}));
    EXPECT_EQ(Texts(root.children.front()), (std::vector<std::string>{"lost"}));

    ASSERT_TRUE(root.SaveCr2File(folder.PathOf("out.cr2")));
    const std::string written = folder.Read("out.cr2");
    EXPECT_EQ(written, "{\r\n\r\n\t{\r\n\tlost\r\n\t}\r\nname x\r\n}\r\n");
    cr2Node again = LoadOrFail(folder, written);
    EXPECT_EQ(Texts(again), Texts(root));
}

// The last line has no line end either; it still counts, and both open blocks close with the file.
TEST(cr2NodeReadWrite, UnclosedBlocksEndAtTheEndOfTheFile) {
    FigureTestFolder folder;
    cr2Node root = LoadOrFail(folder, "{\nactor hip:1\n{\nname hip");
    ASSERT_EQ(Texts(root), (std::vector<std::string>{"actor hip:1"}));
    EXPECT_EQ(Texts(root.children.front()), (std::vector<std::string>{"name hip"}));
}

// Quotes are dropped, colons become backslashes, and the path gets exactly one leading backslash,
// even where the line has none or two. A doubled separator further in is kept, as in
// "::Runtime::a.obj". A path that starts with a drive keeps its colon and gets no backslash in
// front. The file name is what follows the last separator.
TEST(cr2NodeReadWrite, GeometryPathOfTheFirstFigureResFileLine) {
    struct Case {
        std::string lines;
        std::string path;
        std::string fileName;
    } cases[] = {
        {"figureResFile :Runtime:Geometries:Shirts:shirt.obj",
         "\\Runtime\\Geometries\\Shirts\\shirt.obj", "shirt.obj"},
        {"figureResFile \"C:\\Poser\\Runtime\\Geometries\\shirt.obj\"",
         "C:\\Poser\\Runtime\\Geometries\\shirt.obj", "shirt.obj"},
        {"figureResFile Runtime\\Geometries\\shirt.obj", "\\Runtime\\Geometries\\shirt.obj",
         "shirt.obj"},
        {"figureResFile \":Runtime:Geometries:My Shirts:shirt.obj\"",
         "\\Runtime\\Geometries\\My Shirts\\shirt.obj", "shirt.obj"},
        {"figureResFile shirt.obj", "\\shirt.obj", "shirt.obj"},
        {"figureResFile\t::Runtime::a.obj", "\\Runtime\\\\a.obj", "a.obj"},
        {"figureResFile \\\\server\\share\\a.obj", "\\server\\share\\a.obj", "a.obj"},
        {"figureResFile a", "\\a", "a"},
        {"figureResFile :Runtime:a.obj\nfigureResFile :Runtime:b.obj", "\\Runtime\\a.obj", "a.obj"},
        // A line that names nothing gives no path; the next one does.
        {"figureResFile\nfigureResFile :b.obj", "\\b.obj", "b.obj"},
        {"figureResFile  \" : \"\nfigureResFile :b.obj", "\\b.obj", "b.obj"},
        {"figureResFile", "", ""},
        {"name x", "", ""},
    };
    for (const Case& c : cases) {
        FigureTestFolder folder;
        cr2Node root = LoadOrFail(folder, "{\n" + c.lines + "\nactor hip:1\n}\n");
        EXPECT_EQ(root.resFilePath, c.path) << c.lines;
        EXPECT_EQ(root.objFileName, c.fileName) << c.lines;
        // The getters, asked on the root, must agree with the fields that the load has set.
        EXPECT_EQ(root.GetFigureResFile(), c.path) << c.lines;
        EXPECT_EQ(root.GetObjFileName(), c.fileName) << c.lines;
    }
}

// The number is read from the text after the colon: a blank and a sign may come first, reading
// stops at the first character that does not fit, and 12345 is cut to 1234. Text that is no number
// gives 0.
TEST(cr2NodeReadWrite, FigureNumberOfTheLastActorLine) {
    struct Case {
        std::string lines;
        std::int32_t figureNum;
    } cases[] = {
        {"actor BODY:1\nactor hip:1\nactor rHand:2", 2},
        {"actor hip:12345", 1234},
        {"actor hip: -7", -7},
        {"actor hip:+3x", 3},
        {"actor hip:", 0},
        {"actor hip:x1", 0},
        {"actor hip:4\n{\nname actor inner:9\n}", 4},  // a nested block keeps its own
        {"name hip", 77},                              // no actor line: unchanged
    };
    for (const Case& c : cases) {
        FigureTestFolder folder;
        cr2Node root;
        // A starting value that no case yields by reading tells "left unchanged" apart from "read
        // as 0".
        root.figureNum = 77;
        std::string error;
        ASSERT_TRUE(root.LoadCr2File(folder.Write("in.cr2", "{\n" + c.lines + "\n}\n"), error));
        EXPECT_EQ(root.figureNum, c.figureNum) << c.lines;
    }
}

// There are two messages: one when the source cannot be opened, and one for everything that fails
// later, including a working copy that cannot be made for lack of its folder. Blank lines make no
// nodes, so a root block of blanks counts as empty. The paths are functions because each case has
// a folder of its own, created in the loop.
TEST(cr2NodeReadWrite, LoadErrors) {
    struct Case {
        const char* name;
        std::function<std::string(const FigureTestFolder&)> makePath;
        bool figuresFolder;
        const char* error;
    } cases[] = {
        {"missing file", [](const FigureTestFolder& f) { return f.PathOf("missing.cr2"); }, true,
         "Could not open file."},
        {"a folder", [](const FigureTestFolder& f) { return f.PathOf("figures"); }, true,
         "Could not open file."},
        {"no brace line",
         [](const FigureTestFolder& f) { return f.Write("a.cr2", "actor x:1\n}\n"); }, true,
         "No subnodes in root."},
        {"empty file", [](const FigureTestFolder& f) { return f.Write("a.cr2", ""); }, true,
         "No subnodes in root."},
        {"empty root block",
         [](const FigureTestFolder& f) { return f.Write("a.cr2", "{\n \n\t\n}\n"); }, true,
         "No subnodes in root."},
        {"no figures folder",
         [](const FigureTestFolder& f) { return f.Write("a.cr2", "{\nx\n}\n"); }, false,
         "No subnodes in root."},
    };
    for (const Case& c : cases) {
        FigureTestFolder folder(c.figuresFolder);
        cr2Node root;
        // A text that differs from both messages shows that the load really sets the error.
        std::string error = "before";
        EXPECT_FALSE(root.LoadCr2File(c.makePath(folder), error)) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
        EXPECT_TRUE(root.children.empty()) << c.name;
    }
}

// The node is marked as root only after the file has opened, so a failed open changes neither that
// flag nor the children.
TEST(cr2NodeReadWrite, FailedOpenLeavesTheNodeAsItWas) {
    FigureTestFolder folder;
    cr2Node root;
    root.AddChildLine("kept", false);
    std::string error;
    EXPECT_FALSE(root.LoadCr2File(folder.PathOf("missing.cr2"), error));
    EXPECT_FALSE(root.isRoot);
    EXPECT_EQ(Texts(root), std::vector<std::string>{"kept"});
}

// The root already has a child, so the message does not come from a count of children: failing to
// make the working copy is enough to refuse the load.
TEST(cr2NodeReadWrite, MissingWorkingFolderFailsEvenWithChildren) {
    FigureTestFolder folder(false);
    cr2Node root;
    root.AddChildLine("kept", false);
    std::string error;
    EXPECT_FALSE(root.LoadCr2File(folder.Write("a.cr2", "{\nx\n}\n"), error));
    EXPECT_EQ(error, "No subnodes in root.");
}

// Loading adds to the node and does not clear it, so a caller who wants only the file's tree must
// start with an empty node. On success the error text is not reset either: go by the returned
// value, not by the text.
TEST(cr2NodeReadWrite, SuccessLeavesTheErrorTextAndAppendsAfterExistingChildren) {
    FigureTestFolder folder;
    cr2Node root;
    root.AddChildLine("existing", false);
    std::string error = "untouched";
    ASSERT_TRUE(root.LoadCr2File(folder.Write("a.cr2", "{\nfrom file\n}\n"), error));
    EXPECT_EQ(error, "untouched");
    EXPECT_EQ(Texts(root), (std::vector<std::string>{"existing", "from file"}));
}

// Source and working copy are the same file here. Opening the copy for writing before the source
// has been read would cut the input to nothing; instead the file ends up with its own lines in CR
// LF form plus the closing empty line.
TEST(cr2NodeReadWrite, LoadingTheWorkingCopyItselfKeepsIt) {
    FigureTestFolder folder;
    folder.Write("figures/temp.cr2", "{\nactor hip:1\n}\n");
    cr2Node root;
    std::string error;
    ASSERT_TRUE(root.LoadCr2File(folder.PathOf("figures\\temp.cr2"), error)) << error;
    EXPECT_EQ(Texts(root), std::vector<std::string>{"actor hip:1"});
    EXPECT_EQ(folder.Read("figures/temp.cr2"), "{\r\nactor hip:1\r\n}\r\n\r\n");
}

TEST(cr2NodeReadWrite, EveryNodeIsLinkedToItsParentAfterLoading) {
    FigureTestFolder folder;
    cr2Node root = LoadOrFail(folder, kMixedInput);
    // A std::function, because a lambda held in an auto variable cannot call itself by name. The
    // root has been returned by value from LoadOrFail, so the links must point at the nodes where
    // they are now.
    std::function<void(const cr2Node&)> check = [&](const cr2Node& node) {
        for (const cr2Node& child : node.children) {
            EXPECT_EQ(child.parentNode, &node) << child.lineText;
            check(child);
        }
    };
    check(root);
}

// Saving does not create the missing folder, which the second check confirms on disk.
TEST(cr2NodeReadWrite, SaveIntoAMissingFolderReportsFailureAndWritesNothing) {
    FigureTestFolder folder;
    cr2Node root = LoadOrFail(folder, "{\nx\n}\n");
    EXPECT_FALSE(root.SaveCr2File(folder.PathOf("nowhere\\out.cr2")));
    EXPECT_FALSE(std::filesystem::exists(folder.NativeOf("nowhere")));
}

// The old file has 1000 bytes and the new text 9, so writing over it without cutting it off would
// leave a tail of o's.
TEST(cr2NodeReadWrite, SaveReplacesAnOldFileWhole) {
    FigureTestFolder folder;
    folder.Write("out.cr2", std::string(1000, 'o'));
    cr2Node root = LoadOrFail(folder, "{\nx\n}\n");
    ASSERT_TRUE(root.SaveCr2File(folder.PathOf("out.cr2")));
    EXPECT_EQ(folder.Read("out.cr2"), "{\r\nx\r\n}\r\n");
    // No entry with a "~" in its path may remain in the folder once the save is done.
    for (const auto& entry : std::filesystem::directory_iterator(folder.NativeOf(""))) {
        EXPECT_EQ(entry.path().string().find("~"), std::string::npos) << entry.path();
    }
}

}  // namespace
