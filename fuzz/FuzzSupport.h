#pragma once
// What the fuzz targets share: the input as text, a scratch data folder for the readers that
// work with files, and a tree read from text the way the figure-file loader reads it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/Globals.h"
#include "figure/cr2LineStream.h"
#include "figure/cr2Node.h"
#include "platform/Path.h"

namespace fuzzsupport {

inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// A data folder with its figures folder, made once per process, set as dataFolder and removed
// when the process ends.
inline const std::string& ScratchDataFolder() {
    static const std::string folder = [] {
        namespace fs = std::filesystem;
        // In memory where the system has it: every run writes and renames files.
        std::error_code noShm;
        const fs::path base =
            fs::is_directory("/dev/shm", noShm) ? fs::path("/dev/shm") : fs::temp_directory_path();
        static const fs::path native = base / ("fitloom-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(native / "figures");
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(native, ignored);
        });
        return platform::FromNativePath(native.string());
    }();
    dataFolder = folder;
    return folder;
}

inline std::string WriteScratchFile(const std::string& name, const std::string& bytes) {
    const std::string path = ScratchDataFolder() + "\\" + name;
    std::ofstream(platform::ToNativePath(path), std::ios::binary) << bytes;
    return path;
}

// The tree of a figure file's text: the lines inside its first "{" block, as LoadCr2File reads
// them, without the working copy. Small chunks, so long lines take the growing path.
inline cr2Node TreeOfText(const std::string& text) {
    std::istringstream in(text);
    cr2LineStream lines(in, nullptr, text.size(), {}, 512);
    cr2Node root;
    root.isRoot = true;
    std::string_view line;
    while (lines.Next(line)) {
        const std::size_t first = line.find_first_not_of(" \t");
        if (first != std::string_view::npos && line[first] == '{') {
            root.ParseBlock(lines, "figureResFile");
            break;
        }
    }
    root.LinkParents();
    return root;
}

}  // namespace fuzzsupport
