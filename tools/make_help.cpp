// Writes the sources of the compiled help file from the help topics:
//     make_help <help topics folder> <project folder>
// The HTML help compiler then makes Fitloom.chm from <project folder>/Fitloom.hhp.
#include <cstdio>

#include "tools/helpbook/HelpBook.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_help <help topics folder> <project folder>\n");
        return 2;
    }
    const auto topics = helpbook::ReadTopics(argv[1]);
    if (topics.empty()) {
        std::fprintf(stderr, "make_help: no .rtf topics in %s\n", argv[1]);
        return 1;
    }
    const std::string error = helpbook::WriteHelpProject(topics, "Fitloom", argv[2]);
    if (!error.empty()) {
        std::fprintf(stderr, "make_help: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
