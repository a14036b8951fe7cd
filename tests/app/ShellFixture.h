#pragma once
// Fixtures of the shell's tests: a fresh data folder that is the working directory for the
// test (tests/support/WorkingFolder.h), and the eight forms over the scripted headless backend.
#include <gtest/gtest.h>

#include <string>

#include "app/Startup.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/WorkingFolder.h"

// A catalogue of one figure, so that the main window's first showing (which ends the program
// when the catalogue is empty) leaves the window open.
inline constexpr const char* kOneFigureCatalogue =
    "Figure A\r\n\r\nFigureA^Figure A^FigA\r\n1 1 1\r\n0 0 0\r\n";

// A settings.ini that loads, so that the first showing asks for no settings.
inline constexpr const char* kStartSettings =
    "<Blank>\r\n<Blank>\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";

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
