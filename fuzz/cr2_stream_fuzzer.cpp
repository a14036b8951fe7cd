// The figure-file parser on a stream, then the tree's own operations and the figure edits the
// pipelines make: lookups, copies, names, materials, the geometry path, writing.
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    cr2Node root = fuzzsupport::TreeOfText(fuzzsupport::Text(data, size));
    (void)root.GetFigureResFile();
    (void)root.GetObjFileName();
    (void)root.GetMorphNames();
    cr2Node copy(root);
    copy.CopyFigureName(root);
    copy.CopyMaterials(root);
    copy.CopyMaterials(copy);
    copy.SetFigureResFile(":Runtime:Geometries:out.obj");
    if (cr2Node* figure = copy.FindChild("figure", -1, true, true))
        figure->AddChildLine("name fuzz", true);
    if (!root.children.empty())
        copy.AddChildNode(root.children.front(), true);
    copy.LinkParents();
    (void)fuzzsupport::WrittenSize(copy);
    cr2Node assigned;
    assigned = copy;
    assigned.ClearNode();
    return 0;
}
