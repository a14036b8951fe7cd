/*
 * Turns fix morph files into vertex movements. A loader made by FixMorphFileLoader builds the path
 * from a name and the quality it captured, reads the file and parses it into records.
 * ApplyFixMorphFile copies the base mesh and adds those records to the copy, so the base stays
 * unchanged. A file that does not open gives an empty list, which moves nothing.
 */
#include "engine/FixMorphFile.h"

#include "app/Globals.h"
#include "app/MainForm.h"
#include "app/Reporting.h"
#include "engine/DataFileName.h"
#include "geometry/TextCursor.h"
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

// Reads groups of four tokens: an index, then x, y and z. The first token that does not parse ends
// the list; a group cut short is dropped and the complete ones before it are kept.
std::vector<FixMorphRecord> ParseFixMorphRecords(std::string_view text) {
    std::vector<FixMorphRecord> records;
    TextCursor cursor(text);
    for (;;) {
        FixMorphRecord record;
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

FixMorphLoader FixMorphFileLoader(int qualityIndex, TMainForm* logForm) {
    return [qualityIndex, logForm](const std::string& name) {
        // The name becomes part of a file path, so one that holds a path could lead out of the fix
        // morphs folder.
        if (!IsPlainNamePart(name)) {
            LogLine(logForm, "\tSkipped the fix morph \"" + name + "\": its name holds a path.");
            return std::vector<FixMorphRecord>{};
        }
        return LoadFixMorphRecords(FixMorphFilePath(name, qualityIndex));
    };
}

// Without a form the index is 0, which QualitySuffix turns into "_low", as it does every index
// other than 1 and 2.
int FixMorphQualityIndex(const TMainForm* form) {
    if (form == nullptr)
        return 0;
    return form->QualityCombo->ItemIndex();
}

void AddFixMorphRecords(std::vector<Vector>& vertices, const std::vector<FixMorphRecord>& records,
                        int side) {
    for (const FixMorphRecord& record : records) {
        if (!FixMorphIndexInRange(record.index, vertices.size()))
            continue;
        Vector& vertex = vertices[static_cast<std::size_t>(record.index)];
        // Side 1 moves vertices with x >= 0, side -1 those with x <= 0, and side 0 moves both. The
        // test sees the vertex as earlier records left it: with side 1, x = 0.1 and a delta of
        // -0.3 give -0.2, so a second record for that vertex is skipped.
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

WavefrontOBJ ApplyFixMorphFile(TMainForm* form, const WavefrontOBJ& base, const std::string& name,
                               int side) {
    return ApplyFixMorphFile(base, name, side,
                             FixMorphFileLoader(FixMorphQualityIndex(form), form));
}
