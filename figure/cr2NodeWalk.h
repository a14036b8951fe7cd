#pragma once
// Walking a figure tree in file order with an explicit stack, so a file of any depth is safe.
#include <list>
#include <type_traits>
#include <vector>

enum class cr2Walk { Enter, Skip, Stop };

// Calls visit on node and then, depth first in file order, on every descendant whose parent it
// answered Enter for. Skip passes over a node's block; Stop ends the walk.
template <typename Node, typename Visit>
void WalkCr2Tree(Node& node, Visit&& visit) {
    using Iterator = decltype(node.children.begin());
    struct Frame {
        Iterator next;
        Iterator end;
    };
    if (visit(node) != cr2Walk::Enter)
        return;
    std::vector<Frame> open{{node.children.begin(), node.children.end()}};
    while (!open.empty()) {
        Frame& frame = open.back();
        if (frame.next == frame.end) {
            open.pop_back();
            continue;
        }
        Node& current = *frame.next++;
        const cr2Walk step = visit(current);
        if (step == cr2Walk::Stop)
            return;
        if (step == cr2Walk::Enter && !current.children.empty())
            open.push_back({current.children.begin(), current.children.end()});
    }
}
