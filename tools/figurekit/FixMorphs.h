#pragma once
// The kit's fix morphs, joint-controlled morphs, figure morphs and default fix weights. All are
// displacements per template vertex, so one .dif file serves every figure of a quality.
#include <string>
#include <vector>

#include "tools/figurekit/BodyTemplate.h"

namespace figurekit {

// The names of default_fix.txt, "Whole Body" first.
const std::vector<std::string>& FixMorphNames();
// The displacement of every vertex of t under a fix morph of FixMorphNames().
std::vector<Vector> FixMorphDeltas(const std::string& name, const BodyTemplate& t,
                                   const Skeleton& skeleton);

// A .dif file: "index dx dy dz" for every vertex that moves more than 0.0001, ascending.
std::string DifText(const std::vector<Vector>& deltas);

// Joint-controlled morph groups of jcm.txt; the fix morph of a group is named
// folder + "_" + the pattern without "^" and "_".
struct JcmGroup {
    std::string pattern;
    std::string actor;
    std::string parameter;
    std::string leftFactor;
    std::string rightFactor;
    std::string FixMorphName(const std::string& folder) const;
};
const std::vector<JcmGroup>& JcmGroups();
std::string JcmText();
// Both sides of the group's fix morph on figure t; the pipeline applies one side at a time.
std::vector<Vector> JcmDeltas(const JcmGroup& group, const BodyTemplate& t,
                              const Skeleton& skeleton);

// Figure morphs of morph_list.txt, each with its recipe of fix morphs.
struct FigureMorph {
    std::string name;
    std::vector<std::pair<std::string, double>> recipe;
};
const std::vector<FigureMorph>& FigureMorphs();
std::vector<Vector> FigureMorphDeltas(const FigureMorph& morph, const BodyTemplate& t,
                                      const Skeleton& skeleton);
std::string RecipeText(const FigureMorph& morph);

// The figure-pair fix-weight file for clothing made for from and converted to to.
std::string FigurePairWeightsText(const FigureSpec& from, const FigureSpec& to);

}  // namespace figurekit
