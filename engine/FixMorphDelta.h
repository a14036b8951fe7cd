#pragma once
// Delta lists built from fix morphs: a WavefrontOBJ of which only vertices is filled, one
// displacement per template vertex in template order.
//
// The functions that take the main window read its quality (and, for the conversion, its
// poke-through option and fix-morph weights) and hand plain values to the ones that do the sums.
// None reports an error or fails: a missing file adds nothing.
#include <functional>
#include <string>
#include <vector>

#include "engine/FixMorph.h"
#include "engine/FixMorphFile.h"
#include "engine/MorphRecipe.h"
#include "geometry/WavefrontOBJ.h"

class TMainForm;

// One entry per vertex of base: the sum over the recipe's entries of weight above 0 of
// (fix morph applied to base - base) x weight, in recipe order (a name given twice counts twice).
WavefrontOBJ ComposeMorphFromRecipe(const WavefrontOBJ& base,
                                    const std::vector<MorphRecipeEntry>& recipe,
                                    const FixMorphLoader& load);
// The recipe of morphName in the figure's morphs folder at the window's quality; a recipe that
// does not open, or a morph name that holds a path (logged), gives all zero deltas.
WavefrontOBJ ComposeMorphFromFixMorphs(TMainForm* form, const WavefrontOBJ& base,
                                       const std::string& figureFolder,
                                       const std::string& morphName);

// The poke-through amount in the main window: a tenth of PokeEdit's number (in the user's
// locale) while PokeCheck is ticked, else 0. Raises platform::EConvertError for a text that is
// not a number.
double PokeThroughAmount(const TMainForm& form);

// n entries: for each fix morph in list order with weight w (plus poke for "Whole Body") above
// 0, its records inside n add w x delta. progress(k / m) is called before entry k of m.
WavefrontOBJ BuildFixMorphDelta(const std::vector<FixMorph>& fixMorphs, double poke, int n,
                                const FixMorphLoader& load,
                                const std::function<void(double)>& progress);
// The same from the main window's weights, poke-through option and quality; the progress bar
// moves once per fix morph.
WavefrontOBJ BuildFixMorphDelta(TMainForm* form, int n);
