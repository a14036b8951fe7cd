/*
 * Rounds a mesh's numbers through their short text form, so that memory holds what writing and
 * reading them would give. VerticesAsReadBack returns only the rounded positions and leaves the
 * mesh alone; TakeAsReadBack converts the whole mesh in place and puts its faces in group order.
 * The latter first checks filters, list sizes, names and corners, and changes nothing unless all
 * of them pass.
 */
#include "geometry/VerticesAsReadBack.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "geometry/IndexInList.h"
#include "geometry/NumberPrefix.h"
#include "geometry/ShortNumberText.h"

namespace {

// Six significant digits survive: 1.23456789 becomes "1.23457" and then 1.23457. No terminating
// null is written, so the end must be passed along.
double AsReadBack(double value) {
    char text[kShortNumberTextMax];
    const char* end = WriteShortNumber(text, value);
    return ParseDoublePrefix(text, end).value;
}

Vector AsReadBack(const Vector& v) {
    return {AsReadBack(v.x), AsReadBack(v.y), AsReadBack(v.z)};
}

// A name the reader takes back whole as the token after its keyword.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name.find_first_of(" \t\r\n") == std::string::npos;
}

bool InListOrAbsent(std::int32_t index, std::size_t count, bool mayBeAbsent) {
    return (mayBeAbsent && index == -1) || InList(index, count);
}

// Every face needs a corner and every corner a listed vertex; -1 is accepted for the texture and
// normal index only.
bool CornersReadBack(const WavefrontOBJ& mesh) {
    for (const std::vector<facePoint>& face : mesh.faces) {
        if (face.empty())
            return false;
        for (const facePoint& c : face)
            if (!InListOrAbsent(c.vertexIndex, mesh.vertices.size(), false) ||
                !InListOrAbsent(c.textureIndex, mesh.textureCoords.size(), true) ||
                !InListOrAbsent(c.normalIndex, mesh.normals.size(), true))
                return false;
    }
    return true;
}

// A repeated group is refused because insert reports false for it. TakeAsReadBack relies on this:
// a group listed twice would put its faces into the order twice. Face group names are not checked
// here, since a face whose group is not listed is dropped.
bool NamesReadBack(const WavefrontOBJ& mesh) {
    std::unordered_set<std::string_view> listed;
    for (const std::string& group : mesh.groups)
        if (!IsPlainName(group) || group == "Scaling_Square" || !listed.insert(group).second)
            return false;
    for (const std::string& material : mesh.faceMaterials)
        if (!IsPlainName(material))
            return false;
    return true;
}

bool HoldsLineEnd(const std::vector<std::string>& names) {
    for (const std::string& name : names)
        if (name.find_first_of("\r\n") != std::string::npos)
            return true;
    return false;
}

}  // namespace

std::optional<std::vector<Vector>> VerticesAsReadBack(const WavefrontOBJ& mesh) {
    if (HoldsLineEnd(mesh.groups) || HoldsLineEnd(mesh.faceMaterials))
        return std::nullopt;
    std::vector<Vector> vertices;
    vertices.reserve(mesh.vertices.size());
    for (const Vector& v : mesh.vertices) vertices.push_back(AsReadBack(v));
    return vertices;
}

bool TakeAsReadBack(WavefrontOBJ& mesh) {
    // The size tests make faceGroups and faceMaterials parallel to faces, which the indexing by f
    // below needs.
    if (!mesh.groupFilter.empty() || !mesh.materialFilter.empty() ||
        mesh.faceGroups.size() != mesh.faces.size() ||
        mesh.faceMaterials.size() != mesh.faces.size() || !NamesReadBack(mesh) ||
        !CornersReadBack(mesh))
        return false;
    for (Vector& v : mesh.vertices) v = AsReadBack(v);
    for (Vector& t : mesh.textureCoords) t = Vector(AsReadBack(t.x), AsReadBack(t.y), 0.0);
    for (Vector& n : mesh.normals) n = AsReadBack(n);
    mesh.scalingFlags.assign(mesh.vertices.size(), false);
    mesh.vertexFaces.assign(mesh.vertices.size(), -1);
    mesh.materials.clear();

    // The faces of each listed group in face order, the groups in list order; a group without
    // faces has only its "g" line and so is not listed again.
    std::unordered_map<std::string_view, std::vector<std::size_t>> facesOf;
    // The keys view the strings in mesh.groups, so that list must stay unchanged while the map is
    // in use. Making the entries for listed groups first lets the find below pass over faces of
    // unlisted ones.
    for (const std::string& group : mesh.groups) facesOf[group];
    for (std::size_t f = 0; f < mesh.faces.size(); ++f)
        if (const auto found = facesOf.find(mesh.faceGroups[f]); found != facesOf.end())
            found->second.push_back(f);
    std::vector<std::size_t> order;
    order.reserve(mesh.faces.size());
    std::vector<std::string> groups;
    for (const std::string& group : mesh.groups) {
        const std::vector<std::size_t>& faces = facesOf[group];
        if (faces.empty())
            continue;
        groups.push_back(group);
        order.insert(order.end(), faces.begin(), faces.end());
    }
    // Faces with groups A, B, A and the list A, B give the order 0, 2, 1 and are rebuilt; a
    // shorter order means that faces were dropped. Faces already in order stay where they are.
    bool inOrder = order.size() == mesh.faces.size();
    for (std::size_t i = 0; inOrder && i < order.size(); ++i) inOrder = order[i] == i;
    if (!inOrder) {
        std::vector<std::vector<facePoint>> faces;
        std::vector<std::string> faceGroups, faceMaterials;
        faces.reserve(order.size());
        faceGroups.reserve(order.size());
        faceMaterials.reserve(order.size());
        for (const std::size_t f : order) {
            // An index occurs at most once in order, so no face is moved from twice.
            faces.push_back(std::move(mesh.faces[f]));
            faceGroups.push_back(std::move(mesh.faceGroups[f]));
            faceMaterials.push_back(std::move(mesh.faceMaterials[f]));
        }
        mesh.faces = std::move(faces);
        mesh.faceGroups = std::move(faceGroups);
        mesh.faceMaterials = std::move(faceMaterials);
    }
    mesh.groups = std::move(groups);
    return true;
}
