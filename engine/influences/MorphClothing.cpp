/*
 * Carries a clothing mesh from the source template's shape to the target's and exports it. Both
 * entry points first run InputMismatch, whose checks let the later loops index without bounds
 * tests, then hand over to MoveAndExport. That adds the fix offsets to the target, takes target
 * minus source per template vertex, and moves each clothing vertex by its weighted share of those
 * differences. The steps must keep this order, since each reads what the one before wrote. Errors
 * travel back as text, with "" for success.
 */
#include "engine/influences/MorphClothing.h"

#include <vector>

#include "engine/files/WriteFailure.h"
#include "platform/ParallelFor.h"

namespace {

// Captions are set without a repaint of their own: each pass's first progress step (at index
// 0) draws them.
constexpr std::size_t kProgressStep = 500;
// ParallelFor hands out clothing vertices in ranges of this size: 2500 vertices give ranges
// starting at 0, 1024 and 2048.
constexpr std::size_t kMovesPerRange = 1024;

// Reports only at multiples of 500, so 1200 vertices give 0, about 0.42 and about 0.83, and a pass
// does not report 1 itself. count cannot be zero here, because the callers step from inside a loop
// over count items.
void StepProgress(const ReportSink& reports, std::size_t i, std::size_t count) {
    if (i % kProgressStep == 0)
        reports.SetProgress(static_cast<double>(i) / static_cast<double>(count));
}

std::string Count(std::size_t n) {
    return std::to_string(n);
}

// Why the inputs cannot be morphed together, "" when they can.
std::string InputMismatch(const WavefrontOBJ& source, const WavefrontOBJ& target,
                          const WavefrontOBJ& fixOffsets, const WavefrontOBJ& clothing,
                          const InfluenceTable& influences) {
    // Fewer fix deltas than target vertices are fine: the vertices past the last delta keep their
    // positions.
    if (fixOffsets.vertices.size() > target.vertices.size())
        return "The fix deltas have " + Count(fixOffsets.vertices.size()) +
               " vertices, the target template only " + Count(target.vertices.size()) + ".";
    // A longer target passes too; its extra vertices have no source partner and take no part in
    // the displacements.
    if (target.vertices.size() < source.vertices.size())
        return "The target template has " + Count(target.vertices.size()) +
               " vertices, the source template " + Count(source.vertices.size()) + ".";
    // This has to precede the loop below, which reads influences[i] for every clothing vertex.
    // Surplus lists are accepted and not read.
    if (influences.size() < clothing.vertices.size())
        return "The influence table has " + Count(influences.size()) + " lists for " +
               Count(clothing.vertices.size()) + " clothing vertices.";
    for (std::size_t i = 0; i < clothing.vertices.size(); ++i) {
        // Indices are held against the source size because the displacement array has exactly that
        // many entries. An empty list passes here and is caught in MoveClothing.
        for (const influence& item : influences[i]) {
            if (item.vertexIndex < 0 ||
                static_cast<std::size_t>(item.vertexIndex) >= source.vertices.size())
                return "Clothing vertex " + Count(i) + " is bound to template vertex " +
                       std::to_string(item.vertexIndex) + ", outside the source template of " +
                       Count(source.vertices.size()) + " vertices.";
        }
    }
    return "";
}

// Changes the caller's target itself, so a second morph with the same target and deltas would add
// them twice.
void AddFixOffsets(const ReportSink& reports, std::vector<Vector>& target,
                   const std::vector<Vector>& offsets) {
    reports.SetStatusText("Applying fix morphs.");
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        StepProgress(reports, i, offsets.size());
        target[i] += offsets[i];
    }
}

// Target minus source, per source template vertex.
std::vector<Vector> TemplateDisplacements(const ReportSink& reports,
                                          const std::vector<Vector>& source,
                                          const std::vector<Vector>& target) {
    reports.SetStatusText("Calculating morph difference.");
    std::vector<Vector> displacements(source.size());
    for (std::size_t j = 0; j < source.size(); ++j) {
        StepProgress(reports, j, source.size());
        displacements[j] = target[j] - source[j];
    }
    return displacements;
}

