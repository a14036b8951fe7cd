// Writes the figure kit and runs the pipelines on its shirt without a screen, for comparing
// outputs across versions and measuring a whole run from outside (for instance /usr/bin/time):
//     kit_run make <folder> [shirt density]   the kit in <folder>/data and <folder>/runtime
//     kit_run convert <folder> [quality]      Convert Clothing, Figure A to Figure B, High by
//     default kit_run addmorphs <folder> [quality]    Add Morphs with every morph, fix and JCM
// Each run has Transfer morphs and Weld on and prints the status line it ended with.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Path.h"
#include "tools/figurekit/FigureKit.h"
#include "tools/figurekit/KitRun.h"
#include "tools/figurekit/ShellAlphabet.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: kit_run make|convert|addmorphs <folder> [density|quality]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4)
        return Usage();
    const std::string command = argv[1];
    const int number = argc == 4 ? std::atoi(argv[3]) : -1;
    const std::string folder =
        platform::FromNativePath(std::filesystem::absolute(argv[2]).lexically_normal().string());
    const std::string data = folder + "\\data", runtime = folder + "\\runtime";
    figurekit::UseShellScrambleAlphabet();
    if (command == "make") {
        figurekit::KitOptions options{data, runtime};
        options.shirtDensity = number > 0 ? number : 1;
        const figurekit::KitResult kit = figurekit::WriteFigureKit(options);
        if (!kit.error.empty()) {
            std::fprintf(stderr, "kit_run: %s\n", kit.error.c_str());
            return 1;
        }
        std::printf("kit_run: %zu files written\n", kit.written.size());
        return 0;
    }
    if (command != "convert" && command != "addmorphs")
        return Usage();
    figurekit::KitRunChoices choices;
    if (number >= 0)
        choices.quality = number;
    figurekit::KitShell shell(data, runtime, choices);
    const std::string status = command == "convert" ? shell.Convert() : shell.AddMorphs();
    std::printf("%s\n", status.c_str());
    return status.rfind("Done", 0) == 0 ? 0 : 1;
}
