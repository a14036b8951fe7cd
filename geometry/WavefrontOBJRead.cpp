// Reading the subset of the Wavefront OBJ format that the conversion needs: "v", "vt", "vn",
// "g", "usemtl" and "f". The statement is chosen by the line's first character alone; fields
// are separated by single blanks (two blanks enclose an empty field); everything else is
// skipped without a message. The whole input is taken into memory and parsed in one pass with
// no allocation per line.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>
#include <string_view>
#include <unordered_set>

#include "geometry/WavefrontOBJ.h"
#include "platform/Path.h"

namespace {

// Whitespace that the standard number conversions skip before a number; blanks and line ends
// never occur inside a field.
bool IsLeadingSpace(char c) {
    return c == '\t' || c == '\v' || c == '\f';
}

// A number too large or too small for a double: infinity or zero, as the standard conversion
// gives, told apart by the decimal exponent of the text.
double OutOfRange(const char* first, const char* last);

// The longest leading decimal floating-point prefix of text, 0 when there is none, in the "C"
// format whatever the locale.
double ParseDoublePrefix(const char* first, const char* last) {
    while (first != last && IsLeadingSpace(*first)) ++first;
    if (first != last && *first == '+') {
        ++first;
        if (first != last && *first == '-')
            return 0.0;
    }
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec == std::errc::result_out_of_range)
        return OutOfRange(first, ptr);
    return ec == std::errc() ? value : 0.0;
}

// The leading decimal integer of text (optional sign, digits), 0 when there is none; held
// within the 32-bit range.
std::int64_t ParseIntegerPrefix(const char* first, const char* last) {
    while (first != last && IsLeadingSpace(*first)) ++first;
    bool negative = false;
    if (first != last && (*first == '+' || *first == '-')) {
        negative = *first == '-';
        ++first;
    }
    constexpr std::int64_t kLimit = std::int64_t{1} << 32;
    std::int64_t value = 0;
    for (; first != last && *first >= '0' && *first <= '9'; ++first) {
        value = std::min(kLimit, value * 10 + (*first - '0'));
    }
    return negative ? -value : value;
}

double OutOfRange(const char* first, const char* last) {
    bool negative = *first == '-';
    const char* p = negative ? first + 1 : first;
    std::int64_t exponent = 0;  // integer digits from the first non-zero, or minus leading zeros
    bool seenNonZero = false, seenPoint = false;
    for (; p != last && *p != 'e' && *p != 'E'; ++p) {
        if (*p == '.') {
            seenPoint = true;
        } else if (!seenPoint) {
            if (*p != '0' || seenNonZero)
                ++exponent;
            seenNonZero = seenNonZero || *p != '0';
        } else if (!seenNonZero) {
            if (*p == '0')
                --exponent;
            seenNonZero = *p != '0';
        }
    }
    if (p != last)
        exponent += ParseIntegerPrefix(p + 1, last);
    double magnitude = exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -magnitude : magnitude;
}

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

class ObjParser {
  public:
    ObjParser(WavefrontOBJ& mesh, bool verbose) : mesh_(mesh), verbose_(verbose) {}

    void Parse(std::string_view text) {
        const char* p = text.data();
        const char* end = p + text.size();
        while (p != end) {
            if (*p == '\r' || *p == '\n') {
                ++p;
                continue;
            }
            const char* lineEnd = p;
            while (lineEnd != end && *lineEnd != '\r' && *lineEnd != '\n') ++lineEnd;
            Statement(std::string_view(p, static_cast<std::size_t>(lineEnd - p)));
            p = lineEnd;
        }
        mesh_.RebuildGroupList();
    }

  private:
    void Statement(std::string_view line) {
        if (verbose_)
            std::cout << "importing:  " << line << '\n';
        switch (line[0]) {
            case 'g':
                GroupLine(line);
                break;
            case 'u':
                MaterialLine(line);
                break;
            case 'v':
                VertexLine(line);
                break;
            case 'f':
                if (groupAccepted_ && materialAccepted_)
                    FaceLine(line);
                break;
            default:
                break;
        }
    }

    // The first non-empty field among fields 2 to 9, or "".
    static std::string_view NameOf(std::string_view line) {
        std::size_t start = line.find(' ');
        for (int field = 2; field <= 9 && start != std::string_view::npos; ++field) {
            ++start;
            std::size_t next = line.find(' ', start);
            std::string_view name =
                line.substr(start, next == std::string_view::npos ? next : next - start);
            if (!name.empty())
                return name;
            start = next;
        }
        return {};
    }

