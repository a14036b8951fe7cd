// Writing the faces of one group with the entries that no corner uses removed. Removing the
// unused entries one by one from the last to the first renumbers every greater corner index at
// each step; the net effect is computed here in one pass per list.
#include <algorithm>
#include <cstdint>
#include <ostream>

#include "geometry/IndexInList.h"
#include "geometry/WavefrontOBJ.h"

namespace {

using CornerField = std::int32_t facePoint::*;

// The member pointer selects which of a corner's three indices is compared, so one function serves
// vertices, texture coordinates and normals. It may visit every corner of the mesh.
bool IsUsed(const WavefrontOBJ& mesh, CornerField field, std::int32_t index) {
    for (const auto& face : mesh.faces) {
        for (const facePoint& corner : face) {
            if (corner.*field == index)
                return true;
        }
    }
    return false;
}

// Closes the gap left by one erased entry: after entry 3 is removed, 5 becomes 4 while 2 stays.
void LowerGreater(WavefrontOBJ& mesh, CornerField field, std::int32_t index) {
    for (auto& face : mesh.faces) {
        for (facePoint& corner : face) {
            if (corner.*field > index)
                --(corner.*field);
        }
    }
}

template <typename List>
void EraseIfPresent(List& list, std::size_t index) {
    // Lists that run parallel to the vertices may be shorter; a missing entry is simply passed
    // over.
    if (index < list.size())
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

template <typename List>
void EraseMarked(List& list, const std::vector<bool>& removed) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i < removed.size() && removed[i])
            continue;
        // kept never passes i, so an entry is only overwritten once it has been read. Entries
        // beyond the end of removed are kept.
        list[kept++] = list[i];
    }
    list.resize(kept);
}

// Removes every entry of list (and of the lists that follow it) that no corner uses and
// renumbers the corners as the one-by-one removal from the last entry to the first would.
template <typename... Followers>
void RemoveUnused(WavefrontOBJ& mesh, CornerField field, std::vector<Vector>& list,
                  Followers&... followers) {
    std::size_t count = list.size();
    std::vector<bool> removed(count, true);
    for (const auto& face : mesh.faces) {
        for (const facePoint& corner : face) {
            std::int32_t index = corner.*field;
            // Indices outside the list mark nothing, which keeps the write within removed.
            if (InList(index, count))
                removed[index] = false;
        }
    }
    // removedBelow[i] is the number of removed entries before i. With entries 1 and 3 of five
    // removed it holds 0, 0, 1, 1, 2, 2, so a corner at 4 moves to 2 and one at 2 moves to 1.
    std::vector<std::int32_t> removedBelow(count + 1, 0);
    for (std::size_t i = 0; i < count; ++i) removedBelow[i + 1] = removedBelow[i] + removed[i];
    for (auto& face : mesh.faces) {
        for (facePoint& corner : face) {
            std::int32_t& index = corner.*field;
            // Negative indices refer to no entry and stay unchanged.
            if (index < 0)
                continue;
            // An index past the end drops by the total removed: with the five entries above, 7
            // becomes 5, still outside the three that remain.
            std::size_t at = std::min(static_cast<std::size_t>(index), count);
            index -= removedBelow[at];
        }
    }
    EraseMarked(list, removed);
    (EraseMarked(followers, removed), ...);
}

}  // namespace

// Returns false and changes nothing if the index is out of range or a corner still uses it.
// Callers removing several entries must allow for the greater indices moving down after each
// success.
bool WavefrontOBJ::RemoveVertexIfUnused(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= vertices.size())
        return false;
    if (IsUsed(*this, &facePoint::vertexIndex, index))
        return false;
    EraseIfPresent(vertices, index);
    // The flags and the face lists are indexed by vertex, so they lose the same entry to stay in
    // step.
    EraseIfPresent(scalingFlags, index);
    EraseIfPresent(vertexFaces, index);
    LowerGreater(*this, &facePoint::vertexIndex, index);
    return true;
}

bool WavefrontOBJ::RemoveTextureCoordIfUnused(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= textureCoords.size())
        return false;
    if (IsUsed(*this, &facePoint::textureIndex, index))
        return false;
    EraseIfPresent(textureCoords, index);
    LowerGreater(*this, &facePoint::textureIndex, index);
    return true;
}

bool WavefrontOBJ::RemoveNormalIfUnused(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= normals.size())
        return false;
    if (IsUsed(*this, &facePoint::normalIndex, index))
        return false;
    EraseIfPresent(normals, index);
    LowerGreater(*this, &facePoint::normalIndex, index);
    return true;
}

void WavefrontOBJ::WriteGroup(std::ostream& out, const std::string& groupName, bool verbose) const {
    // The method is const while the steps below cut lists and renumber corners, so they work on a
    // copy. Its group list stays whole, so Write can still put out "g" lines for other groups,
    // with no faces under them.
    WavefrontOBJ copy = *this;
    std::size_t kept = 0;
    std::size_t count =
        std::min({copy.faces.size(), copy.faceGroups.size(), copy.faceMaterials.size()});
    for (std::size_t i = 0; i < count; ++i) {
        if (copy.faceGroups[i] != groupName)
            continue;
        // No gap has opened yet, so the face is already in place; this also avoids moving a vector
        // or string onto itself.
        if (kept == i) {
            ++kept;
            continue;
        }
        copy.faces[kept] = std::move(copy.faces[i]);
        copy.faceGroups[kept] = std::move(copy.faceGroups[i]);
        copy.faceMaterials[kept] = std::move(copy.faceMaterials[i]);
        ++kept;
    }
    // Cuts off the moved-from remainder along with any faces beyond the common length, leaving the
    // three lists equally long.
    copy.faces.resize(kept);
    copy.faceGroups.resize(kept);
    copy.faceMaterials.resize(kept);
    // A group without faces writes nothing at all, not even vertices.
    if (kept == 0)
        return;

    // Must follow the selection of faces, because only the corners that remain decide what is
    // used. Each call renumbers one index field, so the three do not affect each other.
    RemoveUnused(copy, &facePoint::vertexIndex, copy.vertices, copy.scalingFlags, copy.vertexFaces);
    RemoveUnused(copy, &facePoint::textureIndex, copy.textureCoords);
    RemoveUnused(copy, &facePoint::normalIndex, copy.normals);
    copy.Write(out, verbose);
}
