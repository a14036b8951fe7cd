/*
 * Recognises a write failure by rebuilding its message and comparing whole texts, so the wording
 * must come from WriteFailureMessage alone.
 */
#include "engine/files/WriteFailure.h"

#include "platform/Path.h"

std::string WriteFailureMessage(const std::string& path) {
    return "Could not write " + platform::ShownPath(path) + ".";
}

std::string NamingFinalPath(const std::string& error, const std::string& stagedPath,
                            const std::string& finalPath) {
    return error == WriteFailureMessage(stagedPath) ? WriteFailureMessage(finalPath) : error;
}
