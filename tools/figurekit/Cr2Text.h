#pragma once
// Writes figure-file text in the layout the figure-file writer uses: the file's outer braces at
// the left margin with the top-level lines unindented, and every deeper block one tab in.
#include <string>
#include <string_view>
#include <vector>

#include "geometry/Vector.h"

namespace figurekit {

class Cr2Text {
  public:
    Cr2Text();  // opens the file's outer block

    void Line(std::string_view text);
    void Open();   // the block of the last line
    void Close();  // the innermost open block
    // The file's text with its outer block closed.
    std::string Finish();

  private:
    std::string text_;
    int tabs_ = 0;
};

// One morph target of an actor: positions in the actor's vertex list and their deltas.
struct MorphTarget {
    std::string name;
    std::vector<std::pair<int, Vector>> deltas;  // ascending positions
    int vertexCount = 0;                         // of the actor's vertex list
};

// What the kit writes into its figure files.
struct Cr2Actor {
    std::string name;    // body part, or "BODY"
    std::string parent;  // actor name without figure number, "UNIVERSE" for BODY
    Vector origin, endPoint;
    std::vector<MorphTarget> morphs;  // targetGeom blocks in its channels
    std::vector<std::string> dials;   // valueParm dials (on BODY)
};

struct Cr2Material {
    std::string name;
    double r, g, b;
};

struct Cr2Figure {
    std::string figureName;
    std::string geometryPath;      // as the figureResFile line names it
    std::vector<Cr2Actor> actors;  // BODY first, then parents before children
    std::vector<Cr2Material> materials;
};

// The whole file; every actor has figure number 1.
std::string FigureFileText(const Cr2Figure& figure);

}  // namespace figurekit
