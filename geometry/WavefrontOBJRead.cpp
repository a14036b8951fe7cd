// Reading the subset of the Wavefront OBJ format that the conversion needs: "v", "vt", "vn",
// "g", "usemtl" and "f". The statement (geometry/ObjStatements.h) is chosen by its first
// character alone; any run of blanks and tabs separates two tokens; everything else is skipped
// without a message. Lines are read whole, whatever their length, and parsed in place with no
// allocation per line.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>
#include <new>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "geometry/NumberPrefix.h"
#include "geometry/ObjBlockReader.h"
#include "geometry/ObjStatements.h"
#include "geometry/WavefrontOBJ.h"
#include "platform/InputFile.h"
#include "platform/Path.h"

namespace {

std::int32_t ClampToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// 1-based n counts from the front, negative n from the end of the list read so far, 0 is absent.
std::int32_t CornerIndex(std::int64_t n, std::size_t countSoFar) {
    if (n > 0)
        return ClampToInt32(n - 1);
    if (n < 0)
        return ClampToInt32(static_cast<std::int64_t>(countSoFar) + n);
    return -1;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The first blank or tab at or after p.
const char* NextBlank(const char* p, const char* end) {
    return std::find_if(p, end, IsBlank);
}

// The first character at or after p that is neither a blank nor a tab.
const char* SkipBlanks(const char* p, const char* end) {
    return std::find_if_not(p, end, IsBlank);
}

// Faces that name what the mesh does not have. An index 0, or a negative one reaching back before
// the first entry, is wrong where it stands; an index past the entries read so far is wrong
// only when the file holds no more entries in the end, so such faces wait as candidates. A
// candidate is kept only when it names a later entry of some list than every earlier one did:
// if a later face's entries are all missing, so are some earlier candidate's.
class BadFaceFinder {
  public:
    enum List { kVertices, kTextureCoords, kNormals };

    void StartFace() {
        wrong_ = false;
        std::fill(std::begin(farthest_), std::end(farthest_), -1);
    }

    // The index a corner part gives (n as written, count entries read so far); hasNumber is
    // false for a part with no digits, which names no entry.
    void Part(List list, std::int64_t n, bool hasNumber, std::size_t count) {
        const auto known = static_cast<std::int64_t>(count);
        if (n > 0 && n <= known)
            return;  // an entry read before: the common case
        if (!hasNumber) {
            wrong_ = wrong_ || list == kVertices;  // a corner has its vertex
            return;
        }
        if (n == 0 || known + n < 0) {
            wrong_ = true;
        } else if (n > known) {
            farthest_[list] = std::max(farthest_[list], n - 1);
        }
    }

    void EndFace(const ObjStatement& statement) {
        if (wrongLine_)
            return;  // nothing later can come first
        if (wrong_) {
            wrongLine_ = ObjFileLine{statement.lineNumber, std::string(statement.text)};
            return;
        }
        bool farther = false;
        for (int list = 0; list < 3; ++list) {
            if (farthest_[list] > reached_[list]) {
                reached_[list] = farthest_[list];
                farther = true;
            }
        }
        if (farther) {
            candidates_.push_back({ObjFileLine{statement.lineNumber, std::string(statement.text)},
                                   {farthest_[0], farthest_[1], farthest_[2]}});
        }
    }

    // The first bad face line, given the lists' final lengths.
    std::optional<ObjFileLine> First(const std::size_t (&counts)[3]) const {
        for (const Candidate& candidate : candidates_) {
            for (int list = 0; list < 3; ++list) {
                if (candidate.farthest[list] >= static_cast<std::int64_t>(counts[list]))
                    return candidate.line;
            }
        }
        return wrongLine_;
    }

  private:
    struct Candidate {
        ObjFileLine line;
        std::int64_t farthest[3];
    };

    bool wrong_ = false;
    std::int64_t farthest_[3] = {-1, -1, -1};  // of the face under way, past the entries so far
    std::int64_t reached_[3] = {-1, -1, -1};   // the farthest of all candidates
    std::optional<ObjFileLine> wrongLine_;
    std::vector<Candidate> candidates_;
};

class ObjParser {
  public:
    ObjParser(WavefrontOBJ& mesh, bool verbose) : mesh_(mesh), verbose_(verbose) {}

    void operator()(const ObjStatement& statement) {
        const char* line = statement.text.data();
        const char* end = line + statement.text.size();
        if (verbose_)
            std::cout << "importing:  " << statement.text << '\n';
        switch (*line) {
            case 'g':
                GroupLine(line, end);
                break;
            case 'u':
                MaterialLine(line, end);
                break;
            case 'v':
                VertexLine(line, end);
                break;
            case 'f':
                if (groupAccepted_ && materialAccepted_)
                    FaceLine(statement, line, end);
                break;
            default:
                break;
        }
    }

    // Stores the first face line that names what the mesh does not have.
    void Finish() {
        const std::size_t counts[3] = {mesh_.vertices.size(), mesh_.textureCoords.size(),
                                       mesh_.normals.size()};
        mesh_.firstBadFaceLine = badFaces_.First(counts);
    }

  private:
    // The token after the keyword, or "".
    static std::string_view NameOf(const char* line, const char* end) {
        const char* p = SkipBlanks(NextBlank(line, end), end);
        return std::string_view(p, NextBlank(p, end) - p);
    }

    static bool Accepts(const std::vector<std::string>& filter, std::string_view name) {
        return filter.empty() || std::find(filter.begin(), filter.end(), name) != filter.end();
    }

    void GroupLine(const char* line, const char* end) {
        std::string_view name = NameOf(line, end);
        currentGroup_.assign(name);
        groupAccepted_ = name.empty() || Accepts(mesh_.groupFilter, name);
    }

    void MaterialLine(const char* line, const char* end) {
        std::string_view name = NameOf(line, end);
        if (name.empty()) {
            materialAccepted_ = true;
            return;
        }
        currentMaterial_.assign(name);
        materialAccepted_ = Accepts(mesh_.materialFilter, name);
    }

    // Each number is read from the next token; missing numbers are 0.
    void VertexLine(const char* line, const char* end) {
        char kind = end - line > 1 ? line[1] : '\0';
        if (kind == '\t')
            kind = ' ';
        bool stored = kind == ' ' || kind == 't' || kind == 'n';
        if (!stored && !verbose_)
            return;

        double numbers[3] = {0.0, 0.0, 0.0};
        int count = kind == 't' ? 2 : 3;
        const char* p = NextBlank(line, end);
        for (int i = 0; i < count; ++i) {
            p = SkipBlanks(p, end);
            if (p == end)
                break;
            DoublePrefix number = ParseDoublePrefix(p, end);
            numbers[i] = number.value;
            p = NextBlank(number.end, end);
        }
        Vector value(numbers[0], numbers[1], numbers[2]);
        if (verbose_)
            std::cout << "point: " << value << '\n';

        if (kind == ' ') {
            mesh_.vertices.push_back(value);
            mesh_.scalingFlags.push_back(false);
            mesh_.vertexFaces.push_back(-1);
        } else if (kind == 't') {
            mesh_.textureCoords.push_back(value);
        } else if (kind == 'n') {
            mesh_.normals.push_back(value);
        }
    }

    // Corners are the tokens after the keyword; each is vertex/texture/normal.
    void FaceLine(const ObjStatement& statement, const char* line, const char* end) {
        corners_.clear();
        badFaces_.StartFace();
        for (const char* p = SkipBlanks(NextBlank(line, end), end); p != end;
             p = SkipBlanks(p, end))
            p = Corner(p, end);
        badFaces_.EndFace(statement);
        mesh_.faces.emplace_back(corners_.begin(), corners_.end());
        mesh_.faceGroups.push_back(currentGroup_);
        mesh_.faceMaterials.push_back(currentMaterial_);
    }

    // Reads the corner that starts at p; returns the end of its field.
    const char* Corner(const char* p, const char* end) {
        std::int64_t parts[3] = {0, 0, 0};
        bool numbers[3] = {false, false, false};
        for (int i = 0; i < 3; ++i) {
            IntegerPrefix number = ParseIntegerPrefix(p, end);
            parts[i] = number.value;
            numbers[i] = number.end != p;
            p = number.end;
            while (p != end && *p != '/' && !IsBlank(*p)) ++p;
            if (p == end || IsBlank(*p))
                break;
            ++p;  // past the slash
        }
        p = NextBlank(p, end);
        const std::size_t counts[3] = {mesh_.vertices.size(), mesh_.textureCoords.size(),
                                       mesh_.normals.size()};
        for (int i = 0; i < 3; ++i)
            badFaces_.Part(static_cast<BadFaceFinder::List>(i), parts[i], numbers[i], counts[i]);
        corners_.push_back({CornerIndex(parts[0], counts[0]), CornerIndex(parts[1], counts[1]),
                            CornerIndex(parts[2], counts[2])});
        return p;
    }

    WavefrontOBJ& mesh_;
    bool verbose_;
    std::string currentGroup_;
    std::string currentMaterial_;
    bool groupAccepted_ = true;
    bool materialAccepted_ = true;
    std::vector<facePoint> corners_;
    BadFaceFinder badFaces_;
};

}  // namespace

bool ReadObjStream(std::istream& in, WavefrontOBJ& mesh, bool verbose, std::size_t blockSize) {
    mesh.Clear(false);
    bool read = true;
    try {
        ObjParser parser(mesh, verbose);
        ReadObjStatements(in, blockSize, parser);
        parser.Finish();
        mesh.RebuildGroupList();
    } catch (const std::bad_alloc&) {
        mesh.Clear(false);
        read = false;
    }
    in.setstate(std::ios::eofbit);
    return read;
}

void WavefrontOBJ::Clear(bool alsoFilters) {
    vertices.clear();
    textureCoords.clear();
    normals.clear();
    faces.clear();
    faceGroups.clear();
    faceMaterials.clear();
    scalingFlags.clear();
    groups.clear();
    materials.clear();
    vertexFaces.clear();
    firstBadFaceLine.reset();
    if (alsoFilters) {
        groupFilter.clear();
        materialFilter.clear();
    }
}

void WavefrontOBJ::Load(std::string path, bool verbose, const ReportSink& reports) {
    std::ifstream file = platform::OpenInputFile(path);
    if (!file) {
        Clear(false);
        return;
    }
    try {
        if (!ReadObjStream(file, *this, verbose, kObjReadBlockSize))
            reports.LogLine("\tNot enough memory to read " + platform::ShownPath(path) +
                            "; the mesh is left empty.");
    } catch (const std::ios_base::failure&) {
        Clear(false);  // the file stopped reading: a mesh that did not load
    }
}

void WavefrontOBJ::Read(std::istream& in, bool verbose) {
    ReadObjStream(in, *this, verbose, kObjReadBlockSize);
}

void WavefrontOBJ::RebuildGroupList() {
    groups.clear();
    std::unordered_set<std::string_view> listed;
    const std::string* previous = nullptr;
    for (const std::string& group : faceGroups) {
        // Neighbouring faces mostly share their group; only a change needs the set.
        if (previous != nullptr && *previous == group)
            continue;
        previous = &group;
        if (listed.insert(group).second)
            groups.push_back(group);
    }
}
