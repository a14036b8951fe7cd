// Every reader of the system's text files passes over a UTF-8 byte-order mark at the start of
// its file: with one and without, a file reads the same.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/FixMorphWeights.h"
#include "app/RuntimeList.h"
#include "app/SettingsFile.h"
#include "engine/fixmorphs/FixMorphFile.h"
#include "engine/fixmorphs/JcmFile.h"
#include "engine/influences/InfluenceFile.h"
#include "figure/cr2Node.h"
#include "geometry/TextUtils.h"
#include "geometry/VertexList.h"
#include "geometry/WavefrontOBJ.h"
#include "platform/InputFile.h"
#include "platform/WholeFile.h"
#include "tests/figure/FigureTestFolder.h"

namespace {

// The three bytes are U+FEFF encoded in UTF-8. Being a std::string, the mark can be put before a
// reader's text with a plain +.
const std::string kMark = "\xEF\xBB\xBF";

// Shows in one line whether the start of the file was understood. If a mark stuck to the first "v"
// of the mesh row and hid that line, the count would be 1 instead of 2 and the first x would be 4.
// The first x is left out for an empty mesh, since front() on an empty vector is undefined.
std::string MeshSummary(const WavefrontOBJ& mesh) {
    std::string summary = std::to_string(mesh.vertices.size()) + " vertices, " +
                          std::to_string(mesh.faces.size()) + " faces";
    if (!mesh.vertices.empty())
        summary += ", first x " + FormatDouble(mesh.vertices.front().x);
    return summary;
}

// Each item is followed by a bar, the last one too, so a list holding one empty name gives "|" and
// differs from an empty list, which gives "".
std::string Joined(const std::vector<std::string>& items) {
    std::string joined;
    for (const std::string& item : items) joined += item + "|";
    return joined;
}

// The text comes from the program's own writer, so the row follows the file format without
// spelling it out. It is called while the table below is initialised, before main runs, so it must
// not depend on globals that other source files initialise at run time.
std::string VertexListText() {
    std::ostringstream out;
    WriteVertexList(out, {Vector(1.5, 2, 3), Vector(4, 5, 6)});
    return out.str();
}

// One reader with its sample text. Each read function opens the path itself and boils its result
// down to a string, so readers with quite different result types share a single comparison.
// Failures come back as a string as well, such as "none" or the reader's own reason, and then
// appear in the test's message.
struct TextReader {
    const char* name;
    std::string text;
    std::function<std::string(const std::string& path)> read;
    std::string expected;  // what read gives for text
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// TextReader. Without it a failing test would print the parameter as raw bytes.
void PrintTo(const TextReader& reader, std::ostream* out) {
    *out << reader.name;
}

// In each row the first thing in the text matters to the result, since that is what a mark left in
// place would spoil.
const TextReader kReaders[] = {
    {"mesh (.obj)", "v 1 2 3\nv 4 5 6\nf 1 2\n",
     [](const std::string& path) {
         WavefrontOBJ mesh;
         mesh.Load(path);
         return MeshSummary(mesh);
     },
     "2 vertices, 1 faces, first x 1.000000"},
    {"figure file (.cr2)", "{\nversion\n\t{\n\tnumber 4\n\t}\n}\n",
     [](const std::string& path) {
         // The tree is compared through its saved form: load, save beside the input, read the copy
         // back. That is why the input has LF line ends and the expected text CR LF. A failed load
         // gives its error text instead.
         cr2Node root;
         std::string error;
         if (!root.LoadCr2File(path, error))
             return error;
         if (!root.SaveCr2File(path + ".out"))
             return std::string("not saved");
         return platform::LoadWholeFile(path + ".out").value_or("");
     },
     "{\r\nversion\r\n\t{\r\n\tnumber 4\r\n\t}\r\n}\r\n"},
    {"vertex list", VertexListText(),
     [](const std::string& path) {
         WavefrontOBJ mesh;
         mesh.LoadVertexList(path, VertexListOptions{});
         return MeshSummary(mesh);
     },
     "2 vertices, 0 faces, first x 1.500000"},
    {"OBJ group names", "g hip\nf 1\ng chest\nf 1\n",
     [](const std::string& path) { return Joined(WavefrontOBJ().ListGroups(path)); }, "hip|chest|"},
    {"OBJ material names", "usemtl skin\nf 1\n",
     [](const std::string& path) { return Joined(WavefrontOBJ().ListMaterials(path)); }, "skin|"},
    {"settings.ini", "word\r\nother\r\n1\r\n0\r\n1\r\n",
     [](const std::string& path) {
         // The parser takes a stream, so opening and parsing are checked together. The first item
         // is a free word, which would accept a mark as part of itself; the comparison with "word"
         // would show it.
         std::ifstream file = platform::OpenInputFile(path);
         const std::optional<SettingsValues> values = ParseSettings(file);
         if (!values)
             return std::string("none");
         return values->reservedWords[0] + " " + values->reservedWords[1] + " " +
                std::to_string(values->useAdvanced) + std::to_string(values->overrideCr2) +
                std::to_string(values->overrideObj);
     },
     "word other 101"},
    {"runtime_list.txt", "C:\\Poser\r\nD:\\Other\r\n",
     [](const std::string& path) { return Joined(ReadRuntimeList(path)); }, "C:\\Poser|D:\\Other|"},
    {"influence file (.inf)", "1\r\n1\r\n0 1\r\n",
     [](const std::string& path) {
         std::ifstream file = platform::OpenInputFile(path);
         InfluenceTable table;
         // The returned text is the reason for a failure and is empty on success. Only after that
         // check may the first entry of the table be looked at.
         const std::string why = ReadInfluenceStream(file, 1, 1, table);
         if (!why.empty())
             return why;
         return std::to_string(table.size()) + " list, weight " + FormatDouble(table[0][0].weight);
     },
     "1 list, weight 1.000000"},
    {"jcm.txt", "^Bend\r\n^Thigh\r\nbend\r\n1\r\n-1\r\n",
     [](const std::string& path) {
         const auto groups = LoadJcmFile(path);
         // Both tests are needed before front(): one for no result, one for a result without
         // groups.
         if (!groups || groups->empty())
             return std::string("none");
         return groups->front().pattern + " " + groups->front().actor;
     },
     "^Bend ^Thigh"},
    {"fix morph (.dif)", "3 0.5 0 0\r\n",
     [](const std::string& path) {
         // The record begins with the vertex index, so the expected 3 shows that the number right
         // after the mark was read whole.
         const auto records = LoadFixMorphRecords(path);
         if (records.empty())
             return std::string("none");
         return std::to_string(records[0].index) + " " + FormatDouble(records[0].delta.x);
     },
     "3 0.500000"},
    {"fix-morph weights", "0.5\r\nWaist\r\n",
     [](const std::string& path) {
         // The weight starts at 0, so 0.500000 can come only from the file. The name must be there
         // beforehand, as the file's weight is given to the fix morph called "Waist".
         std::vector<FixMorph> fixMorphs{{0.0, "Waist"}};
         if (!ApplyFixMorphWeightFile(path, fixMorphs))
             return std::string("not opened");
         return FormatDouble(fixMorphs[0].weight);
     },
     "0.500000"},
    {"whole text file", "first line\r\n",
     [](const std::string& path) { return platform::LoadWholeFile(path).value_or("none"); },
     "first line\r\n"},
};

class TextReaders : public testing::TestWithParam<TextReader> {};

// The plain file is read first and proves the expected value itself; the marked one must then give
// the same. Each file has its own name, so neither read can pick up the other's content.
TEST_P(TextReaders, ReadAFileWithAByteOrderMarkAsTheSameFileWithout) {
    const TextReader& reader = GetParam();
    FigureTestFolder folder;
    EXPECT_EQ(reader.read(folder.Write("plain.txt", reader.text)), reader.expected);
    EXPECT_EQ(reader.read(folder.Write("marked.txt", kMark + reader.text)), reader.expected);
}

INSTANTIATE_TEST_SUITE_P(ByteOrderMark, TextReaders, testing::ValuesIn(kReaders),
                         [](const testing::TestParamInfo<TextReader>& paramInfo) {
                             // GoogleTest accepts only letters, digits and underscores in
                             // parameter names, and they must differ from each other. The rest is
                             // dropped, so "mesh (.obj)" becomes "meshobj"; a new row needs a name
                             // that stays unique after this.
                             std::string name;
                             for (char c : std::string(paramInfo.param.name)) {
                                 // The cast matters because std::isalnum is undefined for negative
                                 // values, which a plain char can hold.
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     name += c;
                             }
                             return name;
                         });

}  // namespace
