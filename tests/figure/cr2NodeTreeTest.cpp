/*
 * Checks the tree operations of cr2Node in memory, with no file involved: searching, adding,
 * replacing, copying, clearing and renewing parent links. The tests build small nodes from lists
 * of lines and compare the texts, addresses and values of the children afterwards. Two rules run
 * through them: pointers to children stay valid while others are added, and a copy carries lines
 * and subtree but not the values set by the reader. Parent links are copied as they are, so a
 * copied tree needs LinkParents before its links lead to itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "figure/cr2Node.h"

namespace {

std::vector<std::string> Texts(const cr2Node& node) {
    std::vector<std::string> texts;
    for (const cr2Node& child : node.children) texts.push_back(child.lineText);
    return texts;
}

// The false flag appends without looking for an equal line, so a list with repeated lines gives
// repeated children.
cr2Node NodeWith(const std::vector<std::string>& lines) {
    cr2Node node;
    for (const std::string& line : lines) node.AddChildLine(line, false);
    return node;
}

// Compares addresses and not texts, because the same line may occur twice. A null pointer matches
// no child and gives -1, the value the cases use for "not found".
int IndexOf(const cr2Node& node, const cr2Node* child) {
    int index = 0;
    for (const cr2Node& c : node.children) {
        if (&c == child)
            return index;
        ++index;
    }
    return -1;
}

TEST(cr2NodeTree, NewNodeIsEmpty) {
    cr2Node node;
    EXPECT_EQ(node.lineText, "");
    EXPECT_EQ(node.resFilePath, "");
    EXPECT_EQ(node.objFileName, "");
    EXPECT_EQ(node.figureNum, 0);
    EXPECT_TRUE(node.children.empty());
    EXPECT_FALSE(node.isRoot);
    EXPECT_EQ(node.parentNode, nullptr);
}

// A negative direction searches from the end; 0 and positive ones search from the front. Without
// prefix the whole line must match: "act" finds index 3, but as a prefix it already fits "actor
// hip:1" at index 0. A key longer than the line, such as "actor chest:10", is no match.
TEST(cr2NodeTree, FindChildInEveryMode) {
    const cr2Node node = NodeWith({"actor hip:1", "channels", "actor chest:1", "act", "channels"});
    struct Case {
        std::string key;
        int direction;
        bool prefix;
        int expected;  // index of the child found, -1 for none
    } cases[] = {
        {"channels", 1, false, 1}, {"channels", 0, false, 1}, {"channels", -1, false, 4},
        {"actor", 1, false, -1},   {"actor", 1, true, 0},     {"actor", -5, true, 2},
        {"act", 1, false, 3},      {"act", 1, true, 0},       {"actor chest:10", 1, true, -1},
        {"", 1, true, 0},          {"", -1, true, 4},         {"", 1, false, -1},
        {"missing", -1, true, -1},
    };
    for (const Case& c : cases) {
        // The form with the create flag needs a node it may change, so it runs on a copy. With the
        // flag off, the number of children must stay the same.
        cr2Node copy = node;
        const cr2Node* found = copy.FindChild(c.key, c.direction, false, c.prefix);
        EXPECT_EQ(IndexOf(copy, found), c.expected) << c.key << " " << c.direction << c.prefix;
        EXPECT_EQ(copy.children.size(), node.children.size());
        const cr2Node* constFound = node.FindChild(c.key, c.direction, c.prefix);
        EXPECT_EQ(IndexOf(node, constFound), c.expected) << c.key;
    }
}

TEST(cr2NodeTree, FindChildWithCreateAppendsOnceAndPointersStayValid) {
    for (int direction : {1, -1}) {
        for (bool prefix : {false, true}) {
            cr2Node node = NodeWith({"a", "b"});
            cr2Node* created = node.FindChild("channels", direction, true, prefix);
            ASSERT_NE(created, nullptr);
            EXPECT_EQ(created->lineText, "channels");
            EXPECT_EQ(created->parentNode, &node);
            EXPECT_EQ(Texts(node), (std::vector<std::string>{"a", "b", "channels"}));
            // Callers hold on to the returned pointer while adding more lines, so the children
            // must not move in memory. The second search has to find the same node again, and the
            // count is 2 + 1 + 1000 = 1003.
            for (int i = 0; i < 1000; ++i) node.AddChildLine("more", false);
            EXPECT_EQ(node.FindChild("channels", direction, true, prefix), created);
            EXPECT_EQ(created->lineText, "channels");
            EXPECT_EQ(node.children.size(), 1003u);
        }
    }
    // Creation depends on the same match as the search: with prefix on, "channels x" satisfies the
    // key "channels" and nothing is added.
    cr2Node node = NodeWith({"channels x"});
    EXPECT_EQ(node.FindChild("channels", 1, true, true), &node.children.front());
    EXPECT_EQ(node.children.size(), 1u);
}

TEST(cr2NodeTree, CopyCarriesLinesAndSubtreeButNotTheReaderValues) {
    cr2Node parent;
    cr2Node node = NodeWith({"a", "b"});
    node.lineText = "actor hip:1";
    node.isRoot = true;
    node.parentNode = &parent;
    node.resFilePath = "\\x.obj";
    node.objFileName = "x.obj";
    node.figureNum = 3;
    node.children.front().resFilePath = "\\inner.obj";
    node.children.front().figureNum = 9;
    node.children.front().AddChildLine("deep", false);

    // Covers the copy constructor and assignment. The assigned node had a child before, which must
    // be gone and not stand in front of the new ones.
    for (const cr2Node& copy : {cr2Node(node), [&] {
                                    cr2Node assigned = NodeWith({"old"});
                                    assigned = node;
                                    return assigned;
                                }()}) {
        EXPECT_EQ(copy.lineText, "actor hip:1");
        EXPECT_TRUE(copy.isRoot);
        // The link is copied as it is, although the copy is not among that parent's children.
        EXPECT_EQ(copy.parentNode, &parent);
        EXPECT_EQ(copy.resFilePath, "");
        EXPECT_EQ(copy.objFileName, "");
        EXPECT_EQ(copy.figureNum, 0);
        EXPECT_EQ(Texts(copy), (std::vector<std::string>{"a", "b"}));
        EXPECT_EQ(copy.children.front().resFilePath, "");
        EXPECT_EQ(copy.children.front().figureNum, 0);
        EXPECT_EQ(Texts(copy.children.front()), std::vector<std::string>{"deep"});
    }
}

// The source lies inside the target's own children. Clearing the target first would destroy the
// source, so its contents have to be secured before the old children go.
TEST(cr2NodeTree, AssigningAChildToItsOwnParentKeepsTheChildsTree) {
    cr2Node node = NodeWith({"a"});
    node.children.front().AddChildLine("inner", false);
    node = node.children.front();
    EXPECT_EQ(node.lineText, "a");
    EXPECT_EQ(Texts(node), std::vector<std::string>{"inner"});
}

TEST(cr2NodeTree, AddChildNodeAppendsACopy) {
    cr2Node parent = NodeWith({"first"});
    cr2Node block = NodeWith({"x"});
    block.lineText = "material Cloth";
    block.figureNum = 4;
    block.resFilePath = "\\p.obj";
    parent.AddChildNode(block, false);
    parent.AddChildNode(block, false);  // the same text again is a second child
    EXPECT_EQ(Texts(parent),
              (std::vector<std::string>{"first", "material Cloth", "material Cloth"}));
    // The new child is linked to its new parent, while the reader values are dropped as in any
    // other copy.
    EXPECT_EQ(parent.children.back().parentNode, &parent);
    EXPECT_EQ(parent.children.back().figureNum, 0);
    EXPECT_EQ(parent.children.back().resFilePath, "");
    EXPECT_EQ(Texts(parent.children.back()), std::vector<std::string>{"x"});
    EXPECT_EQ(block.parentNode, nullptr);  // the caller's node is not changed
}

TEST(cr2NodeTree, AddChildNodeWithReplace) {
    cr2Node parent = NodeWith({"a", "targetGeom Loose", "b", "targetGeom Loose"});
    // The reference is kept across the replacement below, which works only because the node is
    // refilled in place and not removed and inserted again.
    cr2Node& existing = *std::next(parent.children.begin());
    existing.AddChildLine("old delta", false);
    existing.figureNum = 5;

    cr2Node block = NodeWith({"new 1", "new 2"});
    block.lineText = "targetGeom Loose";
    parent.AddChildNode(block, true);
    EXPECT_EQ(Texts(parent),
              (std::vector<std::string>{"a", "targetGeom Loose", "b", "targetGeom Loose"}));
    EXPECT_EQ(Texts(existing), (std::vector<std::string>{"new 1", "new 2"}));
    EXPECT_EQ(existing.figureNum, 5);  // only line, root flag, parent link and children change
    EXPECT_EQ(existing.parentNode, &parent);
    // Only the first of the two equal lines is replaced; the later one stays without children.
    EXPECT_TRUE(parent.children.back().children.empty());

    // With replace set but no equal line present, the node is appended, which makes five children.
    block.lineText = "targetGeom Tight";
    parent.AddChildNode(block, true);
    EXPECT_EQ(parent.children.back().lineText, "targetGeom Tight");
    EXPECT_EQ(Texts(parent.children.back()), (std::vector<std::string>{"new 1", "new 2"}));

    // The line is already there, so the count stays at 5.
    parent.AddChildLine("a", true);
    EXPECT_EQ(parent.children.size(), 5u);
}

// The path, file name, figure number, root flag and parent link survive, so a cleared node can be
// filled again at its place in the tree.
TEST(cr2NodeTree, ClearNodeEmptiesLineAndSubtreeOnly) {
    cr2Node parent;
    cr2Node node = NodeWith({"a", "b"});
    node.lineText = "root line";
    node.resFilePath = "\\x.obj";
    node.objFileName = "x.obj";
    node.figureNum = 2;
    node.isRoot = true;
    node.parentNode = &parent;
    node.ClearNode();
    EXPECT_EQ(node.lineText, "");
    EXPECT_TRUE(node.children.empty());
    EXPECT_EQ(node.resFilePath, "\\x.obj");
    EXPECT_EQ(node.objFileName, "x.obj");
    EXPECT_EQ(node.figureNum, 2);
    EXPECT_TRUE(node.isRoot);
    EXPECT_EQ(node.parentNode, &parent);
}

TEST(cr2NodeTree, LinkParentsRenewsEveryLinkBelow) {
    cr2Node root = NodeWith({"a", "b"});
    root.children.front().AddChildLine("deep", false);
    // Sets the links to this root first, so that the check on the copy below starts from a known
    // state.
    root.LinkParents();
    cr2Node moved = root;  // the copy's links still point into root
    EXPECT_EQ(moved.children.front().parentNode, &root);
    moved.LinkParents();
    EXPECT_EQ(moved.children.front().parentNode, &moved);
    // The link of the deepest node must lead to the copied child, not to the child in root, so
    // LinkParents has to go through all levels.
    EXPECT_EQ(moved.children.front().children.front().parentNode, &moved.children.front());
}

}  // namespace
