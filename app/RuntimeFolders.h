#pragma once
// Poser runtime roots: folders that hold a "Runtime" folder, kept without the trailing
// "\Runtime" and without a trailing separator (for D:\Content\Runtime the root is D:\Content).
#include <string>
#include <vector>

// Creates, for every root in list order, Runtime, its geometries, libraries and
// libraries\character folders and the two "!Converted" output folders. A folder that cannot be
// made (it is there already, its parent is missing, access is denied) is skipped in silence.
void CreateRuntimeFolders(const std::vector<std::string>& roots);

// runtime_list.txt: one root a line, in list order, each line ended by CR LF.
std::string RuntimeListText(const std::vector<std::string>& roots);
