// Figure files nested far deeper than any real one: reading, writing, copying, walking and
// destroying must not exhaust the stack.
#include <gtest/gtest.h>

#include <cstdint>
#include <streambuf>
#include <string>

#include "figure/GeometryPath.h"
#include "figure/cr2Node.h"
#include "geometry/WavefrontOBJ.h"
#include "tests/figure/FigureTestFolder.h"

namespace {

constexpr int kDepth = 30000;

// Counts what is written and keeps the first bytes, without holding the rest.
class CountingBuffer : public std::streambuf {
  public:
    std::uint64_t count = 0;
    std::string head;

  protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        if (head.size() < 16)
            head.append(s, std::min<std::size_t>(16 - head.size(), static_cast<std::size_t>(n)));
        count += static_cast<std::uint64_t>(n);
        return n;
    }
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            const char ch = traits_type::to_char_type(c);
            xsputn(&ch, 1);
        }
        return traits_type::not_eof(c);
    }
};

int DepthBelow(const cr2Node& root) {
    int depth = 0;
    for (const cr2Node* node = &root; !node->children.empty(); node = &node->children.front())
        ++depth;
    return depth;
}

cr2Node Load(const FigureTestFolder& folder, const std::string& bytes) {
    cr2Node root;
    std::string error;
    EXPECT_TRUE(root.LoadCr2File(folder.Write("deep.cr2", bytes), error)) << error;
    return root;
}

TEST(cr2NodeDeepTree, ThirtyThousandUnclosedBracesReadWriteCopyAndDestroy) {
    FigureTestFolder folder;
    std::string bytes;
    for (int i = 0; i < kDepth; ++i) bytes += "{\n";  // 60 KB
    {
        cr2Node root = Load(folder, bytes);
        // The first brace is the root's; each further one opens a block that no line owns.
        const int depth = DepthBelow(root);
        EXPECT_EQ(depth, kDepth - 1);

        // Line k at depth k has k - 1 tabs; the braces of its block k tabs; the last node
        // has no block and an empty text, so no braces.
        const std::uint64_t d = static_cast<std::uint64_t>(depth);
        const std::uint64_t expected =
            6 + (d * (d + 1) / 2 + d) + 2 * ((d - 1) * d / 2 + 3 * (d - 1));
        CountingBuffer counter;
        std::ostream out(&counter);
        root.WriteNode(out, 0, "deltas", "actor", "groupNode");
        EXPECT_EQ(counter.count, expected);
        EXPECT_EQ(counter.head, "{\r\n\r\n\t{\r\n\t\r\n\t\t{\r");

        cr2Node copy(root);
        EXPECT_EQ(DepthBelow(copy), depth);
        cr2Node assigned;
        assigned = copy;
        EXPECT_EQ(DepthBelow(assigned), depth);
        copy.ClearNode();
        EXPECT_TRUE(copy.children.empty());
        root.LinkParents();
        const cr2Node* deepest = &root;
        while (!deepest->children.empty()) deepest = &deepest->children.front();
        int up = 0;
        for (const cr2Node* node = deepest; node->parentNode != nullptr; node = node->parentNode)
            ++up;
        EXPECT_EQ(up, depth);
    }  // both trees destroyed here
}

TEST(cr2NodeDeepTree, EditsWalkADeepChainOfActors) {
    FigureTestFolder folder;
    std::string bytes = "{\n";
    for (int i = 0; i < kDepth; ++i) bytes += "actor a:1\n{\n";
    bytes +=
        "figureResFile :deep.obj\nchannels\n{\ntargetGeom deep\n{\ndeltas\n{\nd 0 1 0 0\n}\n}\n}\n";
    for (int i = 0; i <= kDepth; ++i) bytes += "}\n";
    cr2Node root = Load(folder, bytes);
    EXPECT_EQ(DepthBelow(root), kDepth + 1);  // the actors, then figureResFile
    EXPECT_EQ(root.GetMorphNames(), std::vector<std::string>{"deep"});
    EXPECT_EQ(root.GetFigureResFile(), "\\deep.obj");
    EXPECT_EQ(root.GetObjFileName(), "deep.obj");

    // The deepest actor is group "a"; its one vertex moves by the delta.
    WavefrontOBJ base;
    base.vertices = {Vector{0, 0, 0}};
    base.faces = {{facePoint{0, -1, -1}}};
    base.faceGroups = {"a"};
    base.faceMaterials = {""};
    base.BuildGroupVertices();
    WavefrontOBJ moved = base;
    root.ApplyMorph("deep", base, moved);
    EXPECT_EQ(moved.vertices[0].x, 1.0);
}

TEST(cr2NodeDeepTree, MillionComponentGeometryPath) {
    std::string rest = " ";
    for (int i = 0; i < 1000000; ++i) rest += ":c";
    rest += ":last.obj";
    const GeometryPath geometry = ConvertGeometryPath(rest);
    EXPECT_EQ(geometry.path.size(), 2000000u + 9u);
    EXPECT_TRUE(geometry.path.starts_with("\\c\\c\\"));
    EXPECT_TRUE(geometry.path.ends_with("\\c\\last.obj"));
    EXPECT_EQ(geometry.fileName, "last.obj");
}

}  // namespace
