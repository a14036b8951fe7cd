// Morphs stored in a figure file applied to a mesh, with either decimal separator, then a morph
// added to the tree and applied back.
#include "fuzz/FuzzSupport.h"
#include "geometry/WavefrontOBJ.h"
#include "platform/Exceptions.h"
#include "platform/NumberText.h"

namespace {

// Four body parts of three quads each, sharing seam vertices.
const WavefrontOBJ& BaseMesh() {
    // Built on the first call and shared by later runs as a constant, so callers copy it before
    // moving anything. Four parts of three quads with four vertices each give 48 vertices and 12
    // faces.
    static const WavefrontOBJ mesh = [] {
        WavefrontOBJ m;
        const char* const parts[] = {"BODY", "hip", "chest", "lThigh"};
        for (int p = 0; p < 4; ++p) {
            for (int q = 0; q < 3; ++q) {
                // Index of the quad's first vertex, taken before its four are added: the second
                // quad starts at 4.
                const int base = static_cast<int>(m.vertices.size());
                for (int c = 0; c < 4; ++c)
                    m.vertices.push_back(Vector(p + q * 0.1, c & 1, c >> 1));
                // Corners 0, 1, 3, 2 go round the square; in counting order the outline would
                // cross itself.
                m.faces.push_back({facePoint{base, -1, -1}, facePoint{base + 1, -1, -1},
                                   facePoint{base + 3, -1, -1}, facePoint{base + 2, -1, -1}});
                m.faceGroups.push_back(parts[p]);
                m.faceMaterials.push_back("");
            }
        }
        m.RebuildGroupList();
        m.BuildGroupVertices();
        return m;
    }();
    return mesh;
}

void ApplyEveryMorph(const cr2Node& root) {
    int tried = 0;
    for (const std::string& name : root.GetMorphNames()) {
        // The ninth name ends the loop, so an input naming many morphs costs at most eight
        // applications per separator.
        if (++tried > 8)
            break;
        // A fresh copy for each name, so one morph's movement, even one cut short by an exception,
        // never carries into the next.
        WavefrontOBJ moved = BaseMesh();
        std::vector<std::string> partsWithoutGroup;
        try {
            root.ApplyMorph(name, BaseMesh(), moved, &partsWithoutGroup);
        } catch (const platform::EConvertError&) {
            // A delta that does not read is the documented outcome.
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    cr2Node root = fuzzsupport::TreeOfText(fuzzsupport::Text(data, size));
    for (const char* decimal : {".", ","}) {
        // Lives for one pass of the loop. The second argument is the other character, so the two
        // never coincide.
        platform::ScopedNumberLocale locale(
            platform::NumberLocaleFromSeparators(decimal, *decimal == '.' ? "," : "."));
        ApplyEveryMorph(root);
    }
    WavefrontOBJ morph = BaseMesh();
    // Offsets cycle through 0 to 0.04: vertex 7 rises by 0.02, while every fifth vertex, from 0
    // on, stays unmoved.
    for (std::size_t i = 0; i < morph.vertices.size(); ++i)
        morph.vertices[i].y += 0.01 * static_cast<double>(i % 5);
    // The input's length picks two options: 9 bytes both links and converts, 6 only converts, 7
    // only links, 8 does neither.
    const std::string added = root.AddMorph(BaseMesh(), morph, "Fuzz", root.figureNum,
                                            {.addBodyDial = true,
                                             .linkToParameter = size % 2 == 1,
                                             .linkActor = "hip:1",
                                             .linkParameterName = "xrot",
                                             .linkFactor = "0.5",
                                             .linkToBody = true,
                                             .convertUnits = size % 3 == 0,
                                             .computeDifferences = true});
    if (added.empty()) {
        // Only an empty result from AddMorph leads here; parents are linked again now that the
        // tree may have new nodes.
        root.LinkParents();
        WavefrontOBJ moved = BaseMesh();
        try {
            root.ApplyMorph("Fuzz", BaseMesh(), moved);
        } catch (const platform::EConvertError&) {
        }
    }
    return 0;
}
