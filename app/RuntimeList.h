#pragma once
// Reading runtime_list.txt: the Poser runtime roots the user listed, one a line.
#include <iosfwd>
#include <string>
#include <vector>

// The non-empty lines, whole and without their line ends (LF or CR LF), in file order.
std::vector<std::string> ParseRuntimeList(std::istream& in);

// The roots listed in the file at path; a file that does not open lists none.
std::vector<std::string> ReadRuntimeList(const std::string& path);
