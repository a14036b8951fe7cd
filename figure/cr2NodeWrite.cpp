// Writing a figure tree back: each block one tab deeper than the line that owns it, CR LF ends.
#include <list>
#include <ostream>
#include <vector>

#include "figure/cr2Node.h"
#include "platform/ReplacingFile.h"

namespace {

void WriteTabs(std::ostream& out, int count) {
    static const std::string tabs(4096, '\t');
    while (count > 0) {
        const int now = count < 4096 ? count : 4096;
        out.write(tabs.data(), now);
        count -= now;
    }
}

void WriteLine(std::ostream& out, int tabs, const std::string& text) {
    WriteTabs(out, tabs);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.write("\r\n", 2);
}

}  // namespace

bool cr2Node::SaveCr2File(const std::string& path) const {
    platform::ReplacingFile file(path);
    if (!file.IsOpen())
        return false;
    WriteNode(file.Stream(), 0, "deltas", "actor", "groupNode");
    return file.Commit();
}

void cr2Node::WriteNode(std::ostream& out, int depth, const std::string& word1,
                        const std::string& word2, const std::string& word3) const {
    static const std::string open = "{";
    static const std::string close = "}";
    // The open blocks with their next child, so a tree of any depth writes without recursion.
    struct Block {
        const cr2Node* node;
        int depth;
        std::list<cr2Node>::const_iterator next;
    };
    std::vector<Block> blocks;
    const auto writeStart = [&](const cr2Node& node, int nodeDepth) {
        if (!node.isRoot)
            WriteLine(out, nodeDepth - 1, node.lineText);
        if (node.children.empty()) {
            // Poser expects these blocks even when empty; other empty blocks are dropped.
            if (node.lineText.starts_with(word1) || node.lineText.starts_with(word2) ||
                node.lineText.starts_with(word3)) {
                WriteLine(out, nodeDepth, open);
                WriteLine(out, nodeDepth, close);
            }
            return;
        }
        WriteLine(out, nodeDepth, open);
        blocks.push_back({&node, nodeDepth, node.children.begin()});
    };
    writeStart(*this, depth);
    while (!blocks.empty()) {
        Block& block = blocks.back();
        if (block.next == block.node->children.end()) {
            WriteLine(out, block.depth, close);
            blocks.pop_back();
            continue;
        }
        const cr2Node& child = *block.next++;
        writeStart(child, block.depth + 1);
    }
}
