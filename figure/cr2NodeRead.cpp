// Loading a figure file: a line-by-line working copy in the data folder, then the parse of that
// copy into the tree.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "app/Globals.h"
#include "app/Reporting.h"
#include "figure/GeometryPath.h"
#include "figure/cr2Node.h"
#include "platform/Path.h"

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

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The integer at the start of the at most four characters after the line's first colon, read
// as atoi would: leading blanks and a sign, then digits; no digits give 0.
std::int32_t FigureNumberAfterColon(std::string_view line) {
    std::string_view text = line.substr(line.find(':') + 1, 4);
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    std::int32_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

// The whole file; false when reading failed part way.
bool ReadWholeFile(std::ifstream& in, const std::string& nativePath, std::string& text) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(nativePath, ec);
    if (!ec)
        text.reserve(static_cast<std::size_t>(size));
    char chunk[1 << 16];
    while (in.read(chunk, sizeof chunk), in.gcount() > 0) {
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
    }
    return !in.bad();
}

// What a line-by-line copy writes: every line with a CR LF, then the empty line that its last,
// failing read gives.
std::string MakeWorkingCopy(std::string_view input) {
    std::string copy;
    copy.reserve(input.size() + std::count(input.begin(), input.end(), '\n') + 2);
    cr2LineStream lines(input);
    std::string_view line;
    while (lines.Next(line)) {
        copy.append(line);
        copy.append("\r\n");
    }
    copy.append("\r\n");
    return copy;
}

bool WriteWholeFile(const std::string& path, const std::string& text) {
    std::ofstream out(platform::ToNativePath(path), std::ios::binary | std::ios::trunc);
    if (!out.is_open())
        return false;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    return !out.fail();
}

}  // namespace

bool cr2Node::LoadCr2File(const std::string& path, std::string& error) {
    const std::string nativePath = platform::ToNativePath(path);
    std::ifstream in(nativePath, std::ios::binary);
    if (!in.is_open()) {
        error = "Could not open file.";
        return false;
    }
    std::string input;
    if (!in.good() || !ReadWholeFile(in, nativePath, input)) {
        error = "Input file error.";
        return false;
    }
    in.close();

    // The whole input is in memory before the copy is written, so loading the working copy
    // itself is safe. The parse reads the bytes just written, without reading them back.
    const std::string copy = MakeWorkingCopy(input);
    std::string().swap(input);
    const bool copied = WriteWholeFile(dataFolder + "\\figures\\temp.cr2", copy);

    SetStatusCaption(ReportingForm(), "Processing CR2 file.");
    isRoot = true;
    if (copied) {
        cr2LineStream lines(copy, [](double fraction) { SetProgress(ReportingForm(), fraction); });
        std::string_view line;
        while (lines.Next(line)) {
            if (TrimLeading(line).starts_with('{')) {
                ParseBlock(lines, kResFileKeyword);
                break;
            }
        }
    }
    LinkParents();
    if (!copied || children.empty()) {
        error = "No subnodes in root.";
        return false;
    }
    return true;
}

void cr2Node::ParseBlock(cr2LineStream& in, const std::string& keyword) {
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
        if (resFilePath.empty() && line.starts_with(keyword)) {
            GeometryPath geometry = ConvertGeometryPath(std::string(line.substr(keyword.size())));
            resFilePath = std::move(geometry.path);
            objFileName = std::move(geometry.fileName);
        }
        if (IsActorLine(line))
            figureNum = FigureNumberAfterColon(line);

        if (line.front() == '{') {
            // A block that no line owns is kept under an empty line, so nothing is lost.
            if (children.empty())
                children.emplace_back().parentNode = this;
            children.back().ParseBlock(in, keyword);
        } else if (line.front() == '}') {
            return;
        } else {
            cr2Node& child = children.emplace_back();
            child.lineText.assign(line);
            child.parentNode = this;
        }
    }
}
