#pragma once
// Vertex-list files (.bob): a figure template's vertex positions at one quality, stored in the
// data folder's figures folder. Text, one number a line, CR LF line ends: the encoded vertex
// count, then the encoded x, y and z of every vertex in template order (six significant digits,
// "C" format). The encodings are our own; every file of the figure support data is written with
// these constants, so changing them means rebuilding that data.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "geometry/Vector.h"
#include "platform/ReportSink.h"

// The first vertices of every template at Low, Medium and High are the body without head, hands
// and feet; those follow them.
inline constexpr std::int32_t kBodyVertexCount[3] = {3322, 13054, 51742};

// Counts: n * 37 + 1009 in 32-bit wrap-around arithmetic. The factor is odd, so the map is a
// bijection on 32-bit integers: no count overflows and every count decodes to itself.
inline constexpr std::uint32_t kCountFactor = 37u;
inline constexpr std::uint32_t kCountOffset = 1009u;

namespace vertexlist_detail {
// The inverse of an odd factor modulo 2^32 by Newton's iteration (each step doubles the bits).
constexpr std::uint32_t InverseModulo32(std::uint32_t a) {
    std::uint32_t x = a;  // right to 3 bits for any odd a
    for (int i = 0; i < 5; ++i) x *= 2u - a * x;
    return x;
}
}  // namespace vertexlist_detail

inline constexpr std::uint32_t kCountInverse = vertexlist_detail::InverseModulo32(kCountFactor);
static_assert(kCountFactor * kCountInverse == 1u);

constexpr std::int32_t EncodeCount(std::int32_t n) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(n) * kCountFactor + kCountOffset);
}
constexpr std::int32_t DecodeCount(std::int32_t e) {
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(e) - kCountOffset) *
                                     kCountInverse);
}

// Coordinates: x * 4 + 0. A power of two scales exactly, and with no offset the six significant
// digits written are six digits of the position itself, also for positions near zero.
inline constexpr double kCoordFactor = 4.0;
inline constexpr double kCoordOffset = 0.0;

constexpr double EncodeCoord(double x) {
    return x * kCoordFactor + kCoordOffset;
}
constexpr double DecodeCoord(double e) {
    return (e - kCoordOffset) / kCoordFactor;
}

// What a read takes from the person's choices: "Include head, hands, feet" and the quality index
// (0 Low, 1 Medium, 2 High, -1 none).
struct VertexListOptions {
    bool includeHeadHandsFeet = true;
    int quality = 0;
};

// Parses a vertex-list file's text. fileName names the file in the log line of a short file.
// The result is empty when no count can be read, the count is 0 or less, or the text ends (or
// holds a token that is not a number) before every coordinate of the count has been read.
std::vector<Vector> ReadVertexList(std::istream& in, const std::string& fileName,
                                   const VertexListOptions& options, const ReportSink& reports);

// Writes vertices in the file format; the caller owns the stream.
void WriteVertexList(std::ostream& out, const std::vector<Vector>& vertices);
