#pragma once
// How cr2Node::AddMorph writes a morph: the dials its blocks link to and what the morph mesh
// holds. Callers name what they set: AddMorphOptions{.addBodyDial = true, ...}.
#include <string>

struct AddMorphOptions {
    // A link to the figure's "BODY:<figure number>" dial in every block, and a dial of the
    // morph's name on BODY (once any block was written).
    bool addBodyDial = false;
    // A link to another parameter in every block: actor (e.g. "rThigh:1"), parameter name and
    // the factor as written on the deltaAddDelta line.
    bool linkToParameter = false;
    std::string linkActor{};
    std::string linkParameterName{};
    std::string linkFactor{};
    // A link to the "BODY" actor's parameter of the morph's name in every block.
    bool linkToBody = false;
    // Each morph vertex (x, y, z) is first mapped to (0.01x, 0.01z, -0.01y).
    bool convertUnits = false;
    // The morph mesh holds morphed positions (true) or the deltas themselves (false).
    bool computeDifferences = false;
};
