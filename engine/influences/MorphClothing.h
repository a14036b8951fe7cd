#pragma once
// The clothing morph: every clothing vertex follows the displacement of the template vertices
// that influence it, from the source template's shape to the target template's, and the moved
// clothing is written as an .obj file.
#include <string>

#include "engine/influences/InfluenceTable.h"
#include "geometry/WavefrontOBJ.h"
#include "platform/ReportSink.h"

inline constexpr const char* kCouldNotMorphClothing = "Could not morph clothing.";

// Adds fixOffsets (a delta list, possibly shorter than the target) to targetTemplate's vertices
// in place, then moves a copy of clothing by the influence-weighted template displacements
// (target - source) and exports it to outputPath. Each clothing vertex moves in the direction of
// the weighted sum of its displacements by the weighted sum of their lengths.
//
// Returns "" on success, else kCouldNotMorphClothing with a debug-log line naming the reason, or
// for an output that cannot be written "Could not write <outputPath>."
// (engine/files/WriteFailure.h). Inputs that do not fit together (fix deltas longer than the
// target, a target shorter than the source, fewer influence lists than clothing vertices, an
// influence index outside the source) are refused before anything changes. A clothing vertex
// without influences is found after the fix deltas have been added, which the target then keeps.
// Nothing is written on failure. exported, when given, receives the moved mesh that was written
// (left alone on failure).
[[nodiscard]] std::string MorphClothing(const WavefrontOBJ& sourceTemplate,
                                        WavefrontOBJ& targetTemplate,
                                        const WavefrontOBJ& fixOffsets,
                                        const WavefrontOBJ& clothing, const std::string& outputPath,
                                        const InfluenceTable& influences,
                                        const ReportSink& reports = {},
                                        WavefrontOBJ* exported = nullptr);

// The same morph on the caller's own clothing mesh, moved where it is rather than copied: on
// success it holds the mesh as written; after a failure its positions may be partly moved.
[[nodiscard]] std::string MorphClothingInPlace(
    const WavefrontOBJ& sourceTemplate, WavefrontOBJ& targetTemplate,
    const WavefrontOBJ& fixOffsets, WavefrontOBJ& clothing, const std::string& outputPath,
    const InfluenceTable& influences, const ReportSink& reports = {});
