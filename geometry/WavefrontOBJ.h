#pragma once
// The one mesh type of the system: clothing, figure templates, morph targets and fix-morph
// transforms are all held in it. A value type; copies are deep.
//
// Indices are 0-based in memory and 1-based in OBJ files; -1 is the only value that means
// "absent". Face corners are stored as they were read, so a corner index may point outside its
// list: every operation that looks up a position by a corner index checks it first.
//
// Member functions live in one file per operation (WavefrontOBJRead.cpp, WavefrontOBJWrite.cpp,
// ...); this header is the declaration they share.
#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "geometry/Vector.h"
#include "platform/ReportSink.h"

class BodyGroupClassifier;  // geometry/BodyGroupClassifier.h
struct VertexListOptions;   // geometry/VertexList.h

// One corner of a face.
struct facePoint {
    std::int32_t vertexIndex = -1;   // into WavefrontOBJ::vertices
    std::int32_t textureIndex = -1;  // into WavefrontOBJ::textureCoords
    std::int32_t normalIndex = -1;   // into WavefrontOBJ::normals

    bool operator==(const facePoint&) const = default;
};

// A line of an OBJ file, for an error that names it.
struct ObjFileLine {
    std::size_t number = 0;  // counted from 1; a continued line has the number of its first
    std::string text;        // the statement, without its leading blanks

    bool operator==(const ObjFileLine&) const = default;
};

class WavefrontOBJ {
  public:
    std::vector<Vector> vertices;       // positions in file order; the index is a vertex's identity
    std::vector<Vector> textureCoords;  // x = u, y = v, z = 0
    std::vector<Vector> normals;        // as read, not normalised
    std::vector<std::vector<facePoint>> faces;  // corners in file order; a face may have none
    std::vector<std::string> faceGroups;        // parallel to faces
    std::vector<std::string> faceMaterials;     // parallel to faces
    std::vector<bool> scalingFlags;             // one per vertex read or appended, false
    std::vector<std::string> groups;  // distinct names; the writer writes these groups, in order
    std::vector<std::string> groupFilter;     // groups the reader accepts; empty means all
    std::vector<std::string> materials;       // left empty by the reader
    std::vector<std::string> materialFilter;  // materials the reader accepts; empty means all
    std::vector<std::int32_t> vertexFaces;    // one per vertex read, -1
    // For each group, the vertex indices its faces use (always true); valid right after
    // BuildGroupVertices.
    std::map<std::string, std::map<std::int32_t, bool>> groupVertices;
    // Set by the reader: the first face line that names a vertex, texture coordinate or normal
    // the file does not have (an index past the list, 0, or a negative one reaching back before
    // its start). Such corners are stored all the same; callers decide whether the mesh is used.
    std::optional<ObjFileLine> firstBadFaceLine;

    // Empties every list but groupVertices, and forgets firstBadFaceLine; the filters only when
    // alsoFilters is true.
    void Clear(bool alsoFilters = false);
    // Every member becomes other's but the vertex list, which stays. Members already equal are
    // not copied again, so a mesh that differs from other only in its vertices costs a compare.
    void TakeAllButVertices(const WavefrontOBJ& other);

    // Reading. Load opens path (Windows form) in binary mode and reads it with Read; a path that
    // cannot be opened leaves an empty mesh and reports nothing (callers test the vertex count);
    // one too large for memory is logged to reports. Read replaces the contents with what the
    // stream holds. verbose echoes every line and every vertex-like line's numbers to standard
    // output.
    void Load(std::string path, bool verbose = false, const ReportSink& reports = {});
    void Read(std::istream& in, bool verbose = false);
    // groups = the distinct names of faceGroups in order of first occurrence.
    void RebuildGroupList();

    // Writing. Export writes the whole mesh (Save with the group ""). Save writes through a
    // temporary file that is renamed into place, so a failed write leaves the old file as it
    // was; both return whether the whole file was written.
    [[nodiscard]] bool Export(const std::string& path, bool verbose = false) const;
    [[nodiscard]] bool Save(const std::string& path, const std::string& groupName,
                            bool verbose = false) const;
    // All "v", then "vt", then "vn" lines, then per name of groups (but "Scaling_Square") a
    // "g" line with the faces of that group. Lines end with CR LF; numbers in the "C" format.
    void Write(std::ostream& out, bool verbose = false) const;
    void WriteVertexLine(std::ostream& out, int index, bool verbose = false) const;
    void WriteTextureCoordLine(std::ostream& out, int index, bool verbose = false) const;
    void WriteNormalLine(std::ostream& out, int index, bool verbose = false) const;
    // lastMaterial is the last material written in the current group; updated in place.
    void WriteFaceLine(std::ostream& out, int faceIndex, std::string& lastMaterial,
                       bool verbose = false) const;
    // The faces of one group with the unused vertices, texture coordinates and normals removed
    // and the corners renumbered; nothing when the group has no face.
    void WriteGroup(std::ostream& out, const std::string& groupName, bool verbose = false) const;
    // Each removes entry index when no corner uses it, lowering every greater corner index by
    // one; true when it was removed.
    bool RemoveVertexIfUnused(int index);
    bool RemoveTextureCoordIfUnused(int index);
    bool RemoveNormalIfUnused(int index);

