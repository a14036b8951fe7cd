/*
 * Builds a one-line error text by plain joining; a face line of exactly 200 characters is shown
 * whole, one of 201 is cut to 200 plus three dots.
 */
#include "engine/runs/BadFaceMessage.h"

#include "platform/Path.h"

std::string BadFaceMessage(const std::string& objPath, const ObjFileLine& line) {
    const std::string shown = line.text.size() > kShownFaceLineLength
                                  ? line.text.substr(0, kShownFaceLineLength) + "..."
                                  : line.text;
    return "Clothing OBJ file " + platform::ShownPath(objPath) + ", line " +
           std::to_string(line.number) +
           ": a face names a vertex, texture coordinate or normal the file does not have: " + shown;
}
