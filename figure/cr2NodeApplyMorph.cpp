// Reading a named morph of a figure tree back onto a mesh: every targetGeom block of that name
// moves the vertices of its actor's body part by its delta lines.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>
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

// The delta line with either decimal separator turned into the user's locale's, into text.
void ToLocaleDecimals(const std::string& line, std::string& text) {
    text.assign(line);
    const char separator = platform::DecimalSeparator();
    const char other = separator == ',' ? '.' : separator == '.' ? ',' : '\0';
    if (other != '\0')
        std::replace(text.begin(), text.end(), other, separator);
}

long long ReadPosition(std::string_view text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end)
        throw platform::EConvertError("'" + std::string(text) + "' is not a valid integer value");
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

struct DeltaLine {
    bool carriesDelta = false;
    long long position = 0;
    Vector delta;
};

// Reads delta lines into buffers kept from one line to the next, so that a block of them costs
// no allocation a line. Runs of blanks and tabs count as one separator, so a line spaced out by
// another tool splits the same way as ours. Throws platform::EConvertError when a number does not
// read.
class DeltaLineReader {
  public:
    DeltaLine Read(const std::string& line) {
        ToLocaleDecimals(line, text_);
        std::string_view fields[5];
        std::size_t count = 0;
        const std::string_view text(text_);
        for (std::size_t start = text.find_first_not_of(" \t"); start != std::string_view::npos;
             ++count) {
            const std::size_t end = text.find_first_of(" \t", start);
            if (count < 5)
                fields[count] =
                    text.substr(start, end == std::string_view::npos ? end : end - start);
            start = end == std::string_view::npos ? end : text.find_first_not_of(" \t", end);
        }
        // "d", position and three components; a shorter line carries no delta.
        if (count < 5)
            return {};
        const long long position = ReadPosition(fields[1]);
        for (int i = 0; i < 3; ++i) numbers_[i].assign(fields[2 + i]);
        return {true, position,
                Vector(platform::StrToFloat(numbers_[0]), platform::StrToFloat(numbers_[1]),
                       platform::StrToFloat(numbers_[2]))};
    }

  private:
    std::string text_;
    std::string numbers_[3];
};

void ApplyDeltaLine(DeltaLineReader& reader, const std::string& line,
                    const std::vector<std::int32_t>& partVertices, const WavefrontOBJ& baseMesh,
                    WavefrontOBJ& moved) {
    const DeltaLine read = reader.Read(line);
    if (!read.carriesDelta)
        return;
    const long long position = read.position;
    const Vector& delta = read.delta;
    if (position < 0 || position >= static_cast<long long>(partVertices.size()))
        return;
    const auto vertex = static_cast<std::size_t>(partVertices[static_cast<std::size_t>(position)]);
    if (vertex >= moved.vertices.size() || vertex >= baseMesh.vertices.size())
        return;
    if ((moved.vertices[vertex] - baseMesh.vertices[vertex]).Length() < kUnmovedEpsilon)
        moved.vertices[vertex] += delta;
}

void ApplyMorphTarget(const cr2Node& target, const WavefrontOBJ& baseMesh, WavefrontOBJ& moved,
                      std::vector<std::string>* partsWithoutGroup) {
    const cr2Node* deltas = target.FindChild("deltas", 1, true);
    if (!deltas)
        return;
    // deltas -> targetGeom -> channels -> actor
    const cr2Node* channels = target.parentNode;
    const cr2Node* actor = channels ? channels->parentNode : nullptr;
    if (!actor)
        return;
    const std::string part = BodyPartName(actor->lineText);
    const std::vector<std::int32_t> partVertices = PartVertices(baseMesh, part);
    if (partVertices.empty()) {
        if (partsWithoutGroup != nullptr && !deltas->children.empty() &&
            std::find(partsWithoutGroup->begin(), partsWithoutGroup->end(), part) ==
                partsWithoutGroup->end())
            partsWithoutGroup->push_back(part);
        return;
    }
    DeltaLineReader reader;
    for (const cr2Node& line : deltas->children)
        ApplyDeltaLine(reader, line.lineText, partVertices, baseMesh, moved);
}

// Calls visit(target) for every "targetGeom <morphName>" line below actors and their channels,
// in tree order, until visit answers false. Walks with an explicit stack: any depth is safe.
template <class Visit>
void ForEachMorphTarget(const cr2Node& root, const std::string& morphName, Visit&& visit) {
    const std::string target = "targetGeom " + morphName;
    WalkCr2Tree(root, [&](const cr2Node& node) {
        if (node.lineText == target)
            return visit(node) ? cr2Walk::Skip : cr2Walk::Stop;
        const std::string& text = node.lineText;
        if (&node != &root && !text.starts_with("actor") && !text.starts_with("channels") &&
            !text.starts_with("targetGeom"))
            return cr2Walk::Skip;
        return cr2Walk::Enter;
    });
}

// "" when every delta line of the target reads.
std::string CheckTarget(const cr2Node& target, const std::string& morphName) {
    const cr2Node* deltas = target.FindChild("deltas", 1, true);
    if (!deltas)
        return "";
    DeltaLineReader reader;
    for (const cr2Node& line : deltas->children) {
        try {
            reader.Read(line.lineText);
        } catch (const platform::EConvertError& e) {
            return "The morph \"" + morphName + "\" has a delta line that does not read (" +
                   line.lineText + "): " + e.Message();
        }
    }
    return "";
}

}  // namespace

std::string cr2Node::CheckMorphDeltas(const std::string& morphName) const {
    std::string error;
    ForEachMorphTarget(*this, morphName, [&](const cr2Node& target) {
        error = CheckTarget(target, morphName);
        return error.empty();
    });
    return error;
}

void cr2Node::ApplyMorph(const std::string& morphName, const WavefrontOBJ& baseMesh,
                         WavefrontOBJ& moved, std::vector<std::string>* partsWithoutGroup) const {
    ForEachMorphTarget(*this, morphName, [&](const cr2Node& target) {
        ApplyMorphTarget(target, baseMesh, moved, partsWithoutGroup);
        return true;
    });
}
