#pragma once
// The OBJ reader behind WavefrontOBJ::Read. The stream is taken in blocks of blockSize bytes
// (a line longer than a block is gathered whole); tests pass small blocks to reach the block
// boundaries.
#include <cstddef>
#include <iosfwd>

class WavefrontOBJ;

inline constexpr std::size_t kObjReadBlockSize = std::size_t{1} << 20;

// Replaces the mesh's contents (all but its filters and groupVertices) with what in holds.
// False, with the mesh left empty, when memory ran out while reading.
bool ReadObjStream(std::istream& in, WavefrontOBJ& mesh, bool verbose, std::size_t blockSize);
