// Loading a figure file into the tree, with its line-by-line working copy in the data folder.
#include <filesystem>
#include <fstream>
#include <new>
#include <system_error>
#include <vector>

#include "figure/GeometryPath.h"
#include "figure/cr2LineStream.h"
#include "figure/cr2Node.h"
#include "platform/CharacterClass.h"
#include "platform/DataFolder.h"
#include "platform/InputFile.h"
#include "platform/Path.h"
#include "platform/ReplacingFile.h"

namespace {

const std::string kResFileKeyword = "figureResFile";

std::string_view TrimLeading(std::string_view line) {
    std::size_t start = line.find_first_not_of(" \t");
    return start == std::string_view::npos ? std::string_view() : line.substr(start);
}

bool IsActorLine(std::string_view line) {
    return line.find("actor ") != std::string_view::npos &&
           line.find(':') != std::string_view::npos;
}

// The integer at the start of the at most four characters after the line's first colon, read
// as atoi would: leading blanks and a sign, then digits; no digits give 0.
std::int32_t FigureNumberAfterColon(std::string_view line) {
    std::string_view text = line.substr(line.find(':') + 1, 4);
    std::size_t i = 0;
    while (i < text.size() && platform::IsSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    std::int32_t value = 0;
    for (; i < text.size() && platform::IsDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

std::size_t FileLength(const std::string& nativePath) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(nativePath, ec);
    return ec ? 0 : static_cast<std::size_t>(size);
}

}  // namespace

bool cr2Node::LoadCr2File(const std::string& path, std::string& error, const ReportSink& reports) {
    const std::string nativePath = platform::ToNativePath(path);
    std::ifstream in = platform::OpenInputFile(path);
    if (!in.is_open()) {
        error = "Could not open file.";
        return false;
    }
    if (!in.good()) {
        error = "Input file error.";
        return false;
    }

    // The file is read once: each line goes to the working copy as the parser takes it. The
    // copy is renamed into place at the end, so loading the working copy itself is safe.
    platform::ReplacingFile copy(dataFolder + "\\figures\\temp.cr2");
    reports.SetStatusText("Processing CR2 file.");
    isRoot = true;
    const std::size_t earlierChildren = children.size();
    bool copied = false;
    bool readFailed = false;
    try {
        cr2LineStream lines(in, copy.IsOpen() ? &copy.Stream() : nullptr, FileLength(nativePath),
                            [&reports](double fraction) { reports.SetProgress(fraction); });
        if (copy.IsOpen()) {
            std::string_view line;
            while (lines.Next(line)) {
                if (TrimLeading(line).starts_with('{')) {
                    ParseBlock(lines, kResFileKeyword);
                    break;
                }
            }
        }
        copied = copy.IsOpen() && lines.FinishCopy() && !lines.ReadFailed() && copy.Commit();
        readFailed = lines.ReadFailed();
    } catch (const std::bad_alloc&) {
        readFailed = true;  // a file too large for memory is one that could not be read
    }

    // The parser links what it adds; children from before the load are linked here.
    auto child = children.begin();
    for (std::size_t i = 0; i < earlierChildren; ++i, ++child) {
        child->parentNode = this;
        child->LinkParents();
    }
    if (readFailed) {
        error = "Input file error.";
        return false;
    }
    if (!copied || children.empty()) {
        error = "No subnodes in root.";
        return false;
    }
    return true;
}

void cr2Node::ParseBlock(cr2LineStream& in, const std::string& keyword) {
    // The owners of the blocks still open, innermost last: a file of any depth reads without
    // recursion.
    std::vector<cr2Node*> open{this};
    resFilePath.clear();
    objFileName.clear();
    std::string_view raw;
    for (;;) {
        in.ReportProgress();
        if (!in.Next(raw))
            return;  // the end of the input closes every open block
        const std::string_view line = TrimLeading(raw);
        if (line.empty())
            continue;
        cr2Node& owner = *open.back();
        if (owner.resFilePath.empty() && line.starts_with(keyword)) {
            GeometryPath geometry = ConvertGeometryPath(std::string(line.substr(keyword.size())));
            owner.resFilePath = std::move(geometry.path);
            owner.objFileName = std::move(geometry.fileName);
        }
        if (IsActorLine(line))
            owner.figureNum = FigureNumberAfterColon(line);

        if (line.front() == '{') {
            // A block that no line owns is kept under an empty line, so nothing is lost.
            if (owner.children.empty())
                owner.children.emplace_back().parentNode = &owner;
            cr2Node& blockOwner = owner.children.back();
            blockOwner.resFilePath.clear();
            blockOwner.objFileName.clear();
            open.push_back(&blockOwner);
        } else if (line.front() == '}') {
            open.pop_back();
            if (open.empty())
                return;
        } else {
            cr2Node& child = owner.children.emplace_back();
            child.lineText.assign(line);
            child.parentNode = &owner;
        }
    }
}
