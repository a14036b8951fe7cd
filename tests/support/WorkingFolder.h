#pragma once
// The program takes its data folder from the working directory, so a test moves into a fresh
// temporary folder and, whatever happens in it, back out at its end; the folder goes with
// everything in it. Paths relative to the folder use '/'.
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/TempFolder.h"
#include "tests/support/TestFiles.h"

class WorkingFolder {
  public:
    WorkingFolder() : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(temp_.Native());
    }
    ~WorkingFolder() { std::filesystem::current_path(previous_); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    std::string Path() const { return temp_.Path(); }  // Windows form
    std::string PathOf(const std::string& relative) const { return temp_.PathOf(relative); }
    std::string Native(const std::string& relative) const {
        return temp_.Native() + "/" + relative;
    }

    std::string Read(const std::string& relative) const { return ReadNativeFile(Native(relative)); }
    void Write(const std::string& relative, const std::string& content) const {
        std::filesystem::create_directories(std::filesystem::path(Native(relative)).parent_path());
        std::ofstream(Native(relative), std::ios::binary) << content;
    }

  private:
    TempFolder temp_;
    std::filesystem::path previous_;
};
