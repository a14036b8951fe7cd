// Reading a named morph of a figure tree back onto a mesh: every targetGeom block of that name
// moves the vertices of its actor's body part by its delta lines.
#include <charconv>
#include <cstddef>
#include <string>
#include <vector>

#include "figure/cr2Node.h"
#include "figure/cr2NodeWalk.h"
#include "geometry/TextUtils.h"
#include "geometry/WavefrontOBJ.h"
#include "platform/Exceptions.h"
#include "platform/NumberText.h"

namespace {

// A vertex closer than this to its base position has not been moved yet.
constexpr double kUnmovedEpsilon = 1e-12;

// "hip" for "actor hip:1": the second blank-separated field up to its first colon.
std::string BodyPartName(const std::string& actorLine) {
    return GetField(GetField(actorLine, ' ', 2), ':', 1);
}

// The fields of a delta line. Runs of blanks and tabs count as one separator, so a line spaced
// out by another tool splits the same way as ours.
std::vector<std::string> DeltaFields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = line.find_first_not_of(" \t");
    while (start != std::string::npos) {
        const std::size_t end = line.find_first_of(" \t", start);
        fields.push_back(line.substr(start, end == std::string::npos ? end : end - start));
        start = end == std::string::npos ? end : line.find_first_not_of(" \t", end);
    }
    return fields;
}

// Either decimal separator reads in the user's locale.
std::string ToLocaleDecimals(std::string text) {
    const char separator = platform::DecimalSeparator();
    if (separator == ',')
        return ReplaceAll(std::move(text), ".", ",");
    if (separator == '.')
        return ReplaceAll(std::move(text), ",", ".");
    return text;
}

long long ReadPosition(const std::string& text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end)
        throw platform::EConvertError("'" + text + "' is not a valid integer value");
    return value;
}

// The ascending vertex list of a body part of the base mesh; empty when it has none.
std::vector<std::int32_t> PartVertices(const WavefrontOBJ& baseMesh, const std::string& part) {
    std::vector<std::int32_t> list;
    const auto found = baseMesh.groupVertices.find(part);
    if (found == baseMesh.groupVertices.end())
        return list;
    list.reserve(found->second.size());
    for (const auto& [vertex, used] : found->second) list.push_back(vertex);
    return list;
}

void ApplyDeltaLine(const std::string& line, const std::vector<std::int32_t>& partVertices,
                    const WavefrontOBJ& baseMesh, WavefrontOBJ& moved) {
    const std::vector<std::string> fields = DeltaFields(ToLocaleDecimals(line));
    // "d", position and three components; a shorter line carries no delta.
    if (fields.size() < 5)
        return;
    const long long position = ReadPosition(fields[1]);
    const Vector delta(platform::StrToFloat(fields[2]), platform::StrToFloat(fields[3]),
                       platform::StrToFloat(fields[4]));
    if (position < 0 || position >= static_cast<long long>(partVertices.size()))
        return;
    const auto vertex = static_cast<std::size_t>(partVertices[static_cast<std::size_t>(position)]);
    if (vertex >= moved.vertices.size() || vertex >= baseMesh.vertices.size())
        return;
    if ((moved.vertices[vertex] - baseMesh.vertices[vertex]).Length() < kUnmovedEpsilon)
        moved.vertices[vertex] += delta;
}

void ApplyMorphTarget(const cr2Node& target, const WavefrontOBJ& baseMesh, WavefrontOBJ& moved) {
    const cr2Node* deltas = target.FindChild("deltas", 1, true);
    if (!deltas)
        return;
    // deltas -> targetGeom -> channels -> actor
    const cr2Node* channels = target.parentNode;
    const cr2Node* actor = channels ? channels->parentNode : nullptr;
    if (!actor)
        return;
    const std::vector<std::int32_t> partVertices =
        PartVertices(baseMesh, BodyPartName(actor->lineText));
    if (partVertices.empty())
        return;
    for (const cr2Node& line : deltas->children)
        ApplyDeltaLine(line.lineText, partVertices, baseMesh, moved);
}

}  // namespace

void cr2Node::ApplyMorph(const std::string& morphName, const WavefrontOBJ& baseMesh,
                         WavefrontOBJ& moved) const {
    const std::string target = "targetGeom " + morphName;
    WalkCr2Tree(*this, [&](const cr2Node& node) {
        if (node.lineText == target) {
            ApplyMorphTarget(node, baseMesh, moved);
            return cr2Walk::Skip;
        }
        // Morphs live below actors and their channels.
        const std::string& text = node.lineText;
        if (&node != this && !text.starts_with("actor") && !text.starts_with("channels") &&
            !text.starts_with("targetGeom"))
            return cr2Walk::Skip;
        return cr2Walk::Enter;
    });
}
