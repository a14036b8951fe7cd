#include "engine/influences/Cage.h"

#include "engine/files/StreamNumberText.h"
#include "geometry/TextCursor.h"
#include "platform/ReplacingFile.h"
#include "platform/WholeFile.h"

namespace {

// Positions 0-3 of a ring, going round, sit at (a, b) = (0,0), (1,0), (1,1), (0,1). A box from
// a lower ring to an upper one takes its corners in cage order from these ring positions.
struct RingBox {
    int lower;
    int upper;
    bool turned;  // a and b swapped: the same box seen a quarter round
};

constexpr std::array<RingBox, kCageRecordCount> kRecordBoxes{{
    {0, 1, false},
    {1, 2, false},
    {2, 3, false},
    {0, 2, false},
    {1, 3, false},
    {0, 3, false},
    {0, 3, true},
}};

// For each cage corner: whether it lies on the upper ring (c = 1) and its ring position.
constexpr std::array<std::pair<bool, int>, 8> kCornerPlaces{{
    {true, 3},
    {true, 2},
    {true, 1},
    {true, 0},
    {false, 3},
    {false, 2},
    {false, 1},
    {false, 0},
}};

Cage Mirrored(Cage cage) {
    for (Vector& corner : cage) corner.x = -corner.x;
    return cage;
}

}  // namespace

std::vector<Cage> ParseCageFile(std::string_view text) {
    std::vector<Cage> cages;
    TextCursor cursor(text);
    for (;;) {
        Cage cage;
        for (Vector& corner : cage) {
            if (!cursor.ExtractDouble(corner.x) || !cursor.ExtractDouble(corner.y) ||
                !cursor.ExtractDouble(corner.z))
                return cages;
        }
        cages.push_back(cage);
        cages.push_back(Mirrored(cage));
    }
}

std::vector<Cage> LoadCageFile(const std::string& path) {
    const auto text = platform::LoadWholeFile(path);
    return text ? ParseCageFile(*text) : std::vector<Cage>{};
}

bool WriteCageFile(const std::string& path, const WavefrontOBJ& mesh,
                   const std::array<int, 16>& vertexNumbers,
                   const std::array<bool, kCageRecordCount>& selection) {
    for (int number : vertexNumbers) {
        if (number < 1 || static_cast<std::size_t>(number) > mesh.vertices.size())
            return false;
    }
    const auto ringVertex = [&](int ring, int position) {
        return mesh.vertices[static_cast<std::size_t>(vertexNumbers[ring * 4 + position] - 1)];
    };
    platform::ReplacingFile file(path);
    if (!file.IsOpen())
        return false;
    std::ofstream& out = file.Stream();
    for (int record = 0; record < kCageRecordCount; ++record) {
        if (!selection[record])
            continue;
        const RingBox& box = kRecordBoxes[record];
        std::string line;
        for (const auto& [onUpper, position] : kCornerPlaces) {
            // A quarter turn swaps a and b: ring positions 1 and 3 trade places.
            const int place = box.turned && position % 2 == 1 ? 4 - position : position;
            const Vector corner = ringVertex(onUpper ? box.upper : box.lower, place);
            for (double value : {corner.x, corner.y, corner.z}) {
                if (!line.empty())
                    line += ' ';
                line += StreamNumberText(value);
            }
        }
        out << line << "\r\n";
    }
    return file.Commit();
}

bool WriteDefaultCageFile(const std::string& path, const WavefrontOBJ& mesh) {
    std::array<int, 16> numbers{};
    for (int i = 0; i < 16; ++i) numbers[i] = i + 1;
    std::array<bool, kCageRecordCount> all{};
    all.fill(true);
    return WriteCageFile(path, mesh, numbers, all);
}
