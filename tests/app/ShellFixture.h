#pragma once
// Fixtures of the shell's tests: a fresh data folder that is the working directory for the
// test, and the eight forms over the scripted headless backend.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/Startup.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/TempFolder.h"

// A catalogue of one figure, so that the main window's first showing (which ends the program
// when the catalogue is empty) leaves the window open.
inline constexpr const char* kOneFigureCatalogue =
    "Figure A\r\n\r\nFigureA^Figure A^FigA\r\n1 1 1\r\n0 0 0\r\n";

// A settings.ini that loads, so that the first showing asks for no settings.
inline constexpr const char* kStartSettings =
    "<Blank>\r\n<Blank>\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";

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

// The whole shell, created as start-up creates it, without running the loop, in a data folder
// with a catalogue of one figure and settings that load (a test may write its own before the
// window is first shown).
class ShellTest : public ::testing::Test {
  protected:
    ShellTest() {
        folder_.Write("figure_list.txt", kOneFigureCatalogue);
        folder_.Write("settings.ini", kStartSettings);
        CreateFitloomForms(app_.App());
    }
    ~ShellTest() override { ForgetFitloomForms(); }

    HeadlessBackend& Backend() { return app_.Backend(); }

    WorkingFolder folder_;  // first: the forms are gone before it is
    HeadlessApp app_;
};
