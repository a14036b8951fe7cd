#pragma once
// A figure's body-group classifier (Grouper, loaded from its groups.txt) as
// WavefrontOBJ::Regroup asks for one. Load once per object.
#include <string>

#include "engine/bodygroups/Grouper.h"
#include "geometry/BodyGroupClassifier.h"

class FigureBodyGroups final : public BodyGroupClassifier {
  public:
    BodyGroupsLoad Load(const std::string& path, bool skirtMode) override;
    std::string GroupFor(const Vector& point, const std::string& currentGroup) const override;

  private:
    Grouper grouper_;
};
