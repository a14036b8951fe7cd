/*
 * Turns .dif text into records and adds them to vertex positions. FixMorphFileLoader binds a
 * quality and returns a function from name to records; ApplyFixMorphFile takes such a function and
 * leaves the sums to AddFixMorphRecords. Indices stay unchecked until they meet a vertex list
 * there.
 */
#include "engine/fixmorphs/FixMorphFile.h"

#include "engine/files/DataFileName.h"
#include "geometry/IndexInList.h"
#include "geometry/TextCursor.h"
#include "platform/DataFolder.h"
#include "platform/WholeFile.h"

namespace {

const char* QualitySuffix(int qualityIndex) {
    switch (qualityIndex) {
        case 1:
            return "_medium";
        case 2:
            return "_high";
        default:
            return "_low";
    }
}

}  // namespace

std::vector<FixMorphRecord> ParseFixMorphRecords(std::string_view text) {
    std::vector<FixMorphRecord> records;
    TextCursor cursor(text);
    for (;;) {
        FixMorphRecord record;
        // The chain stops at the first token that fails and the half-filled record is dropped: a
        // text ending in "5 0.1 0.2" adds nothing for vertex 5.
        if (!cursor.TokenInteger(record.index) || !cursor.TokenDouble(record.delta.x) ||
            !cursor.TokenDouble(record.delta.y) || !cursor.TokenDouble(record.delta.z))
            return records;
        records.push_back(record);
    }
}

std::vector<FixMorphRecord> LoadFixMorphRecords(const std::string& path) {
    const auto text = platform::LoadWholeFile(path);
    if (!text)
        return {};
    return ParseFixMorphRecords(*text);
}

std::string FixMorphFilePath(const std::string& name, int qualityIndex) {
    return dataFolder + "\\figures\\fix morphs\\" + name + QualitySuffix(qualityIndex) + ".dif";
}

FixMorphLoader FixMorphFileLoader(int qualityIndex, const ReportSink& reports) {
    return [qualityIndex, reports](const std::string& name) {
        // Tested before the path is built, because FixMorphFilePath pastes the name in unchanged.
        if (!IsPlainNamePart(name)) {
            reports.LogLine("\tSkipped the fix morph \"" + name + "\": its name holds a path.");
            return std::vector<FixMorphRecord>{};
        }
        return LoadFixMorphRecords(FixMorphFilePath(name, qualityIndex));
    };
}

void AddFixMorphRecords(std::vector<Vector>& vertices, const std::vector<FixMorphRecord>& records,
                        int side) {
    for (const FixMorphRecord& record : records) {
        if (!InList(record.index, vertices.size()))
            continue;
        Vector& vertex = vertices[static_cast<std::size_t>(record.index)];
        // A repeated index is tested against the already moved x: with side 1, a vertex at x = 0.1
        // given dx = -0.3 twice moves once, to -0.2, and the second record is skipped.
        if (vertex.x * side >= 0.0)
            vertex += record.delta;
    }
}

WavefrontOBJ ApplyFixMorphFile(const WavefrontOBJ& base, const std::string& name, int side,
                               const FixMorphLoader& load) {
    WavefrontOBJ result = base;
    AddFixMorphRecords(result.vertices, load(name), side);
    return result;
}
