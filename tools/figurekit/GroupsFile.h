#pragma once
// A figure's body-group file groups.txt: a sphere per body part, joint planes between
// neighbouring parts, a mapping from every sphere to its part, and after "#SKIRT#" the planes
// that hold in skirt mode (skirt panels over the hip and legs, the upper body as before).
#include <string>

#include "tools/figurekit/KitFigures.h"

namespace figurekit {

std::string GroupsFileText(const Skeleton& skeleton);

// Where the skirt band ends and the skirt panels begin.
double SkirtPanelTop(const Skeleton& skeleton);

}  // namespace figurekit
