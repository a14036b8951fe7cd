// The figure-file loader by path (with its working copy), then saving and loading the saved
// file: it gives the same tree, but for lines of no text without a block, which a file cannot
// hold (empty lines are skipped) and so vanish.
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "fuzz/FuzzSupport.h"

namespace {

constexpr std::size_t kRoundTripLimit = 1 << 20;

// Removes, deepest first, every node of empty text without children. Without recursion: the
// tree may be as deep as the input is long.
void DropEmptyLines(cr2Node& root) {
    std::vector<cr2Node*> order{&root};
    for (std::size_t i = 0; i < order.size(); ++i) {
        for (cr2Node& child : order[i]->children) order.push_back(&child);
    }
    for (auto node = order.rbegin(); node != order.rend(); ++node) {
        (*node)->children.remove_if(
            [](const cr2Node& child) { return child.lineText.empty() && child.children.empty(); });
    }
}

std::string TreeText(cr2Node& root) {
    DropEmptyLines(root);
    std::ostringstream out;
    root.WriteNode(out, 0, "deltas", "actor", "groupNode");
    return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input =
        fuzzsupport::WriteScratchFile("in.cr2", fuzzsupport::Text(data, size));
    cr2Node root;
    std::string error;
    if (!root.LoadCr2File(input, error))
        return 0;
    // A deep tree saves as far more text than its file held (a tab per level on every line:
    // 24 KB of "{" lines save as 216 MB); its round trip takes seconds and shows nothing new.
    if (fuzzsupport::WrittenSize(root) > kRoundTripLimit)
        return 0;
    const std::string saved = fuzzsupport::ScratchDataFolder() + "\\saved.cr2";
    if (!root.SaveCr2File(saved))
        return 0;
    cr2Node again;
    const bool loaded = again.LoadCr2File(saved, error);
    const std::string expected = TreeText(root);
    if (!loaded && !root.children.empty()) {
        std::fprintf(stderr, "a saved figure file does not load: %s\n", error.c_str());
        std::abort();
    }
    if (loaded && TreeText(again) != expected) {
        std::fprintf(stderr, "a saved figure file loads as another tree\n");
        std::abort();
    }
    return 0;
}
