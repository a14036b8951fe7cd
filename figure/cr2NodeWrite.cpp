// Writing a figure tree back: each block one tab deeper than the line that owns it, CR LF ends.
#include <ostream>

#include "figure/cr2Node.h"
#include "platform/ReplacingFile.h"

namespace {

void WriteTabs(std::ostream& out, int count) {
    static const std::string tabs(64, '\t');
    while (count > 0) {
        const int now = count < 64 ? count : 64;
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
    if (!isRoot)
        WriteLine(out, depth - 1, lineText);
    if (children.empty()) {
        // Poser expects these blocks even when empty; other empty blocks are dropped.
        if (lineText.starts_with(word1) || lineText.starts_with(word2) ||
            lineText.starts_with(word3)) {
            WriteLine(out, depth, open);
            WriteLine(out, depth, close);
        }
        return;
    }
    WriteLine(out, depth, open);
    for (const cr2Node& child : children) child.WriteNode(out, depth + 1, word1, word2, word3);
    WriteLine(out, depth, close);
}
