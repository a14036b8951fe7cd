/*
 * Builds the error text that WeldClothing returns when its export fails.
 */
#include "engine/WriteFailure.h"

#include "platform/Path.h"

std::string WriteFailureMessage(const std::string& path) {
    return "Could not write " + platform::ShownPath(path) + ".";
}
