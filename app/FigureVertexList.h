#pragma once
// The figure support data's vertex lists, named and placed as the shell names them: in the data
// folder's figures folder, with the shell's scramble alphabet.
#include <string>

#include "geometry/VertexList.h"

class TMainForm;

// MakeVertexListName (geometry/VertexListName.h) with the shell's scrambleAlphabet.
std::string MakeVertexListName(const std::string& figureName, int quality);

// What a vertex-list read takes from the main window: "Include head, hands, feet" and the
// quality. Without a main window (tests, tools) the box counts as ticked and no quality is chosen.
VertexListOptions VertexListOptionsOf(const TMainForm* form);

// Reads dataFolder\figures\<relativeObjName>.obj and writes its vertices as the vertex list of
// figureName at the quality index: dataFolder\figures\ + MakeVertexListName(figureName, quality).
// A mesh that cannot be read is written as a list of 0 vertices. False when the file could not
// be written.
bool BuildFigureVertexList(const std::string& relativeObjName, const std::string& figureName,
                           int quality);
// The same at the main window's current quality.
bool BuildFigureVertexList(const std::string& relativeObjName, const std::string& figureName);
