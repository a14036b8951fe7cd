// The node type's own rules: copying, emptying, child lookup, adding and parent links.
#include <utility>

#include "figure/cr2Node.h"

namespace {

// Keeps the tree consistent while nodes are copied, added and looked up. Each node owns its
// children by value and refers back through a plain parent pointer. Copies take text, root flag
// and children but not the values read from a file. Adding links just the added node to its new
// parent, so LinkParents must run before code climbs from deeper nodes.
bool Matches(const std::string& text, const std::string& key, bool prefix) {
    return prefix ? text.starts_with(key) : text == key;
}

// One body serves const and non-const lists, the return type following the list. A negative
// direction searches from the end, zero or more from the start.
template <typename List>
auto FindIn(List& children, const std::string& key, int direction, bool prefix)
    -> decltype(&*children.begin()) {
    if (direction < 0) {
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (Matches(it->lineText, key, prefix))
                return &*it;
        }
    } else {
        for (auto& child : children) {
            if (Matches(child.lineText, key, prefix))
                return &child;
        }
    }
    return nullptr;
}

// An added node is a copy: the values the reader takes out of a file stay behind.
void ForgetReadValues(cr2Node& node) {
    node.resFilePath.clear();
    node.objFileName.clear();
    node.figureNum = 0;
    for (cr2Node& child : node.children) ForgetReadValues(child);
}

}  // namespace

// The parent pointers are copied as they are, so the copied nodes still refer to the parents of
// their sources until they are linked anew.
cr2Node::cr2Node(const cr2Node& other)
    : lineText(other.lineText), isRoot(other.isRoot), parentNode(other.parentNode) {
    CopySubtreeFrom(other);
}

cr2Node& cr2Node::operator=(const cr2Node& other) {
    if (this == &other)
        return *this;
    cr2Node copy(other);  // other may lie inside this subtree
    ClearNode();
    lineText = std::move(copy.lineText);
    isRoot = copy.isRoot;
    parentNode = copy.parentNode;
    children = std::move(copy.children);
    resFilePath.clear();
    objFileName.clear();
    figureNum = 0;
    return *this;
}

cr2Node::~cr2Node() {
    ClearNode();
}

void cr2Node::CopySubtreeFrom(const cr2Node& other) {
    for (const cr2Node& child : other.children) children.emplace_back(child);
}

// Empties the text as well as the children, but leaves the root flag, the parent and the read
// values to the caller.
void cr2Node::ClearNode() {
    lineText.clear();
    for (cr2Node& child : children) child.ClearNode();
    children.clear();
}

cr2Node* cr2Node::FindChild(const std::string& key, int direction, bool create, bool prefix) {
    if (cr2Node* found = FindIn(children, key, direction, prefix))
        return found;
    if (!create)
        return nullptr;
    AddChildLine(key, false);
    // The new child carries the key as its whole line, so an exact search finds it even if a
    // prefix was asked for. With create set, the result is therefore not null.
    return FindIn(children, key, direction, false);
}

const cr2Node* cr2Node::FindChild(const std::string& key, int direction, bool prefix) const {
    return FindIn(children, key, direction, prefix);
}

// Takes the node by value, so a node of this same tree can be passed and the original stays.
void cr2Node::AddChildNode(cr2Node node, bool replace) {
    node.parentNode = this;
    if (!replace) {
        ForgetReadValues(children.emplace_back(std::move(node)));
        return;
    }
    // A missing target is appended by way of the non-replacing branch, so the calls do not go
    // round in circles. An existing one keeps its position among its siblings.
    cr2Node* target = FindChild(node.lineText, 1, true, false);
    target->lineText = std::move(node.lineText);
    target->isRoot = node.isRoot;
    target->parentNode = node.parentNode;
    target->children.clear();
    for (cr2Node& child : node.children) {
        ForgetReadValues(target->children.emplace_back(std::move(child)));
    }
}

void cr2Node::AddChildLine(const std::string& text, bool replace) {
    cr2Node node;
    node.lineText = text;
    AddChildNode(std::move(node), replace);
}

void cr2Node::LinkParents() {
    for (cr2Node& child : children) {
        child.parentNode = this;
        child.LinkParents();
    }
}
