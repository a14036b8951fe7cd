// Writing a mesh as "v", "vt", "vn", then per group of the group list a "g" line with that
// group's faces. Lines end with CR LF; coordinates are written in general notation with six
// significant digits in the "C" format whatever the locale. The text is gathered in a buffer
// and handed to the stream in large blocks, and the faces are sorted into their groups in one
// pass, so writing costs one pass over the mesh.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "geometry/IndexInList.h"
#include "geometry/ShortNumberText.h"
#include "geometry/WavefrontOBJ.h"
#include "platform/ReplacingFile.h"

namespace {

// Write leaves this group out: it gets neither a "g" line nor faces.
constexpr std::string_view kScalingSquare = "Scaling_Square";

// The one formatting helper of the writer: text is formatted straight into a block that the
// stream receives whole. A whole file takes large blocks; a single line needs only a small one.
class ObjText {
  public:
    static constexpr std::size_t kFileBlock = std::size_t{1} << 20;
    static constexpr std::size_t kLineBlock = 256;

    // The block is never smaller than kLongestNumber. Number, Integer and the single-character
    // operator rely on this: after one Flush there is room for what they write, with no second
    // check.
    explicit ObjText(std::ostream& out, std::size_t blockSize = kFileBlock)
        : out_(out), block_(std::max(blockSize, kLongestNumber)) {}
    // Text still in the block reaches the stream here, so the stream must outlive this object, and
    // the object must be gone before anyone relies on the stream being complete.
    ~ObjText() { Flush(); }
    ObjText(const ObjText&) = delete;
    ObjText& operator=(const ObjText&) = delete;

    ObjText& operator<<(std::string_view s) {
        if (Room() < s.size())
            Flush();
        // Still no room after the flush means the text is longer than the entire block. It then
        // goes straight to the stream, and since the block is empty by now, the order of the
        // output is kept.
        if (Room() < s.size()) {
            out_.write(s.data(), static_cast<std::streamsize>(s.size()));  // longer than a block
        } else {
            std::memcpy(block_.data() + used_, s.data(), s.size());
            used_ += s.size();
        }
        return *this;
    }
    ObjText& operator<<(char c) {
        if (Room() < 1)
            Flush();
        block_[used_++] = c;
        return *this;
    }
    ObjText& Number(double value) {
        // WriteShortNumber is given no end pointer, so the full 32 bytes are set aside beforehand.
        // It returns the end of its text, from which the new fill level is worked out.
        if (Room() < kLongestNumber)
            Flush();
        char* at = block_.data() + used_;
        used_ = static_cast<std::size_t>(WriteShortNumber(at, value) - block_.data());
        return *this;
    }
    ObjText& Integer(std::int64_t value) {
        if (Room() < kLongestNumber)
            Flush();
        char* at = block_.data() + used_;
        auto result = std::to_chars(at, at + kLongestNumber, value);
        used_ = static_cast<std::size_t>(result.ptr - block_.data());
        return *this;
    }
    void EndLine() { *this << std::string_view("\r\n"); }
    // Hands the block to the stream without flushing the stream itself; the single-line writers do
    // that separately.
    void Flush() {
        out_.write(block_.data(), static_cast<std::streamsize>(used_));
        used_ = 0;
    }

  private:
    // Also covers the longest 64-bit integer, which takes 20 characters with its sign.
    static constexpr std::size_t kLongestNumber = 32;  // "-1.23457e+308", "-4294967296"

    std::size_t Room() const { return block_.size() - used_; }