// The weighted sum of the displacements, stretched to the weighted sum of their lengths, so
// displacements that point different ways do not shorten the move.
Vector ClothingVertexMove(InfluenceView list, const std::vector<Vector>& displacements) {
    // Two influences of weight 0.5 with displacements (1,0,0) and (0,1,0) sum to (0.5,0.5,0),
    // about 0.707 long, while the lengths sum to 1. The result is stretched to about
    // (0.707,0.707,0), a move of length 1.
    Vector sum = zeroVector;
    double length = 0.0;
    for (const influence& item : list) {
        const Vector part = displacements[static_cast<std::size_t>(item.vertexIndex)] * item.weight;
        sum += part;
        length += part.Length();
    }
    const double sumLength = sum.Length();
    // Displacements that cancel out, such as (1,0,0) and (-1,0,0) at equal weight, leave no
    // direction to stretch along. The vertex then stays where it is, and the division by zero is
    // avoided.
    if (sumLength > 0.0)
        return sum * (length / sumLength);
    return zeroVector;
}

// False when a clothing vertex has no influences. The progress and the check go vertex by
// vertex as on one thread; the moves, each of its own vertex, then run on every core.
bool MoveClothing(const ReportSink& reports, std::vector<Vector>& clothing,
                  const InfluenceTable& influences, const std::vector<Vector>& displacements) {
    reports.SetStatusText("Morphing clothing.");
    // All lists are checked before the first move, so a false return leaves every clothing
    // position as it was.
    for (std::size_t i = 0; i < clothing.size(); ++i) {
        StepProgress(reports, i, clothing.size());
        if (influences[i].empty()) {
            reports.LogLine("\tA vertex does not have any influences.");
            return false;
        }
    }
    // No locking is needed: each range writes only its own clothing vertices, and the influences
    // and displacements are only read.
    platform::ParallelFor(clothing.size(), kMovesPerRange, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i)
            clothing[i] += ClothingVertexMove(influences[i], displacements);
    });
    return true;
}

}  // namespace

namespace {

// From the fix offsets to the written file, moving the vertices of moved itself.
std::string MoveAndExport(const WavefrontOBJ& sourceTemplate, WavefrontOBJ& targetTemplate,
                          const WavefrontOBJ& fixOffsets, WavefrontOBJ& moved,
                          const std::string& outputPath, const InfluenceTable& influences,
                          const ReportSink& reports) {
    // The offsets go in before the difference is taken, so the clothing follows the fixed target
    // shape and not the bare one.
    AddFixOffsets(reports, targetTemplate.vertices, fixOffsets.vertices);
    const std::vector<Vector> displacements =
        TemplateDisplacements(reports, sourceTemplate.vertices, targetTemplate.vertices);
    if (!MoveClothing(reports, moved.vertices, influences, displacements))
        return kCouldNotMorphClothing;

    reports.SetStatusText("Exporting clothing OBJ.");
    // The vertices have already moved by now, so when the export fails, a mesh passed in by
    // MorphClothingInPlace keeps its new positions.
    if (!moved.Export(outputPath)) {
        reports.LogLine("\tCould not write the clothing OBJ file " + outputPath + ".");
        return WriteFailureMessage(outputPath);
    }
    return "";
}

}  // namespace

std::string MorphClothing(const WavefrontOBJ& sourceTemplate, WavefrontOBJ& targetTemplate,
                          const WavefrontOBJ& fixOffsets, const WavefrontOBJ& clothing,
                          const std::string& outputPath, const InfluenceTable& influences,
                          const ReportSink& reports, WavefrontOBJ* exported) {
    const std::string mismatch =
        InputMismatch(sourceTemplate, targetTemplate, fixOffsets, clothing, influences);
    if (!mismatch.empty()) {
        reports.LogLine("\t" + mismatch);
        return kCouldNotMorphClothing;
    }
    // Copied only once the inputs have passed, so a refused call costs no mesh copy and clothing
    // stays unchanged in every case.
    WavefrontOBJ moved = clothing;
    std::string error = MoveAndExport(sourceTemplate, targetTemplate, fixOffsets, moved, outputPath,
                                      influences, reports);
    // The local copy is handed over by move, which spares a second copy of the mesh.
    if (error.empty() && exported != nullptr)
        *exported = std::move(moved);
    return error;
}

std::string MorphClothingInPlace(const WavefrontOBJ& sourceTemplate, WavefrontOBJ& targetTemplate,
                                 const WavefrontOBJ& fixOffsets, WavefrontOBJ& clothing,
                                 const std::string& outputPath, const InfluenceTable& influences,
                                 const ReportSink& reports) {
    // Checked while target and clothing are still untouched, as both are changed in place
    // afterwards and nothing here restores them.
    const std::string mismatch =
        InputMismatch(sourceTemplate, targetTemplate, fixOffsets, clothing, influences);
    if (!mismatch.empty()) {
        reports.LogLine("\t" + mismatch);
        return kCouldNotMorphClothing;
    }
    return MoveAndExport(sourceTemplate, targetTemplate, fixOffsets, clothing, outputPath,
                         influences, reports);
}
