#pragma once
// The error a run reports when one of its files could not be written.
#include <string>

// "Could not write <path>.", the path as the file system writes it.
std::string WriteFailureMessage(const std::string& path);

// error as the user reads it when the file written was stagedPath, standing in for finalPath:
// the write failure of stagedPath names finalPath instead; any other text is kept.
std::string NamingFinalPath(const std::string& error, const std::string& stagedPath,
                            const std::string& finalPath);
