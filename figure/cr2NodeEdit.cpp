// The edits the pipelines make on loaded figure trees: geometry path, figure name, materials,
// morph names.
#include "figure/cr2Node.h"
#include "figure/cr2NodeWalk.h"

namespace {

// Reads and edits single lines of a loaded figure tree in memory. The path getters return values
// the parser stored in the nodes, while the edits change line text or append children and leave
// those stored values alone. Lookups cover direct children, with direction 1 for the first match
// and -1 for the last, and an edit whose line is missing does nothing. Morph names come from a
// walk that enters only actor and channels blocks below its start.
const std::string kResFileKeyword = "figureResFile";

// The "name " line of the last top-level "figure" line, or null.
const cr2Node* FigureNameLine(const cr2Node& root) {
    const cr2Node* figure = root.FindChild("figure", -1, true);
    return figure ? figure->FindChild("name ", 1, true) : nullptr;
}

}  // namespace

std::string cr2Node::GetFigureResFile() const {
    std::string path;
    WalkCr2Tree(*this, [&](const cr2Node& node) {
        // Assigned on every visit, so a walk that finds nothing ends with an empty path.
        path = node.resFilePath;
        return path.empty() ? cr2Walk::Enter : cr2Walk::Stop;
    });
    return path;
}

std::string cr2Node::GetObjFileName() const {
    std::string name;
    WalkCr2Tree(*this, [&](const cr2Node& node) {
        name = node.objFileName;
        return name.empty() ? cr2Walk::Enter : cr2Walk::Stop;
    });
    return name;
}

void cr2Node::CopyFigureName(const cr2Node& source) {
    const cr2Node* sourceName = FigureNameLine(source);
    cr2Node* targetFigure = FindChild("figure", -1, false, true);
    cr2Node* targetName = targetFigure ? targetFigure->FindChild("name ", 1, false, true) : nullptr;
    if (sourceName && targetName)
        targetName->lineText = sourceName->lineText;
}

void cr2Node::CopyMaterials(const cr2Node& source) {
    cr2Node* targetFigure = FindChild("figure", -1, false, true);
    const cr2Node* sourceFigure = source.FindChild("figure", -1, true);
    if (!targetFigure || !sourceFigure)
        return;
    // Gathered first, so that copying a tree's materials into itself ends.
    std::vector<const cr2Node*> materials;
    for (const cr2Node& child : sourceFigure->children) {
        if (child.lineText.starts_with("material"))
            materials.push_back(&child);
    }
    // Materials already in the target stay, as replace is false. The gathered pointers survive the
    // appends because children is a std::list.
    for (const cr2Node* material : materials) targetFigure->AddChildNode(*material, false);
}

void cr2Node::SetFigureResFile(const std::string& path) {
    const std::string text = kResFileKeyword + " \"" + path + "\"";
    if (cr2Node* first = FindChild(kResFileKeyword, 1, false, true))
        first->lineText = text;
    // With a single matching line both lookups find it; with three, the middle one keeps its old
    // path.
    if (cr2Node* last = FindChild(kResFileKeyword, -1, false, true))
        last->lineText = text;
}

std::vector<std::string> cr2Node::GetMorphNames() const {
    std::vector<std::string> names;
    std::unordered_set<std::string> seen;
    CollectMorphNames(names, seen);
    return names;
}

// Names found in seen are left out, so passing the same set for several trees merges their names
// without duplicates.
void cr2Node::CollectMorphNames(std::vector<std::string>& names,
                                std::unordered_set<std::string>& seen) const {
    WalkCr2Tree(*this, [&](const cr2Node& node) {
        const std::string& text = node.lineText;
        if (text.starts_with("targetGeom")) {
            // A bare "targetGeom" names no morph.
            if (text.size() >= 11) {
                // Skips the ten letters and one separator: "targetGeom Smile" gives "Smile". A
                // shorter line would make substr throw.
                std::string name = text.substr(11);
                if (seen.insert(name).second)
                    names.push_back(std::move(name));
            }
            return cr2Walk::Skip;
        }
        // Morphs live below actors and their channels.
        if (&node != this && !text.starts_with("actor") && !text.starts_with("channels"))
            return cr2Walk::Skip;
        return cr2Walk::Enter;
    });
}
