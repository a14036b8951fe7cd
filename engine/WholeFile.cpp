/*
 * Reads a file into one string, and gives no partial text when reading fails.
 */
#include "engine/WholeFile.h"

#include <fstream>
#include <iterator>

#include "platform/InputFile.h"
#include "platform/Path.h"

std::optional<std::string> LoadWholeFile(const std::string& path) {
    std::ifstream file = platform::OpenInputFile(path);
    if (!file.is_open())
        return std::nullopt;
    try {
        std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        // Reaching the end is normal; only the bad bit marks a read that broke off.
        if (file.bad())
            return std::nullopt;
        return text;
    } catch (const std::ios_base::failure&) {
        return std::nullopt;  // the file stopped reading
    }
}
