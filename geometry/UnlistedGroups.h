#pragma once
// The writer writes only the faces of listed groups; these are the others, for a log line.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class WavefrontOBJ;

// Each face group that the group list does not name, in order of first use, with its face count.
std::vector<std::pair<std::string, std::size_t>> UnlistedFaceGroups(const WavefrontOBJ& mesh);
