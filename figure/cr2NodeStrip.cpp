// Stripping a figure template of materials, morphs, joint settings and inverse kinematics.
// No command uses these; they are kept for building figure templates.
#include <iterator>
#include <unordered_map>

#include "figure/cr2Node.h"

namespace {

// Text from position start on, at most count characters; "" when the text is shorter.
std::string TextFrom(const std::string& text, std::size_t start, std::size_t count) {
    // substr throws when start lies beyond the end, so the length is checked first.
    return start < text.size() ? text.substr(start, count) : std::string();
}

}  // namespace

// Works on this node's children and, where one does not match, on that child's subtree. A match
// goes with everything below it but counts as one in the result.
int cr2Node::RemoveMatching(const std::string& text, bool all, bool prefix) {
    int removed = 0;
    for (auto it = children.begin(); it != children.end();) {
        const bool matches = prefix ? it->lineText.starts_with(text) : it->lineText == text;
        if (matches) {
            // erase hands back the following child, so the iterator moves on by itself only in the
            // other branch.
            it = children.erase(it);
            ++removed;
            if (!all)
                break;
        } else {
            removed += it->RemoveMatching(text, all, prefix);
            ++it;
        }
    }
    return removed;
}

// Accepts null, so callers can pass a lookup's result directly. A channel without an initValue
// line is left alone, its keys included.
void cr2Node::ZeroChannel(cr2Node* channel) {
    if (!channel)
        return;
    cr2Node* initValue = channel->FindChild("initValue ", 1, false, true);
    if (!initValue)
        return;
    initValue->lineText = "initValue 0";
    cr2Node* keys = channel->FindChild("keys", 1, false, false);
    if (!keys)
        return;
    if (cr2Node* key = keys->FindChild("static", 1, false, true))
        key->lineText = "static  1";
    if (cr2Node* key = keys->FindChild("k", 1, false, true))
        key->lineText = "k  0  0";
}

// Actors may sit at any depth, as other lines are searched downwards; below an actor only its
// channels block is looked at. Channel lines must match in full, and absent ones are skipped.
void cr2Node::ZeroJointParameters() {
    static const char* const kJointChannels[] = {"rotateY yrot",     "rotateX xrot",
                                                 "rotateZ zrot",     "translateX xtran",
                                                 "translateY ytran", "translateZ ztran"};
    for (cr2Node& child : children) {
        if (!child.lineText.starts_with("actor")) {
            child.ZeroJointParameters();
            continue;
        }
        cr2Node* channels = child.FindChild("channels", 1, false, false);
        if (!channels)
            continue;
        for (const char* name : kJointChannels) {
            ZeroChannel(channels->FindChild(name, 1, false, false));
        }
    }
}

// Makes each actor's nonInkyParent its ordinary parent, then repeats the change in the figure
// block. This is a single pass, so only actors standing before the figure line affect it.
void cr2Node::RemoveInverseKinematics() {
    std::unordered_map<std::string, std::string> parentOfActor;
    for (cr2Node& line : children) {
        if (line.lineText.starts_with("actor")) {
            const cr2Node* nonInky = line.FindChild("nonInkyParent", 1, false, true);
            // A bare "nonInkyParent" names no parent, so the actor's parent stays.
            if (nonInky && nonInky->lineText.size() > 14) {
                // "nonInkyParent " is 14 characters and "actor " is 6: "nonInkyParent hip:1" under
                // "actor lThigh:1" records hip:1 for lThigh:1.
                const std::string parent = TextFrom(nonInky->lineText, 14, 99);
                line.FindChild("parent", 1, true, true)->lineText = "parent " + parent;
                parentOfActor[TextFrom(line.lineText, 6, 99)] = parent;
            }
            // Removed only after the parent has been read above. Two calls are needed, since
            // "inkyParent" is no prefix of "nonInkyParent".
            line.RemoveMatching("inkyParent", true, true);
            line.RemoveMatching("nonInkyParent", true, true);
        } else if (line.lineText.starts_with("figure") && !parentOfActor.empty()) {
            for (auto it = line.children.begin(); it != line.children.end(); ++it) {
                auto next = std::next(it);
                // The line after "addChild lThigh:1" names the parent and is the one rewritten, so
                // an addChild line standing last has nothing to change.
                if (next == line.children.end() || !it->lineText.starts_with("addChild "))
                    continue;
                auto found = parentOfActor.find(it->lineText.substr(9));
                if (found != parentOfActor.end())
                    next->lineText = found->second;
            }
        }
    }
    RemoveMatching("inkyChain", true, true);
}

// Only the first child is tested; a name line further down does not count.
bool cr2Node::IsNamedActor() const {
    return lineText.starts_with("actor") && !children.empty() &&
           children.front().lineText.starts_with("name");
}
