#pragma once
// A temporary data folder with a "figures" folder for the working copy, set as dataFolder for
// the length of a test, and small helpers to write and read files byte for byte.
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/ScopedDataFolder.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestFiles.h"

class FigureTestFolder {
  public:
    explicit FigureTestFolder(bool withFiguresFolder = true) {
        if (withFiguresFolder)
            std::filesystem::create_directory(folder_.Native() + "/figures");
    }

    // Windows-form path of a file in the folder.
    std::string PathOf(const std::string& name) const { return folder_.PathOf(name); }
    std::string NativeOf(const std::string& name) const { return folder_.Native() + "/" + name; }

    std::string Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(NativeOf(name), std::ios::binary) << bytes;
        return PathOf(name);
    }
    std::string Read(const std::string& name) const { return ReadNative(NativeOf(name)); }

    static std::string ReadNative(const std::string& native) { return ReadNativeFile(native); }

  private:
    TempFolder folder_;
    ScopedDataFolder dataFolder_{folder_.Path()};
};
