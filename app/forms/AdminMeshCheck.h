#pragma once
// Whether a mesh that a command of the administration form read can serve it, said in words
// that name the file as the file system writes it.
#include <cstddef>
#include <string>

class WavefrontOBJ;

// "" when the mesh read from path has at least leastVertices vertices (and one at the least);
// otherwise what + " " + the path + " is missing." (no file there), " holds no vertices." or
// " has fewer vertices than the template.".
std::string MeshProblem(const std::string& what, const std::string& path, const WavefrontOBJ& mesh,
                        std::size_t leastVertices = 1);
