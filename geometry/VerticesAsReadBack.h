#pragma once
// The vertex list that WavefrontOBJ::Load reads back from the file WavefrontOBJ::Export writes
// of a mesh, made without the file: a stage that writes a mesh and reads it back may take its
// positions from here. The trip through the file changes a position only by the writer's number
// text (six significant digits) and the reader's parse of it, so each coordinate goes through the
// same two functions. The vertex lines are all the file's "v" lines, in order, whatever the faces
// and groups; only a group or material name holding a line end could add another, and then
// there is no answer.
#include <optional>
#include <vector>

#include "geometry/WavefrontOBJ.h"

std::optional<std::vector<Vector>> VerticesAsReadBack(const WavefrontOBJ& mesh);

// Turns mesh into the mesh that a reload gives (WavefrontOBJ::Clear, then Load) of the file
// mesh.Export writes, and answers true; its filters and groupVertices stay, as a reload leaves
// them. The writer puts each listed group's faces after its "g" line, so the faces come back
// ordered by group and those of unlisted groups are gone; texture coordinates lose their third
// component; the lists per vertex start afresh. False, with the mesh untouched, where the file
// could say more or less than that: filters set, lists of unequal length, a group listed twice
// or named "Scaling_Square", a group or material name that is empty or holds a blank, tab or line
// end, a face without corners, or a corner index outside its list (texture and normal indices
// may be -1).
bool TakeAsReadBack(WavefrontOBJ& mesh);
