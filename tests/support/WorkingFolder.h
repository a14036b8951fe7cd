#pragma once
// A temporary folder that is the working directory for as long as it lives, with helpers that
// write and read its files byte for byte.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/TempFolder.h"

// The program takes its data folder from the working directory, so a test moves into a
// temporary folder and back.
class WorkingFolder {
  public:
    WorkingFolder() : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(temp_.Native());
    }
    ~WorkingFolder() { std::filesystem::current_path(previous_); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    std::string Path() const { return temp_.Path(); }  // Windows form
    std::string Native(const std::string& relative) const {
        return temp_.Native() + "/" + relative;
    }

    std::string Read(const std::string& relative) const {
        std::ifstream file(Native(relative), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    void Write(const std::string& relative, const std::string& content) const {
        std::filesystem::create_directories(std::filesystem::path(Native(relative)).parent_path());
        std::ofstream(Native(relative), std::ios::binary) << content;
    }

  private:
    TempFolder temp_;
    std::filesystem::path previous_;
};
