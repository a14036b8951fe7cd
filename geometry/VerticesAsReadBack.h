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
