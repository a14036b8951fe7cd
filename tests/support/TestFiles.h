#pragma once
// Files of a test read and written byte for byte, and text split into lines, so that a test
// compares exactly what a reader was given or a writer wrote.
#include <string>
#include <vector>

// The bytes of the file at a Windows-form path; "" when it cannot be read.
std::string ReadFile(const std::string& path);
// The same for a native path (with '/').
std::string ReadNativeFile(const std::string& nativePath);
// Creates or replaces the file at a Windows-form path with exactly these bytes.
void WriteFile(const std::string& path, const std::string& bytes);

// The files under a Windows-form folder (at any depth) whose names end in '~', the mark of a file
// written under a temporary name; their native paths, sorted.
std::vector<std::string> TemporaryFilesUnder(const std::string& folder);

// The lines of a text without their LF or CR LF ends; a last line without an end counts too.
std::vector<std::string> Lines(const std::string& text);
