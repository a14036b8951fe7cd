#pragma once
// Opening a file for reading by its Windows-form path. A folder at the path opens as a stream on
// most systems and fails at the first read with a library exception; here it is a file that does
// not open, as a missing one is.
#include <fstream>
#include <string>

namespace platform {

// The file opened in binary mode, past a UTF-8 byte-order mark at its start (every file opened
// here is text); not open when the path is missing, unreadable or a folder.
std::ifstream OpenInputFile(const std::string& path);

}  // namespace platform