    static bool Accepts(const std::vector<std::string>& filter, std::string_view name) {
        return filter.empty() || std::find(filter.begin(), filter.end(), name) != filter.end();
    }

    void GroupLine(std::string_view line) {
        std::string_view name = NameOf(line);
        currentGroup_.assign(name);
        groupAccepted_ = name.empty() || Accepts(mesh_.groupFilter, name);
    }

    void MaterialLine(std::string_view line) {
        std::string_view name = NameOf(line);
        if (name.empty()) {
            materialAccepted_ = true;
            return;
        }
        currentMaterial_.assign(name);
        materialAccepted_ = Accepts(mesh_.materialFilter, name);
    }

    void VertexLine(std::string_view line) {
        char kind = line.size() > 1 ? line[1] : '\0';
        bool stored = kind == ' ' || kind == 't' || kind == 'n';
        if (!stored && !verbose_)
            return;

        double numbers[3] = {0.0, 0.0, 0.0};
        int count = kind == 't' ? 2 : 3;
        const char* p = line.data();
        const char* end = p + line.size();
        p = std::find(p, end, ' ');
        for (int i = 0; i < count; ++i) {
            while (p != end && *p == ' ') ++p;
            if (p == end)
                break;
            const char* fieldEnd = std::find(p, end, ' ');
            numbers[i] = ParseDoublePrefix(p, fieldEnd);
            p = fieldEnd;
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

    // Corners are fields 2, 3, ... up to the first empty field; each is vertex/texture/normal.
    void FaceLine(std::string_view line) {
        corners_.clear();
        const char* end = line.data() + line.size();
        const char* p = std::find(line.data(), end, ' ');
        while (p != end) {
            ++p;
            const char* fieldEnd = std::find(p, end, ' ');
            if (fieldEnd == p)
                break;
            corners_.push_back(Corner(p, fieldEnd));
            p = fieldEnd;
        }
        mesh_.faces.emplace_back(corners_.begin(), corners_.end());
        mesh_.faceGroups.push_back(currentGroup_);
        mesh_.faceMaterials.push_back(currentMaterial_);
    }

    facePoint Corner(const char* p, const char* end) const {
        std::int64_t parts[3] = {0, 0, 0};
        for (int i = 0; i < 3 && p != end; ++i) {
            const char* partEnd = std::find(p, end, '/');
            parts[i] = ParseIntegerPrefix(p, partEnd);
            p = partEnd == end ? end : partEnd + 1;
        }
        return {CornerIndex(parts[0], mesh_.vertices.size()),
                CornerIndex(parts[1], mesh_.textureCoords.size()),
                CornerIndex(parts[2], mesh_.normals.size())};
    }

    WavefrontOBJ& mesh_;
    bool verbose_;
    std::string currentGroup_;
    std::string currentMaterial_;
    bool groupAccepted_ = true;
    bool materialAccepted_ = true;
    std::vector<facePoint> corners_;
};

std::string ReadWhole(std::istream& in) {
    std::string text;
    std::istream::sentry ok(in, true);
    if (!ok)
        return text;
    std::streambuf* buffer = in.rdbuf();
    // A file knows its size: one allocation and one read.
    auto here = buffer->pubseekoff(0, std::ios::cur, std::ios::in);
    auto size = buffer->pubseekoff(0, std::ios::end, std::ios::in);
    if (here != std::streampos(-1) && size != std::streampos(-1) && size >= here) {
        buffer->pubseekpos(here, std::ios::in);
        text.resize(static_cast<std::size_t>(size - here));
        text.resize(static_cast<std::size_t>(buffer->sgetn(text.data(), text.size())));
    }
    char chunk[65536];
    for (std::streamsize got; (got = buffer->sgetn(chunk, sizeof chunk)) > 0;) {
        text.append(chunk, static_cast<std::size_t>(got));
    }
    in.setstate(std::ios::eofbit);
    return text;
}

}  // namespace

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
    if (alsoFilters) {
        groupFilter.clear();
        materialFilter.clear();
    }
}

void WavefrontOBJ::Load(std::string path, bool verbose) {
    std::ifstream file(platform::ToNativePath(path), std::ios::binary);
    if (!file) {
        Clear(false);
        return;
    }
    Read(file, verbose);
}

void WavefrontOBJ::Read(std::istream& in, bool verbose) {
    Clear(false);
    std::string text = ReadWhole(in);
    ObjParser(*this, verbose).Parse(text);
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
