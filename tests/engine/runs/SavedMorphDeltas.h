#pragma once
// A morph as the next reader of a figure file sees it: the tree saved to path and read back,
// the morph applied to mesh, one delta per vertex of the mesh (zero where it does not move).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "figure/cr2Node.h"
#include "geometry/WavefrontOBJ.h"

inline std::vector<Vector> SavedMorphDeltas(const cr2Node& tree, const std::string& path,
                                            const WavefrontOBJ& mesh, const std::string& name) {
    EXPECT_TRUE(tree.SaveCr2File(path));
    cr2Node saved;
    std::string error;
    EXPECT_TRUE(saved.LoadCr2File(path, error)) << error;
    WavefrontOBJ base = mesh;
    base.BuildGroupVertices();
    WavefrontOBJ moved = base;
    saved.ApplyMorph(name, base, moved);
    std::vector<Vector> deltas;
    for (std::size_t v = 0; v < base.vertices.size(); ++v)
        deltas.push_back(moved.vertices[v] - base.vertices[v]);
    return deltas;
}
