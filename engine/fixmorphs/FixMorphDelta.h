#pragma once
// Delta lists built from fix morphs: a WavefrontOBJ of which only vertices is filled, one
// displacement per template vertex in template order.
//
// None reports an error or fails: a missing file adds nothing.
#include <functional>
#include <string>
#include <vector>

#include "engine/fixmorphs/FixMorph.h"
#include "engine/fixmorphs/FixMorphFile.h"
#include "engine/fixmorphs/MorphRecipe.h"
#include "geometry/WavefrontOBJ.h"
#include "platform/ReportSink.h"

// One entry per vertex of base: the sum over the recipe's entries of weight above 0 of
// (fix morph applied to base - base) x weight, in recipe order (a name given twice counts twice).
WavefrontOBJ ComposeMorphFromRecipe(const WavefrontOBJ& base,
                                    const std::vector<MorphRecipeEntry>& recipe,
                                    const FixMorphLoader& load);
// The recipe of morphName in the figure's morphs folder with the fix morphs of the quality
// index; a recipe that does not open, or a morph name that holds a path (logged), gives all zero
// deltas.
WavefrontOBJ ComposeMorphFromFixMorphs(const WavefrontOBJ& base, const std::string& figureFolder,
                                       const std::string& morphName, int qualityIndex,
                                       const ReportSink& reports);

// The poke-through amount: a tenth of the amount text's number (in the user's locale) while
// pokeThrough is set, else 0. Raises platform::EConvertError for a text that is not a number.
double PokeThroughAmount(bool pokeThrough, const std::string& pokeAmountText);

// n entries: for each fix morph in list order with weight w (plus poke for "Whole Body") above
// 0, its records inside n add w x delta. progress(k / m) is called before entry k of m.
WavefrontOBJ BuildFixMorphDelta(const std::vector<FixMorph>& fixMorphs, double poke, int n,
                                const FixMorphLoader& load,
                                const std::function<void(double)>& progress);
