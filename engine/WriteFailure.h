#pragma once
// The error a run reports when one of its files could not be written.
#include <string>

// "Could not write <path>.", the path as the file system writes it.
std::string WriteFailureMessage(const std::string& path);
