// Writes the figure kit into a data folder and a Poser runtime folder for the demo:
//     make_demo <data folder> <runtime folder>
// The data folder's runtime_list.txt names the runtime folder by its absolute path, so the
// program finds it whatever folder it is started from.
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/Path.h"
#include "tools/figurekit/FigureKit.h"
#include "tools/figurekit/ShellAlphabet.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_demo <data folder> <runtime folder>\n");
        return 2;
    }
    auto absolute = [](const char* path) {
        return platform::FromNativePath(
            std::filesystem::absolute(path).lexically_normal().string());
    };
    figurekit::KitOptions options;
    options.dataFolder = absolute(argv[1]);
    options.runtimeFolder = absolute(argv[2]);
    while (options.runtimeFolder.size() > 1 && options.runtimeFolder.back() == '\\')
        options.runtimeFolder.pop_back();
    while (options.dataFolder.size() > 1 && options.dataFolder.back() == '\\')
        options.dataFolder.pop_back();

    figurekit::UseShellScrambleAlphabet();
    const figurekit::KitResult result = figurekit::WriteFigureKit(options);
    if (!result.error.empty()) {
        std::fprintf(stderr, "make_demo: %s\n", result.error.c_str());
        return 1;
    }
    std::printf("make_demo: %zu files written for %s and %s\n", result.written.size(), argv[1],
                argv[2]);
    return 0;
}
