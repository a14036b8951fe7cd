#pragma once
// How many influences a table may hold before the clothing plainly does not sit on the figure.
//
// A garment made for a figure binds each vertex to a few template vertices near it: the kit's
// shirt and skirt average 7 to 363 per vertex (the skirt, hanging away from the legs, the most),
// under 1% of the template. A mesh that does not sit on the figure (the wrong From figure, or a
// mesh that encloses the body) binds every vertex to a large part of the whole template, which
// at High means gigabytes. The limit is an average of a sixteenth of the template per clothing
// vertex (at least 64), about ten times what the kit's garments need at every quality.
#include <cstddef>
#include <string>
#include <vector>

#include "geometry/Vector.h"

inline constexpr std::size_t kMinInfluencesPerVertex = 64;
inline constexpr std::size_t kTemplateShareDivisor = 16;

// The most influences a table of clothingCount lists against templateCount vertices may hold.
std::size_t InfluenceLimit(std::size_t templateCount, std::size_t clothingCount);

// The error for a table that would pass the limit: the clothing does not sit on the figure, and
// how far its vertices are from the template on average (each to its nearest template vertex).
std::string NotOnFigureError(const std::vector<Vector>& figureVertices,
                             const std::vector<Vector>& clothingVertices);