    // Edits of the whole mesh (WavefrontOBJEdit.cpp); they report status, progress and log
    // lines to reports. A weld map holds, per vertex before a weld, the 0-based index of
    // the welded vertex it became (its own position or an earlier one's).
    //
    // Append adds the mesh of an OBJ file, renumbering its corners past this mesh's lists; a file
    // that cannot be read appends nothing. vertexFaces and groupVertices are not extended.
    void Append(const std::string& path, const ReportSink& reports = {});
    // Merges each vertex into the first earlier kept position closer than tolerance (strictly)
    // and renumbers the faces; returns the weld map. Texture coordinates, normals and faces stay.
    std::vector<std::int32_t> Weld(double tolerance, const ReportSink& reports = {});
    // The same merge on a mesh of the welded mesh's vertex order before the weld (a morph target):
    // each welded vertex takes the position of the last old vertex that maps to it.
    void ApplyWeldMap(std::vector<std::int32_t> weldMap, const ReportSink& reports = {});
    // Renumbers every corner through the map (a corner without an entry keeps its index, which
    // stays outside the new list) and installs newVertices.
    void RemapFaceVertices(std::vector<std::int32_t> weldMap, std::vector<Vector> newVertices,
                           const ReportSink& reports = {});
    // Rebuilds groupVertices: every vertex index (within the vertex list) a group's faces use.
    void BuildGroupVertices();
    // Gives every face the body group that bodyGroups, loaded from the target figure's
    // groups.txt, names for it and makes its group list the list of those groups. A file without
    // body-group regions (missing or unreadable) changes nothing and says so in the debug log.
    void Regroup(BodyGroupClassifier& bodyGroups, const std::string& groupsPath, bool skirtMode,
                 const ReportSink& reports = {});

    // Vertex-list files (.bob, geometry/VertexList.h): only the positions are stored.
    // LoadVertexList replaces the contents with the file's vertices and nothing else; a file that
    // cannot be opened, has no count or is short leaves the mesh without vertices.
    void LoadVertexList(const std::string& path, const VertexListOptions& options,
                        const ReportSink& reports = {});
    // Creates or replaces the file; false when it could not be written whole.
    [[nodiscard]] bool SaveVertexList(const std::string& path) const;

    // ---- Further mesh tools (WavefrontOBJTools*.cpp). No command uses them; verbose echoes
    // to standard output. Corner indices are checked before every lookup: a corner whose index
    // lies outside its list counts as a corner without that index.

    // The distinct names of the "usemtl" (lines beginning "u") or "g" lines of an OBJ file, in
    // order of first appearance, stored in materials or groups and returned. A file that cannot
    // be opened gives an empty list. Nothing else of the mesh changes.
    std::vector<std::string> ListMaterials(const std::string& path);
    std::vector<std::string> ListGroups(const std::string& path);

    // The index of the first face whose texture polygon (convex, u and v only) holds the point's
    // x and y; -1 when none does. Faces with a corner without a texture coordinate never do.
    int FindTextureFace(const Vector& point, bool verbose = false) const;
    // Vertex index's x and y are a point in the reference's texture space, its z a height:
    // moves it onto the reference surface over that point, heightScale * z along the face
    // normal, and stores the reference face in vertexFaces. A vertex with its scaling flag set
    // stays and counts as done. False, with the vertex unchanged, when no usable reference face
    // (three corners with texture coordinates and positions) lies under it.
    bool WrapVertex(const WavefrontOBJ& reference, int vertexIndex, double heightScale,
                    bool verbose = false);
    // WrapVertex for every vertex in order; false at the first failure (the vertices before it
    // stay wrapped). Then GroupByReferenceFaces.
    bool WrapAll(const WavefrontOBJ& reference, double heightScale, bool verbose = false);
    // Each face but "Scaling_Square" takes the group most of its corners' reference faces have
    // (the earliest of equal counts); a face with no such corner keeps its group. Then
    // RebuildGroupList.
    void GroupByReferenceFaces(const WavefrontOBJ& reference);

    // Exchanges two components (0 = x, 1 = y, 2 = z) of every vertex and normal; any other
    // axis number changes nothing.
    void SwapAxes(int axisA, int axisB);
    // Vertices become the texture coordinates, normals one zAxis per texture coordinate, flags
    // false; every corner's vertex and normal index become its texture index.
    void FlattenToTextureSpace(bool verbose = false);
    // Every face of four corners c0..c3 becomes (c0, c1, c3), and (c1, c2, c3) is appended with
    // its group and material.
    void SplitQuads();
    // One line ("\n"-terminated) per inconsistency found: list lengths, then per corner an
    // index outside its list; "" when there is none.
    std::string CheckConsistency() const;

    // Regrouping by a file of planes or spheres of its own (not groups.txt); progress and log
    // lines to reports. A file that cannot be opened, or holds no record, changes nothing and says
    // so in the debug log. Otherwise the group list becomes the file's names (skirt groups
    // first in skirt mode), and faces whose group it lacks (a side-letter change, a kept group)
    // are named in the debug log, since the writer leaves them out. In skirt mode only the
    // records after the line "#SKIRT#" count and a face whose group begins with "skirt" keeps it.
    void RegroupByPlaneFile(const std::string& path, bool skirtMode,
                            const ReportSink& reports = {});
    void RegroupBySphereFile(const std::string& path, bool skirtMode,
                             const ReportSink& reports = {});
};

// A plane (center = a point of it, direction = its normal) or a sphere (center, radius) of the
// file-based regroupings.
struct group {
    std::string name;
    Vector center;
    Vector direction;
    double radius = 0.0;
};

// Rescales one component (0, 1 or 2; any other does nothing) of the points so that its smallest
// value becomes low and its largest high. Where all values are equal they all become low.
void RescaleAxis(std::vector<Vector>& points, int axis, double low, double high);
