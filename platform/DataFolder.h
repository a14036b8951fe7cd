#pragma once
// The program's data folder (Windows form): the working directory at start-up, set once when the
// main window is created and valid until the program ends. The lower layers build the paths of
// the figure support data, the influence files and the figure reader's working copy from it.
#include <string>

extern std::string dataFolder;
