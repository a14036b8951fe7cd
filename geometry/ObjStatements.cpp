#include "geometry/ObjStatements.h"

#include "geometry/LineEnds.h"

std::size_t CompleteObjStatements(const char* text, std::size_t size) {
    std::size_t i = size;
    while (i > 0) {
        if (!IsLineEnd(text[i - 1])) {
            --i;
            continue;
        }
        // The run of line ends that i closes; a backslash before it carries the statement on,
        // so it is not complete yet.
        std::size_t runStart = i - 1;
        while (runStart > 0 && IsLineEnd(text[runStart - 1])) --runStart;
        if (runStart == 0 || text[runStart - 1] != '\\')
            return i;
        i = runStart - 1;
    }
    return 0;
}
