#pragma once
// The bytes of a whole file, for the readers that parse text (Windows-form path).
#include <optional>
#include <string>

// std::nullopt when the file does not open or cannot be read to its end.
std::optional<std::string> LoadWholeFile(const std::string& path);
