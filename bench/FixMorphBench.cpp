// Fix morphs at High quality: reading a .dif file with our text cursor beside stream extraction
// in the classic locale, and composing a figure morph from its recipe beside the literal
// algorithm (a whole copy of the template mesh per recipe entry). Both pairs must agree; the
// setup checks it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "bench/Ratio.h"
#include "engine/files/StreamNumberText.h"
#include "engine/fixmorphs/FixMorphDelta.h"
#include "engine/fixmorphs/FixMorphFile.h"

namespace {

constexpr int kTemplateVertices = 60000;  // about a High template
constexpr int kRecipeEntries = 6;

// Every vertex that moves, as the administration form writes them.
const std::string& DifText() {
    static const std::string text = [] {
        std::string t;
        for (int i = 0; i < kTemplateVertices; ++i) {
            const double a = i * 0.001;
            t += std::to_string(i) + " " + StreamNumberText(0.002 * std::sin(a)) + " " +
                 StreamNumberText(0.0015 * std::cos(a * 1.3)) + " " +
                 StreamNumberText(-0.001 * std::sin(a * 0.7)) + "\r\n";
        }
        return t;
    }();
    return text;
}

std::vector<FixMorphRecord> ReadByStream(const std::string& text) {
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    std::vector<FixMorphRecord> records;
    FixMorphRecord r;
    while (in >> r.index >> r.delta.x >> r.delta.y >> r.delta.z) records.push_back(r);
    return records;
}

void BM_DifReadStream(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ReadByStream(DifText()));
}
BENCHMARK(BM_DifReadStream)->Unit(benchmark::kMillisecond);

void BM_DifReadOurs(benchmark::State& state) {
    if (ParseFixMorphRecords(DifText()).size() != ReadByStream(DifText()).size())
        state.SkipWithError("the readers disagree");
    for (auto _ : state) benchmark::DoNotOptimize(ParseFixMorphRecords(DifText()));
}
BENCHMARK(BM_DifReadOurs)->Unit(benchmark::kMillisecond);

// A template with faces, as a real one has: the literal algorithm copies all of it.
const WavefrontOBJ& Template() {
    static const WavefrontOBJ mesh = [] {
        WavefrontOBJ m;
        for (int i = 0; i < kTemplateVertices; ++i)
            m.vertices.push_back({std::sin(i * 0.01), i * 1e-5, std::cos(i * 0.01)});
        for (int i = 0; i + 2 < kTemplateVertices; i += 2) {
            m.faces.push_back({{i, -1, -1}, {i + 1, -1, -1}, {i + 2, -1, -1}});
            m.faceGroups.push_back("body");
            m.faceMaterials.push_back("skin");
        }
        m.groups = {"body"};
        return m;
    }();
    return mesh;
}

const std::vector<MorphRecipeEntry>& Recipe() {
    static const std::vector<MorphRecipeEntry> recipe = [] {
        std::vector<MorphRecipeEntry> r;
        for (int k = 0; k < kRecipeEntries; ++k) r.push_back({"fix", 0.5 + k * 0.25});
        return r;
    }();
    return recipe;
}

FixMorphLoader ParsedLoader() {
    static const std::vector<FixMorphRecord> records = ParseFixMorphRecords(DifText());
    return [](const std::string&) { return records; };
}

// ApplyFixMorphFile on the whole mesh per entry, then the difference of the two meshes.
WavefrontOBJ ComposeLiterally(const WavefrontOBJ& base, const std::vector<MorphRecipeEntry>& recipe,
                              const FixMorphLoader& load) {
    WavefrontOBJ result;
    result.vertices.assign(base.vertices.size(), zeroVector);
    for (const MorphRecipeEntry& entry : recipe) {
        if (!(entry.weight > 0))
            continue;
        const WavefrontOBJ moved = ApplyFixMorphFile(base, entry.fixMorphName, 0, load);
        for (std::size_t i = 0; i < base.vertices.size(); ++i)
            result.vertices[i] += (moved.vertices[i] - base.vertices[i]) * entry.weight;
    }
    return result;
}

void BM_ComposeLiteral(benchmark::State& state) {
    const FixMorphLoader load = ParsedLoader();
    for (auto _ : state) benchmark::DoNotOptimize(ComposeLiterally(Template(), Recipe(), load));
}
BENCHMARK(BM_ComposeLiteral)->Unit(benchmark::kMillisecond);

void BM_ComposeOurs(benchmark::State& state) {
    const FixMorphLoader load = ParsedLoader();
    if (ComposeMorphFromRecipe(Template(), Recipe(), load).vertices !=
        ComposeLiterally(Template(), Recipe(), load).vertices)
        state.SkipWithError("the compositions disagree");
    for (auto _ : state)
        benchmark::DoNotOptimize(ComposeMorphFromRecipe(Template(), Recipe(), load));
}
BENCHMARK(BM_ComposeOurs)->Unit(benchmark::kMillisecond);

const bool registered = RegisterRatio("dif_read", "BM_DifReadStream", "BM_DifReadOurs") &&
                        RegisterRatio("recipe_compose", "BM_ComposeLiteral", "BM_ComposeOurs");

}  // namespace
