#pragma once
// The figure kit: writes a complete, self-consistent data folder and Poser runtime folder for
// three synthetic figures, for tests (small kits in temporary folders), benchmarks and the demo.
// Everything is generated; the same options give the same files byte for byte.
//
// The data folder gets: figure_list.txt, settings.ini, runtime_list.txt, the folders fix and
// influences, and under figures the vertex lists of every figure, a folder per figure (eight
// target templates, the first four with the skirt groups' actors, groups.txt, skirt_bones.obj,
// morph_list.txt, jcm.txt, figure-pair fix weights, morphs with targets and recipes) and
// "fix morphs" (default_fix.txt and .dif files).
// The runtime folder gets a shirt and a skirt made for Figure A under Runtime\libraries\character
// and Runtime\geometries, in folders named "Fitloom Kit".
#include <cstdint>
#include <string>
#include <vector>

namespace figurekit {

struct KitOptions {
    std::string dataFolder;     // Windows form; created when missing
    std::string runtimeFolder;  // Windows form, as runtime_list.txt names it; created when missing
    bool lowOnly = false;       // only the Low quality: small and fast, for unit tests
    std::uint64_t seed = 1;     // varies the templates' fine surface noise
    int shirtDensity = 1;       // each quad of the shirt split into n x n (Densify.h)
};

struct KitResult {
    std::string error;                 // "" on success
    std::vector<std::string> written;  // every file written, in order
};

// Vertex lists are named with the global scrambleAlphabet, which must be set
// (UseShellScrambleAlphabet in ShellAlphabet.h does it outside the program).
KitResult WriteFigureKit(const KitOptions& options);

// The seed of a figure's template noise: the figures of one kit differ.
std::uint64_t TemplateSeed(std::uint64_t kitSeed, std::size_t figureIndex);

inline constexpr const char* kKitLibraryFolder = "Fitloom Kit";
// The quality suffixes of .dif files and morph targets, by quality index.
const char* DifSuffix(int quality);
const char* MorphTargetSuffix(int quality);

}  // namespace figurekit
