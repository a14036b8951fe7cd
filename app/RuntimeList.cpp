/*
 * Turns the runtime list text into runtime roots; the path version only opens the file and leaves
 * the parsing to the stream version, so both share one reading rule.
 */
#include "app/RuntimeList.h"

#include <fstream>
#include <istream>

#include "geometry/TextUtils.h"
#include "platform/InputFile.h"
#include "platform/Path.h"

std::vector<std::string> ParseRuntimeList(std::istream& in) {
    std::vector<std::string> roots;
    for (std::string line = ReadLineCrLf(in); !line.empty(); line = ReadLineCrLf(in))
        roots.push_back(std::move(line));
    return roots;
}

std::vector<std::string> ReadRuntimeList(const std::string& path) {
    std::ifstream file = platform::OpenInputFile(path);
    if (!file.is_open())
        return {};
    return ParseRuntimeList(file);
}
