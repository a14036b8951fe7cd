// Writing a morph into a loaded figure tree: one targetGeom block of deltas per body part, linked
// to the figure's BODY dial or to another parameter, and registered in the channels' groups.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "figure/cr2Node.h"
#include "geometry/TextUtils.h"
#include "geometry/WavefrontOBJ.h"
#include "platform/ParallelFor.h"
#include "platform/ReportSink.h"

namespace {

// A delta no longer than this moves nothing and gets no line.
constexpr double kDeltaEpsilon = 1e-12;
constexpr std::size_t kLinesPerRange = 256;

cr2Node Line(std::string text) {
    cr2Node node;
    node.lineText = std::move(text);
    return node;
}

// Adds without replacing, because the lines of a block may repeat: two links both bring
// "valueOpDeltaAdd" and "Figure", and replacing would merge them.
void AppendLine(cr2Node& owner, std::string text) {
    owner.AddChildNode(Line(std::move(text)), false);
}

void AppendKeys(cr2Node& owner) {
    cr2Node keys = Line("keys");
    AppendLine(keys, "static  0");
    AppendLine(keys, "k  0  0");
    // The sub-block is handed over once it is complete, since AddChildNode stores a node of its
    // own and later changes to the local one would not reach the tree.
    owner.AddChildNode(std::move(keys), false);
}

// The figure, actor and parameter lines carry no keyword, so only their order tells them apart.
// For the body dial of figure 1 and morph Smile the lines are "valueOpDeltaAdd", "Figure",
// "BODY:1", "Smile", "deltaAddDelta 1".
void AppendLink(cr2Node& block, const std::string& figure, const std::string& actor,
                const std::string& parameter, const std::string& factor) {
    AppendLine(block, "valueOpDeltaAdd");
    AppendLine(block, figure);
    AppendLine(block, actor);
    AppendLine(block, parameter);
    AppendLine(block, "deltaAddDelta " + factor);
}

// The block's own lines up to and including the link lines.
cr2Node MorphTargetHead(const std::string& morphName, std::int32_t figureNumber,
                        const AddMorphOptions& options) {
    cr2Node block = Line("targetGeom " + morphName);
    AppendLine(block, "name " + morphName);
    AppendLine(block, "initValue 0");
    AppendLine(block, "hidden 0");
    AppendLine(block, "forceLimits 4");
    AppendLine(block, "min -10000");
    AppendLine(block, "max 10000");
    AppendLine(block, "trackingScale 0.01");
    AppendKeys(block);
    AppendLine(block, "interpStyleLocked 0");
    if (options.addBodyDial)
        AppendLink(block, "Figure", "BODY:" + std::to_string(figureNumber), morphName, "1");
    if (options.linkToBody)
        AppendLink(block, "Figure", "BODY", morphName, "1");
    if (options.linkToParameter)
        AppendLink(block, "Figure 1", options.linkActor, options.linkParameterName,
                   options.linkFactor);
    return block;
}

// The dial bears the morph's own name because the toBodyDial link of each targetGeom block refers
// to it by that name on the BODY actor.
cr2Node BodyDialBlock(const std::string& morphName) {
    cr2Node block = Line("valueParm " + morphName);
    AppendLine(block, "name " + morphName);
    AppendLine(block, "initValue 0");
    AppendLine(block, "hidden 0");
    AppendLine(block, "forceLimits 0");
    AppendLine(block, "min -10000");
    AppendLine(block, "max 10000");
    AppendLine(block, "trackingScale 0.004");
    AppendKeys(block);
    AppendLine(block, "interpStyleLocked 0");
    return block;
}

// "d", the position and the three components with six decimals (as FormatDouble writes them),
// built in place: one allocation a line.
std::string DeltaLine(std::size_t position, const Vector& delta) {
    // Fixed notation of the largest double needs 309 digits before the point.
    char buffer[24 + 3 * 400];
    char* end = buffer + sizeof buffer;
    char* out = buffer;
    *out++ = 'd';
    *out++ = ' ';
    out = std::to_chars(out, end, position).ptr;
    for (double component : {delta.x, delta.y, delta.z}) {
        *out++ = ' ';
        out = std::to_chars(out, end, component, std::chars_format::fixed, 6).ptr;
    }
    return std::string(buffer, out);
}

// The channels block of the last top-level line "actor <name>:<figureNumber>", or null.
cr2Node* ActorChannels(cr2Node& root, const std::string& actorName, std::int32_t figureNumber) {
    // The whole line must match, so "actor head:1" does not pick "actor head:10". If the last such
    // actor has no channels block the result is null, even when an earlier one has.
    cr2Node* actor =
        root.FindChild("actor " + actorName + ":" + std::to_string(figureNumber), -1, false, false);
    return actor ? actor->FindChild("channels", 1, false, false) : nullptr;
}

// Puts block into channels (replacing one of the same line) and lists the morph in its groups.
void PlaceInChannels(cr2Node& channels, cr2Node block, const std::string& morphName) {
    // A block with the same line keeps its place and gets the new content; otherwise the block
    // goes to the end. The group lines below are found or created, so adding a morph again lists
    // it no second time.
    channels.AddChildNode(std::move(block), true);
    cr2Node* groups = channels.FindChild("groups", 1, true, false);
    cr2Node* morphGroup = groups->FindChild("groupNode Morph", 1, true, false);
    morphGroup->FindChild("parmNode " + morphName, 1, true, false);
}

void ConvertUnits(std::vector<Vector>& vertices) {
    // Scales to a hundredth and turns y and z: (100, 200, 300) becomes (1, 3, -2). The new vector
    // is built from the old components before it is assigned, so working in place mixes nothing
    // up.
    for (Vector& v : vertices) v = Vector(0.01 * v.x, 0.01 * v.z, -0.01 * v.y);
}

std::vector<Vector> Differences(const std::vector<Vector>& morphed, const std::vector<Vector>& base,
                                const std::string& morphName, const ReportSink& reports) {
    reports.ShowStatus("Adding " + morphName + " morph: Calculating Differences...");
    std::vector<Vector> deltas(base.size());
    for (std::size_t i = 0; i < base.size(); ++i) {
        if (i % 100 == 0)
            reports.SetProgress(static_cast<double>(i) / static_cast<double>(base.size()));
        deltas[i] = morphed[i] - base[i];
    }
    return deltas;
}

// Per group of the mesh's group list, the vertices its faces use (within the vertex list),
// ascending: what BuildGroupVertices gives, as sorted arrays. Empty for a group without faces.
// Each group marks its faces' vertices and then reads the marks over the range they span, so no
// list is sorted and no tree is built.
std::vector<std::vector<std::int32_t>> GroupVertexLists(const WavefrontOBJ& mesh) {
    std::unordered_map<std::string_view, std::size_t> slots;
    for (std::size_t g = 0; g < mesh.groups.size(); ++g) slots.emplace(mesh.groups[g], g);
    std::vector<std::vector<std::size_t>> facesOf(mesh.groups.size());
    const std::string* lastGroup = nullptr;
    std::vector<std::size_t>* faces = nullptr;
    for (std::size_t f = 0; f < mesh.faces.size(); ++f) {
        if (lastGroup == nullptr || *lastGroup != mesh.faceGroups[f]) {
            lastGroup = &mesh.faceGroups[f];
            const auto slot = slots.find(*lastGroup);
            faces = slot == slots.end() ? nullptr : &facesOf[slot->second];
        }
        if (faces != nullptr)
            faces->push_back(f);
    }

    const auto vertexCount = static_cast<std::int32_t>(mesh.vertices.size());
    std::vector<std::size_t> mark(mesh.vertices.size(), 0);  // slot + 1 of the last marker
    std::vector<std::vector<std::int32_t>> lists(mesh.groups.size());
    for (std::size_t g = 0; g < mesh.groups.size(); ++g) {
        const std::size_t first = slots.at(mesh.groups[g]);
        if (first != g) {  // a name listed twice has its vertices under each entry
            lists[g] = lists[first];
            continue;
        }
        std::int32_t low = vertexCount, high = -1;
        std::size_t count = 0;
        for (const std::size_t f : facesOf[g]) {
            for (const facePoint& corner : mesh.faces[f]) {
                const std::int32_t v = corner.vertexIndex;
                if (v < 0 || v >= vertexCount || mark[v] == g + 1)
                    continue;
                mark[v] = g + 1;
                ++count;
                low = std::min(low, v);
                high = std::max(high, v);
            }
        }
        lists[g].reserve(count);
        for (std::int32_t v = low; v <= high; ++v)
            if (mark[v] == g + 1)
                lists[g].push_back(v);
    }
    return lists;
}

// The delta line of every vertex of a body part, in the part's order, formatted on every core;
// "" where the delta moves nothing.
std::vector<std::string> DeltaLines(const std::vector<std::int32_t>& partVertices,
                                    const std::vector<Vector>& deltas) {
    std::vector<std::string> lines(partVertices.size());
    platform::ParallelFor(lines.size(), kLinesPerRange, [&](std::size_t begin, std::size_t end) {
        for (std::size_t position = begin; position < end; ++position) {
            const Vector& delta = deltas[static_cast<std::size_t>(partVertices[position])];
            if (delta.Length() > kDeltaEpsilon)
                lines[position] = DeltaLine(position, delta);
        }
    });
    return lines;
}

// The deltas block of one body part, with the count of its lines.
cr2Node DeltasBlock(const std::vector<std::int32_t>& partVertices,
                    const std::vector<Vector>& deltas, std::size_t& lineCount,
                    const ReportSink& reports) {
    cr2Node block = Line("deltas");
    lineCount = 0;
    std::vector<std::string> lines = DeltaLines(partVertices, deltas);
    for (std::size_t position = 0; position < lines.size(); ++position) {
        if (position % 100 == 0)
            reports.SetProgress(static_cast<double>(position) / static_cast<double>(deltas.size()));
        if (!lines[position].empty()) {
            // Made in place rather than copied in: a fresh line has no read values to forget.
            cr2Node& line = block.children.emplace_back();
            line.lineText = std::move(lines[position]);
            line.parentNode = &block;
            ++lineCount;
        }
    }
    return block;
}

}  // namespace