    std::ostream& out_;
    std::vector<char> block_;
    std::size_t used_ = 0;
};

void VectorLine(ObjText& text, std::string_view keyword, const Vector& v, int components) {
    text << keyword << ' ';
    text.Number(v.x) << ' ';
    text.Number(v.y);
    // Texture coordinates pass 2 and so leave z out.
    if (components == 3) {
        text << ' ';
        text.Number(v.z);
    }
    text.EndLine();
}

void FaceLine(ObjText& text, const WavefrontOBJ& mesh, std::size_t faceIndex,
              std::string& lastMaterial) {
    const std::string& material = mesh.faceMaterials[faceIndex];
    // Face 0 names its material even if that equals lastMaterial, as when both are empty. Any
    // other face names it only on a change: materials A, A, B on faces 0 to 2 give two "usemtl"
    // lines.
    if (faceIndex == 0 || material != lastMaterial) {
        text << "usemtl " << material;
        text.EndLine();
    }
    lastMaterial = material;
    text << 'f';
    for (const facePoint& corner : mesh.faces[faceIndex]) {
        text << ' ';
        // Indices count from 0 in memory and from 1 in the file. Widening to 64 bits first keeps
        // the addition from overflowing at the largest 32-bit index.
        text.Integer(std::int64_t{corner.vertexIndex} + 1);
        // An index outside its list is left out. Vertex 4, texture 1 and normal 2 give "5/2/3";
        // without the texture it is "5//3", without the normal "5/2", and with neither "5".
        bool hasTexture = InList(corner.textureIndex, mesh.textureCoords.size());
        if (hasTexture) {
            text << '/';
            text.Integer(std::int64_t{corner.textureIndex} + 1);
        }
        if (InList(corner.normalIndex, mesh.normals.size())) {
            if (!hasTexture)
                text << '/';
            text << '/';
            text.Integer(std::int64_t{corner.normalIndex} + 1);
        }
    }
    text.EndLine();
}

// Unlike FaceLine this prints all three numbers for each corner, so an index of -1 appears as 0,
// and it prints no material.
void EchoFace(const WavefrontOBJ& mesh, std::size_t faceIndex) {
    std::cout << 'f';
    for (const facePoint& c : mesh.faces[faceIndex]) {
        std::cout << ' ' << std::int64_t{c.vertexIndex} + 1 << '/'
                  << std::int64_t{c.textureIndex} + 1 << '/' << std::int64_t{c.normalIndex} + 1;
    }
    std::cout << '\n';
}

// Where the lists disagree in length, only the faces that have a group and a material count.
std::size_t FaceCount(const WavefrontOBJ& mesh) {
    // The smallest size lets callers index all three lists with the same face number.
    return std::min({mesh.faces.size(), mesh.faceGroups.size(), mesh.faceMaterials.size()});
}

// The faces of each listed group, in face order, found in one pass over the faces.
std::unordered_map<std::string_view, std::vector<std::size_t>> FacesByGroup(
    const WavefrontOBJ& mesh) {
    std::unordered_map<std::string_view, std::vector<std::size_t>> byGroup;
    // The keys are views of the strings in mesh.groups, so that list must not change while the map
    // is in use. Entering every name first also lets a group without faces be found, with an empty
    // list.
    for (const std::string& group : mesh.groups) byGroup[group];
    std::vector<std::size_t>* current = nullptr;
    const std::string* currentName = nullptr;
    const std::size_t faceCount = FaceCount(mesh);
    for (std::size_t i = 0; i < faceCount; ++i) {
        const std::string& group = mesh.faceGroups[i];
        // Neighbouring faces often share a group, so the map is searched only when the name
        // changes. The pointer into the map stays valid because nothing is inserted during this
        // loop.
        if (currentName == nullptr || group != *currentName) {
            auto found = byGroup.find(group);
            // Faces whose group is not in the group list end up in no entry and are not written.
            current = found == byGroup.end() ? nullptr : &found->second;
            currentName = &group;
        }
        if (current != nullptr)
            current->push_back(i);
    }
    return byGroup;
}

}  // namespace

bool WavefrontOBJ::Export(const std::string& path, bool verbose) const {
    return Save(path, "", verbose);
}

bool WavefrontOBJ::Save(const std::string& path, const std::string& groupName, bool verbose) const {
    platform::ReplacingFile file(path);
    if (!file.IsOpen())
        return false;
    // An empty name stands for the whole mesh, which is how Export uses it.
    if (groupName.empty()) {
        Write(file.Stream(), verbose);
    } else {
        WriteGroup(file.Stream(), groupName, verbose);
    }
    return file.Commit();
}

