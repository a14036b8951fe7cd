// Vertex-list files: reader and writer.
#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <sstream>
#include <string_view>

#include "geometry/VertexList.h"
#include "geometry/WavefrontOBJ.h"
#include "platform/CharacterClass.h"
#include "platform/InputFile.h"
#include "platform/Path.h"
#include "platform/ReplacingFile.h"

namespace {

// Loop count between two progress reports, so ReportSink is called once for every 500 vertices
// instead of at each one.
constexpr int kProgressStep = 500;

// Whitespace-separated tokens of a text held in memory.
class TokenReader {
  public:
    explicit TokenReader(std::string_view text) : text_(text) {}

    // The view returned points into the text given to the constructor, so that text must outlive
    // every token. Once only whitespace or nothing is left, this call and later ones return
    // nullopt.
    std::optional<std::string_view> Next() {
        while (pos_ < text_.size() && platform::IsSpace(text_[pos_])) ++pos_;
        if (pos_ == text_.size())
            return std::nullopt;
        const std::size_t start = pos_;
        while (pos_ < text_.size() && !platform::IsSpace(text_[pos_])) ++pos_;
        return text_.substr(start, pos_ - start);
    }

    // Whitespace counts too, so this is an upper bound for what is still to come. ReadVertexList
    // divides it by 6 because the shortest vertex, such as " 1 2 3", takes six characters; with 60
    // left it reserves room for at most 11 vertices.
    std::size_t Remaining() const { return text_.size() - pos_; }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// A leading '+' is accepted as stream extraction accepts it; from_chars does not.
std::string_view WithoutPlus(std::string_view token) {
    // A lone "+" stays as it is, so from_chars finds no number in it and the parse fails.
    if (token.size() > 1 && token.front() == '+')
        token.remove_prefix(1);
    return token;
}

std::optional<std::int32_t> ParseInt(std::string_view token) {
    token = WithoutPlus(token);
    std::int32_t value = 0;
    auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    // The whole token has to be used up: "12abc" and "12.5" are refused, as is a value outside the
    // 32-bit range.
    if (ec != std::errc() || end != token.data() + token.size())
        return std::nullopt;
    return value;
}

std::optional<double> ParseDouble(std::string_view token) {
    token = WithoutPlus(token);
    double value = 0.0;
    auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (ec != std::errc() || end != token.data() + token.size())
        return std::nullopt;
    return value;
}

// The count the read uses: the file's, or the body count when head, hands and feet are left out.
std::int32_t CountToRead(std::int32_t fileCount, const VertexListOptions& options,
                         const ReportSink& reports) {
    if (options.includeHeadHandsFeet)
        return fileCount;
    reports.LogLine("\tNot including head, hands, or feet");
    // The range check guards the table index. The body count is not compared with the file's
    // count; if the file holds fewer vertices, ReadVertexList runs out of tokens and returns an
    // empty list.
    if (options.quality >= 0 && options.quality <= 2)
        return kBodyVertexCount[options.quality];
    return fileCount;
}

void WriteNumberLine(std::ostream& out, double value) {
    char buffer[32];
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    // to_chars writes no terminating zero, so the length comes from result.ptr.
    out.write(buffer, result.ptr - buffer);
    out.write("\r\n", 2);
}

}  // namespace

std::vector<Vector> ReadVertexList(std::istream& in, const std::string& fileName,
                                   const VertexListOptions& options, const ReportSink& reports) {
    // The whole stream is read before parsing, and this string has to live as long as the reader
    // and its tokens. An exception from the stream passes through to the caller.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    TokenReader tokens(text);

    const auto countToken = tokens.Next();
    if (!countToken)
        return {};
    const auto encodedCount = ParseInt(*countToken);
    if (!encodedCount)
        return {};
    const std::int32_t count = CountToRead(DecodeCount(*encodedCount), options, reports);

    std::vector<Vector> vertices;
    if (count <= 0)
        return vertices;
    // A damaged count must not reserve more than the text can hold.
    vertices.reserve(
        std::min<std::size_t>(static_cast<std::size_t>(count), tokens.Remaining() / 6 + 1));
    for (std::int32_t i = 0; i < count; ++i) {
        // The cast keeps the division from being an integer one, which would report 0 throughout.
        // Reports start at 0 and stay below 1.
        if (i % kProgressStep == 0)
            reports.SetProgress(static_cast<double>(i) / count);
        double xyz[3];
        for (double& coordinate : xyz) {
            const auto token = tokens.Next();
            const auto value = token ? ParseDouble(*token) : std::nullopt;
            if (!value) {
                // A part of a template is worse than none: the callers report a missing one.
                reports.LogLine("\tVertex list file ended before all its vertices were read: " +
                                fileName);
                return {};
            }
            coordinate = DecodeCoord(*value);
        }
        vertices.push_back({xyz[0], xyz[1], xyz[2]});
    }
    return vertices;
}

// Writes the count, then x, y and z on a line each, in the order ReadVertexList takes them. The
// reader splits at whitespace, so the line ends matter only as separators.
void WriteVertexList(std::ostream& out, const std::vector<Vector>& vertices) {
    char buffer[16];
    auto result = std::to_chars(buffer, buffer + sizeof buffer,
                                EncodeCount(static_cast<std::int32_t>(vertices.size())));
    out.write(buffer, result.ptr - buffer);
    out.write("\r\n", 2);
    for (const Vector& v : vertices) {
        WriteNumberLine(out, EncodeCoord(v.x));
        WriteNumberLine(out, EncodeCoord(v.y));
        WriteNumberLine(out, EncodeCoord(v.z));
    }
}

void WavefrontOBJ::LoadVertexList(const std::string& path, const VertexListOptions& options,
                                  const ReportSink& reports) {
    // Clearing comes before the open, so a file that does not open does not leave the previous
    // mesh in place.
    Clear();
    std::ifstream file = platform::OpenInputFile(path);
    if (!file.is_open())
        return;
    try {
        vertices = ReadVertexList(file, path, options, reports);
    } catch (const std::ios_base::failure&) {
        return;  // the file stopped reading
    }
    // One flag per vertex: the list runs parallel to vertices, and RemoveVertexIfUnused erases the
    // same index from both.
    scalingFlags.assign(vertices.size(), false);
}

bool WavefrontOBJ::SaveVertexList(const std::string& path) const {
    platform::ReplacingFile file(path);
    if (!file.IsOpen())
        return false;
    // A list goes out in full before Commit, whose result is the one the caller gets.
    WriteVertexList(file.Stream(), vertices);
    return file.Commit();
}