std::string cr2Node::AddMorph(const WavefrontOBJ& baseMesh, WavefrontOBJ& morphMesh,
                              const std::string& morphName, std::int32_t figureNumber,
                              const AddMorphOptions& options,
                              std::vector<std::string>* groupsWithoutActor,
                              const ReportSink& reports) {
    if (!isRoot)
        return "Cannot add morphs to a non-root cr2 node.";
    // Deltas are matched to base vertices by index; a mesh of another size would misplace them.
    if (morphMesh.vertices.size() != baseMesh.vertices.size())
        return "The morph mesh of " + morphName + " has " +
               std::to_string(morphMesh.vertices.size()) + " vertices, the base mesh " +
               std::to_string(baseMesh.vertices.size()) + ".";

    if (options.convertUnits)
        ConvertUnits(morphMesh.vertices);
    morphMesh.TakeAllButVertices(baseMesh);
    std::vector<Vector> differences;
    if (options.computeDifferences)
        differences = Differences(morphMesh.vertices, baseMesh.vertices, morphName, reports);
    const std::vector<Vector>& deltas =
        options.computeDifferences ? differences : morphMesh.vertices;
    const std::vector<std::vector<std::int32_t>> partVertices = GroupVertexLists(baseMesh);

    bool anyTarget = false;
    const std::size_t groupCount = morphMesh.groups.size();
    for (std::size_t s = 0; s < groupCount; ++s) {
        const std::string& group = morphMesh.groups[s];
        reports.SetStatusText("Adding " + morphName + " morph: " + group + "...");
        reports.SetProgress(static_cast<double>(s) / static_cast<double>(groupCount));
        cr2Node block = MorphTargetHead(morphName, figureNumber, options);
        reports.ShowStatus("Adding " + morphName + " morph: " + group + " - creating deltas...");

        // The group list is the base mesh's: slot s holds this group's vertices.
        const std::vector<std::int32_t>& part = partVertices[s];
        if (part.empty())
            continue;
        std::size_t lineCount = 0;
        cr2Node deltasBlock = DeltasBlock(part, deltas, lineCount, reports);
        if (lineCount == 0)
            continue;
        anyTarget = true;
        AppendLine(block, "indexes " + std::to_string(lineCount));
        AppendLine(block, "numbDeltas " + std::to_string(part.size()));
        block.AddChildNode(std::move(deltasBlock), false);

        if (cr2Node* channels = ActorChannels(*this, group, figureNumber))
            PlaceInChannels(*channels, std::move(block), morphName);
        else if (groupsWithoutActor != nullptr)
            groupsWithoutActor->push_back(group);
    }

    if (options.addBodyDial && anyTarget) {
        if (cr2Node* channels = ActorChannels(*this, "BODY", figureNumber))
            PlaceInChannels(*channels, BodyDialBlock(morphName), morphName);
    }
    return "";
}

std::string cr2Node::AddMorphFromObjFile(const WavefrontOBJ& baseMesh, const std::string& morphPath,
                                         const std::string& morphName, std::int32_t figureNumber,
                                         const AddMorphOptions& options,
                                         const ReportSink& reports) {
    WavefrontOBJ morphMesh;
    morphMesh.Load(morphPath, false, reports);
    if (morphMesh.vertices.empty())
        return "Error opening morph file " + morphPath;
    return AddMorph(baseMesh, morphMesh, morphName, figureNumber, options, nullptr, reports);
}
