/*
 * Fixed lookup tables in Part enum order give a part's name and parent, while two ordered lists
 * set how template vertices are numbered and which parts form one tube.
 */
#include "tools/figurekit/BodyParts.h"

namespace figurekit {

// The part is used as an index unchecked, so it must lie from 0 to kPartCount - 1; the -1 that
// ParentPart returns for the hip must not be passed in.
const char* PartName(int part) {
    static const char* const names[kPartCount] = {
        "hip",      "abdomen", "chest",   "neck",   "head",     "lCollar", "lShldr",
        "lForeArm", "lHand",   "rCollar", "rShldr", "rForeArm", "rHand",   "lThigh",
        "lShin",    "lFoot",   "rThigh",  "rShin",  "rFoot"};
    return names[part];
}

int ParentPart(int part) {
    static const int parents[kPartCount] = {
        -1,       kHip,    kAbdomen,  kChest, kNeck,   kChest, kLCollar, kLShldr, kLForeArm, kChest,
        kRCollar, kRShldr, kRForeArm, kHip,   kLThigh, kLShin, kHip,     kRThigh, kRShin};
    return parents[part];
}

bool IsHeadHandOrFoot(int part) {
    return part == kHead || part == kLHand || part == kRHand || part == kLFoot || part == kRFoot;
}

const std::array<int, kPartCount>& VertexOrder() {
    static const std::array<int, kPartCount> order = {
        kHip,     kAbdomen, kChest,    kNeck,   kLCollar, kLShldr, kLForeArm,
        kRCollar, kRShldr,  kRForeArm, kLThigh, kLShin,   kRThigh, kRShin,
        kHead,    kLHand,   kRHand,    kLFoot,  kRFoot};
    return order;
}

// Every part stands in exactly one chain, and MakeLayout depends on that to give each ring one
// place.
const std::vector<std::vector<int>>& Chains() {
    static const std::vector<std::vector<int>> chains = {{kHip, kAbdomen, kChest, kNeck, kHead},
                                                         {kLCollar, kLShldr, kLForeArm, kLHand},
                                                         {kRCollar, kRShldr, kRForeArm, kRHand},
                                                         {kLThigh, kLShin, kLFoot},
                                                         {kRThigh, kRShin, kRFoot}};
    return chains;
}

}  // namespace figurekit
