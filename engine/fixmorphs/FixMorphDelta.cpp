#include "engine/fixmorphs/FixMorphDelta.h"

#include <algorithm>

#include "engine/files/DataFileName.h"
#include "geometry/IndexInList.h"
#include "platform/NumberText.h"
#include "platform/WholeFile.h"

namespace {

// The fix morph that the poke-through amount is added to.
constexpr const char* kWholeBody = "Whole Body";

WavefrontOBJ ZeroDeltas(std::size_t count) {
    WavefrontOBJ deltas;
    deltas.vertices.assign(count, zeroVector);
    return deltas;
}

}  // namespace

WavefrontOBJ ComposeMorphFromRecipe(const WavefrontOBJ& base,
                                    const std::vector<MorphRecipeEntry>& recipe,
                                    const FixMorphLoader& load) {
    WavefrontOBJ result = ZeroDeltas(base.vertices.size());
    for (const MorphRecipeEntry& entry : recipe) {
        if (!(entry.weight > 0.0))
            continue;
        // The fix morph applied to a copy of the base positions, then taken off them again, so
        // the sum is what applying and subtracting whole meshes gives.
        std::vector<Vector> moved = base.vertices;
        AddFixMorphRecords(moved, load(entry.fixMorphName), 0);
        for (std::size_t i = 0; i < moved.size(); ++i)
            result.vertices[i] += (moved[i] - base.vertices[i]) * entry.weight;
    }
    return result;
}

WavefrontOBJ ComposeMorphFromFixMorphs(const WavefrontOBJ& base, const std::string& figureFolder,
                                       const std::string& morphName, int qualityIndex,
                                       const ReportSink& reports) {
    if (!IsPlainNamePart(morphName)) {
        reports.LogLine("\tSkipped the morph recipe \"" + morphName + "\": its name holds a path.");
        return ZeroDeltas(base.vertices.size());
    }
    const auto text = platform::LoadWholeFile(MorphRecipePath(figureFolder, morphName));
    if (!text)
        return ZeroDeltas(base.vertices.size());
    return ComposeMorphFromRecipe(base, ParseMorphRecipe(*text),
                                  FixMorphFileLoader(qualityIndex, reports));
}

double PokeThroughAmount(bool pokeThrough, const std::string& pokeAmountText) {
    if (!pokeThrough)
        return 0.0;
    return platform::StrToFloat(pokeAmountText) / 10.0;
}

WavefrontOBJ BuildFixMorphDelta(const std::vector<FixMorph>& fixMorphs, double poke, int n,
                                const FixMorphLoader& load,
                                const std::function<void(double)>& progress) {
    WavefrontOBJ total = ZeroDeltas(static_cast<std::size_t>(std::max(n, 0)));
    // One fix morph's running sum per vertex. Each record adds the running sum, not its own
    // delta, so a file that names an index twice counts its first delta twice; files written
    // by the administration form name every index once.
    std::vector<Vector> own(total.vertices.size(), zeroVector);
    std::vector<std::size_t> touched;
    const std::size_t count = fixMorphs.size();
    for (std::size_t k = 0; k < count; ++k) {
        if (progress)
            progress(static_cast<double>(k) / static_cast<double>(count));
        for (std::size_t i : touched) own[i] = zeroVector;
        touched.clear();

        const FixMorph& fixMorph = fixMorphs[k];
        double weight = fixMorph.weight;
        if (fixMorph.name == kWholeBody)
            weight += poke;
        if (!(weight > 0.0))
            continue;
        for (const FixMorphRecord& record : load(fixMorph.name)) {
            if (!InList(record.index, own.size()))
                continue;
            const auto i = static_cast<std::size_t>(record.index);
            own[i] += record.delta * weight;
            total.vertices[i] += own[i];
            touched.push_back(i);
        }
    }
    return total;
}
