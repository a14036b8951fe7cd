#pragma once
// The body parts of the kit's figures, named as Poser names them, and how they hang together.
#include <array>
#include <string>
#include <vector>

namespace figurekit {

enum Part {
    kHip,
    kAbdomen,
    kChest,
    kNeck,
    kHead,
    kLCollar,
    kLShldr,
    kLForeArm,
    kLHand,
    kRCollar,
    kRShldr,
    kRForeArm,
    kRHand,
    kLThigh,
    kLShin,
    kLFoot,
    kRThigh,
    kRShin,
    kRFoot,
    kPartCount
};

const char* PartName(int part);
// The part an actor's parent is; -1 for the hip, whose parent is BODY.
int ParentPart(int part);
bool IsHeadHandOrFoot(int part);

// The parts in template vertex order: the body first, then head, hands and feet.
const std::array<int, kPartCount>& VertexOrder();

// Tubes of the surface, each a run of parts joined end to start: the torso up to the head, the
// arms out from the chest, the legs down from the hip.
const std::vector<std::vector<int>>& Chains();

}  // namespace figurekit
