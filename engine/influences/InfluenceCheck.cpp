/*
 * Reduces the positions of two meshes to a fixed-width hash text and keeps that text in a small
 * file beside the influence file. InfluenceCheckText has to supply both the text that is written
 * and the text compared with it, because any difference in form would count as a mismatch. Vertex
 * order matters to the hash.
 */
#include "engine/influences/InfluenceCheck.h"

#include <bit>
#include <charconv>
#include <fstream>
#include <limits>

#include "platform/InputFile.h"
#include "platform/ReplacingFile.h"

namespace {

static_assert(std::numeric_limits<double>::is_iec559, "coordinates are hashed as IEEE doubles");

class Fnv1a64 {
  public:
    // Byte by byte from the lowest, so the order does not depend on the machine.
    void Word(std::uint64_t word) {
        for (int byte = 0; byte < 8; ++byte) {
            // The exclusive or comes before the multiplication; swapping them would change the
            // hash and so disown the check files already written.
            state_ ^= (word >> (8 * byte)) & 0xffu;
            state_ *= kPrime;
        }
    }
    void Coordinate(double value) {
        // -0 and 0 are one position: scaling by 1 and adding 0 turns one into the other.
        Word(std::bit_cast<std::uint64_t>(value == 0.0 ? 0.0 : value));
    }
    void Positions(const std::vector<Vector>& vertices) {
        // Hashing the count first marks where each mesh ends: moving the figure's last vertex to
        // the front of the clothing changes the input.
        Word(vertices.size());
        for (const Vector& v : vertices) {
            Coordinate(v.x);
            Coordinate(v.y);
            Coordinate(v.z);
        }
    }
    std::uint64_t Value() const { return state_; }

  private:
    static constexpr std::uint64_t kPrime = 0x100000001b3u;
    std::uint64_t state_ = 0xcbf29ce484222325u;
};

// Longer than any line the writer writes; a longer first line is cut and does not match.
constexpr std::size_t kMaxCheckLine = 64;

}  // namespace

std::string InfluenceCheckPath(const std::string& influenceFilePath) {
    return influenceFilePath + ".check";
}

std::uint64_t MeshPositionsHash(const std::vector<Vector>& figureVertices,
                                const std::vector<Vector>& clothingVertices) {
    Fnv1a64 hash;
    hash.Positions(figureVertices);
    hash.Positions(clothingVertices);
    return hash.Value();
}

std::string InfluenceCheckText(const std::vector<Vector>& figureVertices,
                               const std::vector<Vector>& clothingVertices) {
    // Sixteen digits hold any 64-bit value, so to_chars cannot run out of room; it adds no
    // terminator.
    char digits[16];
    const std::uint64_t hash = MeshPositionsHash(figureVertices, clothingVertices);
    const auto written = std::to_chars(digits, digits + sizeof digits, hash, 16);
    const std::string text(digits, written.ptr);
    // Restores the leading zeros that to_chars leaves out: 1f becomes fourteen zeros and 1f.
    return std::string(16 - text.size(), '0') + text;
}

std::string ReadInfluenceCheck(const std::string& checkPath) {
    std::ifstream file = platform::OpenInputFile(checkPath);
    if (!file.good())
        return "";
    std::string line(kMaxCheckLine, '\0');
    file.read(line.data(), static_cast<std::streamsize>(line.size()));
    // A file shorter than the buffer makes the read fail, yet gcount still tells how many
    // characters arrived.
    line.resize(static_cast<std::size_t>(file.gcount()));
    const std::size_t end = line.find_first_of("\r\n");
    if (end != std::string::npos)
        line.resize(end);
    return line;
}

bool WriteInfluenceCheck(const std::string& checkPath, const std::string& checkText) {
    platform::ReplacingFile file(checkPath);
    if (!file.IsOpen())
        return false;
    file.Stream() << checkText << "\r\n";
    return file.Commit();
}
