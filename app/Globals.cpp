#include "app/Globals.h"

std::string dataFolder;
std::string helpFolder;
std::string errorFolder;
std::string scrambleAlphabet;

TMainForm* MainForm = nullptr;
