#pragma once
// What the fuzz targets share: the input as text, a scratch data folder for the readers that
// work with files, and a tree read from text the way the figure-file loader reads it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <streambuf>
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

// A stream buffer that counts what is written to it and keeps none of it.
class CountingBuffer : public std::streambuf {
  public:
    std::size_t count = 0;

  protected:
    std::streamsize xsputn(const char*, std::streamsize n) override {
        count += static_cast<std::size_t>(n);
        return n;
    }
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof()))
            ++count;
        return traits_type::not_eof(c);
    }
};

// The size of a tree's text as the writer writes it. Every line carries a tab per level, so a
// tree nested as deep as a small input allows writes gigabytes (64 KB of "{" lines about 1 GB):
// counting exercises the writer without holding that text.
inline std::size_t WrittenSize(const cr2Node& root) {
    CountingBuffer counter;
    std::ostream out(&counter);
    root.WriteNode(out, 0, "deltas", "actor", "groupNode");
    return counter.count;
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