void WavefrontOBJ::Write(std::ostream& out, bool verbose) const {
    if (verbose)
        std::cout << "exporting:  ";
    // This object is destroyed when the method returns, which sends the last block to the stream
    // before Save calls Commit.
    ObjText text(out);
    for (const Vector& v : vertices) VectorLine(text, "v", v, 3);
    for (const Vector& t : textureCoords) VectorLine(text, "vt", t, 2);
    for (const Vector& n : normals) VectorLine(text, "vn", n, 3);
    if (verbose) {
        // The echo goes through the single-line writers, which flush std::cout after each line.
        for (std::size_t i = 0; i < vertices.size(); ++i) WriteVertexLine(std::cout, int(i));
        for (std::size_t i = 0; i < textureCoords.size(); ++i)
            WriteTextureCoordLine(std::cout, int(i));
        for (std::size_t i = 0; i < normals.size(); ++i) WriteNormalLine(std::cout, int(i));
    }

    auto byGroup = FacesByGroup(*this);
    for (const std::string& group : groups) {
        // The vertices of the skipped group have already been written with the rest, so the
        // indices in the other groups' faces still fit.
        if (group == kScalingSquare)
            continue;
        text << "g " << group;
        text.EndLine();
        if (verbose)
            std::cout << "g " << group << '\n';
        // Starts empty for each group, so the first face of a group repeats its "usemtl" line even
        // if the previous group ended with the same non-empty material.
        std::string lastMaterial;
        for (std::size_t faceIndex : byGroup[group]) {
            FaceLine(text, *this, faceIndex, lastMaterial);
            if (verbose)
                EchoFace(*this, faceIndex);
        }
    }
}

// An index outside the list writes nothing. The other single-line writers below follow the same
// pattern.
void WavefrontOBJ::WriteVertexLine(std::ostream& out, int index, bool verbose) const {
    if (!InList(index, vertices.size()))
        return;
    {
        // The inner scope destroys the text object, and so hands over the line, before the stream
        // is flushed.
        ObjText text(out, ObjText::kLineBlock);
        VectorLine(text, "v", vertices[index], 3);
    }
    out.flush();
    // The echo passes false for verbose, which stops the recursion after one step.
    if (verbose)
        WriteVertexLine(std::cout, index, false);
}

void WavefrontOBJ::WriteTextureCoordLine(std::ostream& out, int index, bool verbose) const {
    if (!InList(index, textureCoords.size()))
        return;
    {
        ObjText text(out, ObjText::kLineBlock);
        VectorLine(text, "vt", textureCoords[index], 2);
    }
    out.flush();
    if (verbose)
        WriteTextureCoordLine(std::cout, index, false);
}

void WavefrontOBJ::WriteNormalLine(std::ostream& out, int index, bool verbose) const {
    if (!InList(index, normals.size()))
        return;
    {
        ObjText text(out, ObjText::kLineBlock);
        VectorLine(text, "vn", normals[index], 3);
    }
    out.flush();
    if (verbose)
        WriteNormalLine(std::cout, index, false);
}

void WavefrontOBJ::WriteFaceLine(std::ostream& out, int faceIndex, std::string& lastMaterial,
                                 bool verbose) const {
    // The limit is the common length of the three face lists, since FaceLine reads the material
    // and not just the corners.
    if (!InList(faceIndex, FaceCount(*this)))
        return;
    {
        ObjText text(out, ObjText::kLineBlock);
        // The caller keeps lastMaterial between calls; passing the same string for consecutive
        // faces is what suppresses repeated "usemtl" lines.
        FaceLine(text, *this, static_cast<std::size_t>(faceIndex), lastMaterial);
    }
    out.flush();
    if (verbose)
        EchoFace(*this, static_cast<std::size_t>(faceIndex));
}
