/*
 * Judges the text alone: "a..b" passes, since only the exact name ".." is refused.
 */
#include "engine/files/DataFileName.h"

bool IsPlainNamePart(const std::string& name) {
    return name.find_first_of("\\/") == std::string::npos && name != "..";
}
