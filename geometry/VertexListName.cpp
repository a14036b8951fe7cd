/*
 * Builds a vertex-list file name by scrambling the figure name repeatedly, cutting the result and
 * adding the quality suffix.
 */
#include "geometry/VertexListName.h"

#include "geometry/TextUtils.h"

namespace {

constexpr std::size_t kMaxBaseLength = 25;

const char* QualitySuffix(int quality) {
    switch (quality) {
        case -1:
            return "_b";
        case 0:
            return "_l";
        case 1:
            return "_m";
        case 2:
            return "_h";
        default:
            return "";
    }
}

}  // namespace

std::string MakeVertexListName(const std::string& figureName, int quality,
                               const std::string& alphabet) {
    const std::string s1 = ScrambleName(figureName, alphabet);
    const std::string s2 = ScrambleName(s1, alphabet);
    const std::string s3 = ScrambleName(s2, alphabet);
    // Scrambling keeps the length, so a 10-character name gives 30 characters and loses the last
    // five of s3; the suffix is added after the cut and survives.
    std::string base = s1 + s2 + s3;
    if (base.size() > kMaxBaseLength)
        base.resize(kMaxBaseLength);
    return base + QualitySuffix(quality) + ".bob";
}
