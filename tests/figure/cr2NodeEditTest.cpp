/*
 * Checks edits on a loaded figure tree: copying name and materials between figures, changing the
 * geometry path, listing morphs, and stripping lines. The tests mostly build trees from short
 * texts with Load, call one or more edits, then compare the direct child lines through Texts or
 * the whole file through Saved. Much of the navigation goes by position, with front() and back(),
 * so the order of blocks in the sample texts matters. A few nodes are built by hand where no file
 * is needed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "figure/cr2Node.h"
#include "tests/figure/FigureTestFolder.h"

namespace {

// Repeats on purpose: two figureResFile lines, actor hip twice and morph A under both hip and
// chest. The figure block comes last because tests reach it as children.back().
const char* const kTarget =
    "{\n"
    "figureResFile :Runtime:Geometries:Target:target.obj\n"
    "actor hip:1\n{\n}\n"
    "figureResFile :Runtime:Geometries:Target:target.obj\n"
    "actor hip:1\n{\nname hip\nchannels\n{\n"
    "targetGeom A\n{\nname A\n}\ntargetGeom B\n{\n}\n"
    "}\n}\n"
    "actor chest:1\n{\nchannels\n{\ntargetGeom C\ntargetGeom A\n}\n}\n"
    "figure\n{\nname Target Figure\nroot BODY:1\nmaterial Skin\n{\nKdColor 1 1 1 1\n}\n}\n"
    "}\n";

// Lines that must not be copied, addChild and weld with their bare second lines, stand between the
// name and the two materials, so the copy has to pick by content and not by range.
const char* const kSource =
    "{\n"
    "figureResFile \"C:\\Runtime\\Geometries\\shirt.obj\"\n"
    "figure\n{\n"
    "name Summer Shirt\n"
    "addChild hip:1\nBODY:1\n"
    "material Cloth\n{\ntextureMap \"C:\\Runtime\\textures\\cloth.jpg\"\n}\n"
    "weld hip:1\nBODY:1\n"
    "material Buttons\n{\nKdColor 0 0 0 1\n}\n"
    "}\n"
    "}\n";

std::vector<std::string> Texts(const cr2Node& node) {
    std::vector<std::string> texts;
    for (const cr2Node& child : node.children) texts.push_back(child.lineText);
    return texts;
}

cr2Node Load(const FigureTestFolder& folder, const std::string& name, const std::string& bytes) {
    cr2Node root;
    std::string error;
    EXPECT_TRUE(root.LoadCr2File(folder.Write(name, bytes), error)) << error;
    return root;
}

std::string Saved(const FigureTestFolder& folder, const cr2Node& root) {
    EXPECT_TRUE(root.SaveCr2File(folder.PathOf("saved.cr2")));
    return folder.Read("saved.cr2");
}

TEST(cr2NodeEdit, GeometryPathAndFileName) {
    FigureTestFolder folder;
    cr2Node target = Load(folder, "t.cr2", kTarget);
    EXPECT_EQ(target.GetFigureResFile(), "\\Runtime\\Geometries\\Target\\target.obj");
    EXPECT_EQ(target.GetObjFileName(), "target.obj");

    cr2Node none = Load(folder, "n.cr2", "{\nactor hip:1\n}\n");
    EXPECT_EQ(none.GetFigureResFile(), "");
    EXPECT_EQ(none.GetObjFileName(), "");

    // Off the root, the first descendant that has a path answers.
    cr2Node holder;
    holder.children.emplace_back().children.emplace_back().resFilePath = "\\deep.obj";
    holder.children.back().children.back().objFileName = "deep.obj";
    EXPECT_EQ(holder.GetFigureResFile(), "\\deep.obj");
    EXPECT_EQ(holder.GetObjFileName(), "deep.obj");
}

TEST(cr2NodeEdit, CopyFigureNameAndMaterials) {
    FigureTestFolder folder;
    cr2Node target = Load(folder, "t.cr2", kTarget);
    const cr2Node source = Load(folder, "s.cr2", kSource);
    target.CopyFigureName(source);
    target.CopyMaterials(source);

    const cr2Node& figure = target.children.back();
    EXPECT_EQ(Texts(figure),
              (std::vector<std::string>{"name Summer Shirt", "root BODY:1", "material Skin",
                                        "material Cloth", "material Buttons"}));
    // Index 3 is material Cloth, after name, root and Skin. Its child is checked to show that the
    // block below a material is copied too.
    auto it = figure.children.begin();
    std::advance(it, 3);
    EXPECT_EQ(Texts(*it),
              std::vector<std::string>{"textureMap \"C:\\Runtime\\textures\\cloth.jpg\""});
    EXPECT_EQ(Texts(*std::next(it)), std::vector<std::string>{"KdColor 0 0 0 1"});
}

TEST(cr2NodeEdit, CopyingMaterialsFromTheSameTreeEnds) {
    FigureTestFolder folder;
    cr2Node target = Load(folder, "t.cr2", kTarget);
    // Source and target are one list here. Copying while walking to a moving end would pick up its
    // own additions forever; only the one material present at the start may be copied, giving two
    // Skin lines.
    target.CopyMaterials(target);
    EXPECT_EQ(Texts(target.children.back()),
              (std::vector<std::string>{"name Target Figure", "root BODY:1", "material Skin",
                                        "material Skin"}));
}

TEST(cr2NodeEdit, MissingLinesChangeNothing) {
    // Each row lacks one line that a copy needs, on either side. In the third, the hip's own name
    // line must not be taken for the figure's; in the last, a name must not be added where none
    // stands.
    struct Case {
        const char* name;
        const char* target;
        const char* source;
    } cases[] = {
        {"source figure without name", kTarget, "{\nfigure\n{\nroot x\n}\n}\n"},
        {"source without figure block", kTarget, "{\nactor hip:1\n}\n"},
        {"target without figure", "{\nactor hip:1\n{\nname hip\n}\n}\n", kSource},
        {"target figure without name", "{\nfigure\n{\nroot x\nmaterial Old\n}\n}\n",
         "{\nfigure\n{\nname New\n}\n}\n"},
    };
    for (const Case& c : cases) {
        FigureTestFolder folder;
        cr2Node target = Load(folder, "t.cr2", c.target);
        const cr2Node source = Load(folder, "s.cr2", c.source);
        const std::string before = Saved(folder, target);
        target.CopyFigureName(source);
        target.CopyMaterials(source);
        EXPECT_EQ(Saved(folder, target), before) << c.name;
    }
    FigureTestFolder folder;
    cr2Node withoutResFile = Load(folder, "t.cr2", "{\nactor hip:1\n{\nname hip\n}\n}\n");
    const std::string before = Saved(folder, withoutResFile);
    // The call replaces existing figureResFile lines and does not create one.
    withoutResFile.SetFigureResFile(":Runtime:geometries:!Converted:x.obj");
    EXPECT_EQ(Saved(folder, withoutResFile), before);
}

TEST(cr2NodeEdit, LastFigureLineIsAFigureResFileLine) {
    FigureTestFolder folder;
    cr2Node target =
        Load(folder, "t.cr2", "{\nfigureResFile :a.obj\nactor hip:1\nfigureResFile :a.obj\n}\n");
    const cr2Node source = Load(folder, "s.cr2", kSource);
    // figureResFile also begins with figure, so with no figure block the last such line plays that
    // part. It has no name child to replace, and the materials are then added below it.
    target.CopyFigureName(source);
    EXPECT_EQ(Texts(target.children.back()), std::vector<std::string>{});
    target.CopyMaterials(source);
    EXPECT_EQ(Texts(target.children.back()),
              (std::vector<std::string>{"material Cloth", "material Buttons"}));
}

TEST(cr2NodeEdit, SetFigureResFileThenReload) {
    struct Case {
        std::string path;
        std::string reloaded;
    } cases[] = {
        {"C:\\My Runtime\\geometries\\!Converted\\summer shirt.obj",
         "C:\\My Runtime\\geometries\\!Converted\\summer shirt.obj"},
        {":Runtime:geometries:!Converted:summer shirt.obj",
         "\\Runtime\\geometries\\!Converted\\summer shirt.obj"},
    };
    for (const Case& c : cases) {
        FigureTestFolder folder;
        cr2Node target = Load(folder, "t.cr2",
                              "{\nfigureResFile :old.obj\nfigureResFile :middle.obj\nactor hip:1\n"
                              "figureResFile :last.obj\n}\n");
        // Only the first and the last figureResFile lines are rewritten; the middle one of the
        // three stays.
        target.SetFigureResFile(c.path);
        const std::string line = "figureResFile \"" + c.path + "\"";
        EXPECT_EQ(Texts(target), (std::vector<std::string>{line, "figureResFile :middle.obj",
                                                           "actor hip:1", line}));
        // resFilePath keeps the value from the load; the new path reaches it only through the save
        // and reload below.
        EXPECT_EQ(target.resFilePath, "\\old.obj");

        ASSERT_TRUE(target.SaveCr2File(folder.PathOf("out.cr2")));
        cr2Node reloaded;
        std::string error;
        ASSERT_TRUE(reloaded.LoadCr2File(folder.PathOf("out.cr2"), error)) << error;
        // A drive path keeps the colon after its letter, while the path that starts with a colon
        // comes back with backslashes.
        EXPECT_EQ(reloaded.GetFigureResFile(), c.reloaded);
        EXPECT_EQ(reloaded.GetObjFileName(), "summer shirt.obj");
    }
}

TEST(cr2NodeEdit, MorphNames) {
    FigureTestFolder folder;
    // Names come in order of first appearance and once each: hip gives A and B, chest adds C, and
    // its second A is dropped.
    EXPECT_EQ(Load(folder, "t.cr2", kTarget).GetMorphNames(),
              (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_TRUE(Load(folder, "s.cr2", kSource).GetMorphNames().empty());
    // Only lines below actors and channels count; a bare targetGeom names no morph.
    cr2Node odd =
        Load(folder, "o.cr2",
             "{\ntargetGeom Top\nfigure\n{\ntargetGeom InFigure\n}\n"
             "actor hip:1\n{\ntargetGeom\ntargetGeom Direct\nchannels\n{\ntargetGeom Z\n}\n}\n}\n");
    // InFigure is left out because its parent is neither an actor nor channels, and Top counts as
    // a direct child of the node asked.
    EXPECT_EQ(odd.GetMorphNames(), (std::vector<std::string>{"Top", "Direct", "Z"}));
    // On a targetGeom line itself: the text after "targetGeom" and the blank, even if empty.
    const struct {
        const char* text;
        std::vector<std::string> names;
    } lines[] = {
        {"targetGeom Only", {"Only"}},
        {"targetGeom ", {""}},
        {"targetGeom", {}},
    };
    for (const auto& c : lines) {
        cr2Node line;
        line.lineText = c.text;
        EXPECT_EQ(line.GetMorphNames(), c.names) << c.text;
    }
}

TEST(cr2NodeStrip, RemoveMatching) {
    const char* const tree =
        "{\na\n{\nmaterial x\nb\n{\nmaterial y\n}\nmaterial z\n}\nmaterial w\nc\n{\nmaterial "
        "v\nmaterialistic\n}\n}\n";
    struct Case {
        std::string text;
        bool all;
        bool prefix;
        int removed;
        std::vector<std::string> top;
        std::vector<std::string> underC;
    } cases[] = {
        {"material", true, true, 6, {"a", "c"}, {}},
        {"material", false, true, 2, {"a", "c"}, {"material v", "materialistic"}},
        {"material v", true, false, 1, {"a", "material w", "c"}, {"materialistic"}},
        {"missing", true, true, 0, {"a", "material w", "c"}, {"material v", "materialistic"}},
    };
    for (const Case& c : cases) {
        FigureTestFolder folder;
        cr2Node root = Load(folder, "t.cr2", tree);
        // With all off two lines still go: material w and one below a, while c keeps both of its
        // own. With prefix off the text must match the whole line, so material v leaves
        // materialistic alone.
        EXPECT_EQ(root.RemoveMatching(c.text, c.all, c.prefix), c.removed) << c.text << c.all;
        EXPECT_EQ(Texts(root), c.top) << c.text << c.all;
        EXPECT_EQ(Texts(root.children.back()), c.underC) << c.text << c.all;
    }
}

TEST(cr2NodeStrip, ZeroChannelAndJointParameters) {
    FigureTestFolder folder;
    cr2Node root =
        Load(folder, "t.cr2",
             "{\nactor hip:1\n{\nchannels\n{\n"
             "rotateY yrot\n{\ninitValue 12.5\nkeys\n{\nstatic  0\nk  0  12.5\n}\n}\n"
             "translateX xtran\n{\nname xtran\nkeys\n{\nstatic  0\nk  0  3\n}\n}\n"
             "scale scale\n{\ninitValue 2\n}\n"
             "}\n}\n"
             "group\n{\nactor inner:1\n{\nchannels\n{\nrotateZ zrot\n{\ninitValue 4\n}\n}\n}\n}\n"
             "}\n");
    root.ZeroJointParameters();
    const cr2Node& channels = root.children.front().children.front();
    const cr2Node& rotate = channels.children.front();
    EXPECT_EQ(Texts(rotate), (std::vector<std::string>{"initValue 0", "keys"}));
    // In a rotation both the start value and the key become 0 and static turns from 0 to 1.
    // Translate and scale channels keep their values.
    EXPECT_EQ(Texts(rotate.children.back()), (std::vector<std::string>{"static  1", "k  0  0"}));
    const cr2Node& translate = *std::next(channels.children.begin());
    EXPECT_EQ(Texts(translate.children.back()), (std::vector<std::string>{"static  0", "k  0  3"}));
    EXPECT_EQ(Texts(channels.children.back()), std::vector<std::string>{"initValue 2"});
    // The path runs group, actor inner, channels, rotateZ: an actor nested in a group is reached
    // too.
    const cr2Node& inner = root.children.back().children.front().children.front().children.front();
    EXPECT_EQ(Texts(inner), std::vector<std::string>{"initValue 0"});

    cr2Node::ZeroChannel(nullptr);
}

TEST(cr2NodeStrip, RemoveInverseKinematics) {
    FigureTestFolder folder;
    cr2Node root = Load(
        folder, "t.cr2",
        "{\n"
        "actor lThigh:1\n{\nname lThigh\nparent hip:1\ninkyParent lShin:1\nnonInkyParent hip:1\n"
        "channels\n{\ninkyParent deep\n}\n}\n"
        "actor lShin:1\n{\nname lShin\nnonInkyParent lThigh:1\n}\n"
        "actor lFoot:1\n{\nparent lShin:1\nnonInkyParent\n}\n"
        "figure\n{\naddChild lThigh:1\nlShin:1\naddChild lShin:1\nlFoot:1\n"
        "addChild lFoot:1\nlShin:1\ninkyChain lLeg\n{\naddLink lThigh:1\n}\naddChild lShin:1\n}\n"
        "}\n");
    root.RemoveInverseKinematics();
    auto actor = root.children.begin();
    // The inky lines are gone, also the one nested in channels, and one parent line remains.
    EXPECT_EQ(Texts(*actor), (std::vector<std::string>{"name lThigh", "parent hip:1", "channels"}));
    EXPECT_TRUE(actor->children.back().children.empty());
    ++actor;
    // lShin had no parent line, so its nonInkyParent value becomes one.
    EXPECT_EQ(Texts(*actor), (std::vector<std::string>{"name lShin", "parent lThigh:1"}));
    ++actor;
    // A nonInkyParent without a value is dropped and leaves the existing parent as it was.
    EXPECT_EQ(Texts(*actor), std::vector<std::string>{"parent lShin:1"});
    // The line after an addChild names the parent, and it is rewritten from the actor's own:
    // lThigh had lShin:1 and gets hip:1. inkyChain goes with its block, and the last addChild,
    // with no line after it, gains none.
    EXPECT_EQ(
        Texts(root.children.back()),
        (std::vector<std::string>{"addChild lThigh:1", "hip:1", "addChild lShin:1", "lThigh:1",
                                  "addChild lFoot:1", "lShin:1", "addChild lShin:1"}));
}

TEST(cr2NodeStrip, IsNamedActor) {
    // Only the first child is looked at, and both checks go by prefix: actorX with named passes,
    // while acto fails, and a name line in second place does not count.
    struct Case {
        std::string line;
        std::vector<std::string> children;
        bool named;
    } cases[] = {
        {"actor hip:1", {"name hip", "on"}, true},
        {"actor hip:1", {"on", "name hip"}, false},
        {"actor hip:1", {}, false},
        {"actorX", {"named"}, true},
        {"acto", {"name hip"}, false},
    };
    for (const Case& c : cases) {
        cr2Node node;
        node.lineText = c.line;
        for (const std::string& child : c.children) node.AddChildLine(child, false);
        EXPECT_EQ(node.IsNamedActor(), c.named) << c.line;
    }
}

}  // namespace
