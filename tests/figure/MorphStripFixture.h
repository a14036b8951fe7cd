#pragma once
// A strip of three quads whose groups are body parts of a tiny figure file: hip uses vertices
// 0-3, chest 2-5 (2 and 3 on the hip seam), abdomen 4-7 (4 and 5 on the chest seam).
#include <sstream>
#include <string>

#include "figure/cr2Node.h"
#include "geometry/WavefrontOBJ.h"
#include "tests/figure/FigureTestFolder.h"

namespace morphstrip {

inline WavefrontOBJ Strip() {
    std::istringstream text(
        "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 1 1 0\nv 0 2 0\nv 1 2 0\nv 0 3 0\nv 1 3 0\n"
        "g hip\nf 1 2 4 3\ng chest\nf 3 4 6 5\ng abdomen\nf 5 6 8 7\n");
    WavefrontOBJ mesh;
    mesh.Read(text);
    mesh.BuildGroupVertices();
    return mesh;
}

// Each actor twice, as figure files have them: declared first, then with its channels.
inline std::string FigureText(int figureNumber) {
    const std::string n = std::to_string(figureNumber);
    std::string text = "{\nversion\n{\nnumber 4.01\n}\n";
    for (const char* part : {"BODY", "hip", "chest", "abdomen"})
        text += std::string("actor ") + part + ":" + n + "\n{\n}\n";
    text += "figureResFile :Runtime:Geometries:strip.obj\n";
    for (const char* part : {"BODY", "hip", "chest", "abdomen"}) {
        text += std::string("actor ") + part + ":" + n + "\n{\nname " + part +
                "\nchannels\n{\nxOffsetA 0\n}\n}\n";
    }
    text += "figure\n{\nname Strip\n}\n}\n";
    return text;
}

inline bool LoadFigure(FigureTestFolder& folder, const std::string& text, cr2Node& root) {
    std::string error;
    return root.LoadCr2File(folder.Write("strip.cr2", text), error);
}

}  // namespace morphstrip
