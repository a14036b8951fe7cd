/*
 * Generates the kit's data and runtime folders from the figure specifications. WriteFigureKit runs
 * a KitWriter once: it makes the data folders, writes each figure's templates, morphs and text
 * files, then the fix morphs shared by the figures, the lists at the top of the data folder, and
 * last the two garments. Skeletons and templates are rebuilt from the same specification and seed
 * wherever they are needed, so separately written files agree on vertex order and positions. All
 * output goes through one KitOutput, whose error and list of written files become the result.
 */
#include "tools/figurekit/FigureKit.h"
#include "app/FigureVertexList.h"

#include "app/Globals.h"
#include "geometry/VertexListName.h"
#include "tools/figurekit/BodyTemplate.h"
#include "tools/figurekit/Cr2Text.h"
#include "tools/figurekit/Densify.h"
#include "tools/figurekit/FixMorphs.h"
#include "tools/figurekit/Garments.h"
#include "tools/figurekit/GroupsFile.h"
#include "tools/figurekit/KitText.h"
#include "tools/figurekit/Png.h"
#include "tools/figurekit/ShellAlphabet.h"

namespace figurekit {

void UseShellScrambleAlphabet() {
    scrambleAlphabet = std::string(kShellScrambleAlphabet);
}

// Multiplying by the number of kit figures keeps the seeds of different kits apart: kit seed 1
// gives 3, 4 and 5, kit seed 2 gives 6, 7 and 8.
std::uint64_t TemplateSeed(std::uint64_t kitSeed, std::size_t figureIndex) {
    return kitSeed * 3 + figureIndex;
}

// The quality indexes the array unchecked, so it must be 0, 1 or 2.
const char* DifSuffix(int quality) {
    static const char* const suffixes[3] = {"_low", "_medium", "_high"};
    return suffixes[quality];
}

const char* MorphTargetSuffix(int quality) {
    static const char* const suffixes[3] = {"_l.obj", "_m.obj", "_h.obj"};
    return suffixes[quality];
}

namespace {

constexpr int kTargetTemplateCount = 8;

// The double quotes are part of the returned text, around a path whose folder name contains a
// space: Shirt.obj gives ":Runtime:geometries:Fitloom Kit:Shirt.obj" with its quotes.
std::string ColonPath(const std::string& fileName) {
    return "\":Runtime:geometries:" + std::string(kKitLibraryFolder) + ":" + fileName + "\"";
}

// Works on a copy with the faces untouched, so a morph target keeps the template's vertex order.
// There must not be more deltas than vertices.
WavefrontOBJ Displaced(const WavefrontOBJ& mesh, const std::vector<Vector>& deltas) {
    WavefrontOBJ result = mesh;
    for (std::size_t i = 0; i < deltas.size(); ++i) result.vertices[i] += deltas[i];
    return result;
}

// Where a skirt's handles stand: the band at the waist, the four panels a little below the
// panels' top, in front, behind and to the sides.
struct SkirtHandle {
    const char* group;
    Vector center;
};

std::vector<SkirtHandle> SkirtHandles(const Skeleton& s) {
    // With the panels' top at 0.01 above the crotch, the panel handles end up 0.04 below it. Their
    // reach is the hip's radius plus 0.02.
    const double y = SkirtPanelTop(s) - 0.05;
    const double reach = s.parts[kHip].rv0 + 0.02;
    return {{"skirt", {0, s.waistY - 0.01, reach}},
            {"skirtFront", {0, y, reach}},
            {"skirtBack", {0, y, -reach}},
            {"skirtLeft", {reach, y, 0}},
            {"skirtRight", {-reach, y, 0}}};
}

// A skirt regrouped in skirt mode moves with the skirt groups: the band under the hip, the
// panels under the band, reaching down to the knees.
void AddSkirtActors(Cr2Figure& cr2, const Skeleton& s) {
    const Vector waist{0, s.waistY, 0}, panelTop{0, SkirtPanelTop(s), 0};
    const double knee = s.parts[kLThigh].end.y;
    // The band is the first handle, so its actor is added before the four panels that name it as
    // parent; Cr2Figure wants parents before children.
    for (const SkirtHandle& handle : SkirtHandles(s)) {
        // Compares the text through std::string; comparing the char pointers would not compare the
        // names.
        const bool band = std::string(handle.group) == "skirt";
        const Vector end = band ? panelTop : Vector{handle.center.x, knee, handle.center.z};
        cr2.actors.push_back(
            {handle.group, band ? "hip" : "skirt", band ? waist : panelTop, end, {}, {}});
    }
}

// The target template: an actor per body part under BODY, the figure's name and skin. The
// variants for skirts (figure1 to figure4, "Skirt" checked) also have the skirt groups' actors.
std::string TargetTemplateText(const FigureSpec& figure, const Skeleton& s, bool skirt) {
    Cr2Figure cr2;
    cr2.figureName = figure.name;
    cr2.geometryPath = ColonPath(figure.folder + ".obj");
    cr2.actors.push_back({"BODY", "UNIVERSE", zeroVector, {0, 0.5, 0}, {}, {}});
    for (int part = 0; part < kPartCount; ++part)
        cr2.actors.push_back({PartName(part),
                              ParentPart(part) < 0 ? "BODY" : PartName(ParentPart(part)),
                              s.parts[part].start,
                              s.parts[part].end,
                              {},
                              {}});
    // Added after the body parts because the band hangs from the hip, which must already be in the
    // list.
    if (skirt)
        AddSkirtActors(cr2, s);
    cr2.materials = {{"Skin", 0.9, 0.75, 0.65}, {"Preview", 0.8, 0.8, 0.8}};
    return FigureFileText(cr2);
}

// Small boxes, one per skirt group, around the skirt panels: appended to converted skirts.
WavefrontOBJ SkirtBones(const Skeleton& s) {
    WavefrontOBJ mesh;
    const double h = 0.004;
    // Corner numbers are bit sums: 4 is the +x side, 2 is +y, 1 is +z, so corner 5 lies at (h, -h,
    // h). Each quad turns counter-clockwise seen from outside; reordering its corners can flip the
    // face.
    const int quads[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                             {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    for (const SkirtHandle& bone : SkirtHandles(s)) {
        // Each box numbers its corners from the vertices already there: the first starts at 0, the
        // second at 8, and the five boxes together make 40 vertices and 30 quads.
        const int first = static_cast<int>(mesh.vertices.size());
        for (int corner = 0; corner < 8; ++corner)
            mesh.vertices.push_back(bone.center + Vector{corner & 4 ? h : -h, corner & 2 ? h : -h,
                                                         corner & 1 ? h : -h});
        for (const auto& q : quads) {
            std::vector<facePoint> face;
            for (int k : q) face.push_back({first + k, -1, -1});
            mesh.faces.push_back(face);
            mesh.faceGroups.push_back(bone.group);
            mesh.faceMaterials.push_back("SkirtBone");
        }
        mesh.groups.push_back(bone.group);
    }
    mesh.scalingFlags.assign(mesh.vertices.size(), false);
    return mesh;
}

// Five lines per figure, in the order of KitFigures(). The second is empty but still counts as a
// line, and the third joins three fields with "^".
std::string CatalogueText() {
    std::vector<std::string> lines;
    for (const FigureSpec& f : KitFigures())
        lines.insert(lines.end(),
                     {f.name, "", f.folder + "^" + f.intermediateName + "^" + f.fixPrefix, "1 1 1",
                      "0 0 0"});
    return Lines(lines);
}

// The defaults of the settings dialog.
std::string SettingsText() {
    // The values carry no keys, so their order is what tells them apart.
    return Lines({"<Blank>", "<Blank>", "0", "0", "0", "1", "0", "0", "1", "0"});
}

// Keeps a reference to the options, which must therefore outlive the writer; WriteFigureKit uses
// it up within one expression.
class KitWriter {
  public:
    explicit KitWriter(const KitOptions& options) : o_(options) {
        for (int q = 0; q < (options.lowOnly ? 1 : 3); ++q) qualities_.push_back(q);
    }

    KitResult Write() {
        // Checked before the first folder is made, so a missing alphabet leaves the disk
        // untouched. Later errors are only read from out_ at the end, not between steps.
        if (scrambleAlphabet.empty())
            return {"The vertex-list alphabet (scrambleAlphabet) is not set.", {}};
        DataFolders();
        for (std::size_t f = 0; f < KitFigures().size(); ++f) Figure(KitFigures()[f], f);
        FixMorphFiles();
        out_.Text(o_.dataFolder + "\\figure_list.txt", CatalogueText());
        out_.Text(o_.dataFolder + "\\settings.ini", SettingsText());
        out_.Text(o_.dataFolder + "\\runtime_list.txt", Lines({o_.runtimeFolder}));
        RuntimeFolder();
        return {out_.Error(), out_.Written()};
    }

  private:
    std::string Figures() const { return o_.dataFolder + "\\figures"; }

    void DataFolders() {
        out_.Folder(Figures() + "\\fix morphs");
        out_.Folder(o_.dataFolder + "\\fix");
        out_.Folder(o_.dataFolder + "\\influences");
    }

    // The same figure index and quality give the same seed each time, so FixMorphFiles works on
    // the very template that Figure wrote for the first figure.
    BodyTemplate Template(const FigureSpec& figure, std::size_t index, int quality) const {
        return BuildTemplate(figure, quality, TemplateSeed(o_.seed, index));
    }

    void Figure(const FigureSpec& figure, std::size_t index) {
        const std::string folder = Figures() + "\\" + figure.folder;
        const Skeleton skeleton = MakeSkeleton(figure);
        out_.Folder(folder + "\\morphs");

        for (int q : qualities_) {
            // One template feeds the vertex list, the morph targets and the joint morphs of this
            // quality, so their vertex indices refer to the same surface.
            const BodyTemplate t = Template(figure, index, q);
            out_.VertexList(Figures() + "\\" + MakeVertexListName(figure.name, q), t.mesh);
            for (const FigureMorph& morph : FigureMorphs())
                out_.Mesh(folder + "\\morphs\\" + morph.name + MorphTargetSuffix(q),
                          Displaced(t.mesh, FigureMorphDeltas(morph, t, skeleton)));
            for (const JcmGroup& group : JcmGroups())
                out_.Text(Figures() + "\\fix morphs\\" + group.FixMorphName(figure.folder) +
                              DifSuffix(q) + ".dif",
                          DifText(JcmDeltas(group, t, skeleton)));
        }

        // The number counts 4 more when "Skirt" is unchecked.
        const std::string skirtTemplate = TargetTemplateText(figure, skeleton, true);
        const std::string plainTemplate = TargetTemplateText(figure, skeleton, false);
        // Files 1 to 4 get the skirt actors, 5 to 8 the plain body.
        for (int n = 1; n <= kTargetTemplateCount; ++n)
            out_.Text(folder + "\\figure" + std::to_string(n) + ".cr2",
                      n <= kTargetTemplateCount / 2 ? skirtTemplate : plainTemplate);
        out_.Text(folder + "\\groups.txt", GroupsFileText(skeleton));
        out_.Mesh(folder + "\\skirt_bones.obj", SkirtBones(skeleton));

        std::vector<std::string> morphNames;
        for (const FigureMorph& morph : FigureMorphs()) {
            // The same name goes into morph_list.txt, the recipe's file name and the target files
            // above, so the list matches the files on disk.
            morphNames.push_back(morph.name);
            out_.Text(folder + "\\morphs\\" + morph.name + ".txt", RecipeText(morph));
        }
        out_.Text(folder + "\\morph_list.txt", Lines(morphNames));
        out_.Text(folder + "\\jcm.txt", JcmText());

        // Default weights for clothing made for any figure and converted to this one.
        for (const FigureSpec& from : KitFigures()) {
            // The file name carries only the prefix of the source figure, so the folder has to
            // tell the target. When the target's folder equals that prefix, the file goes into the
            // source figure's folder instead. The loop also pairs a figure with itself.
            const std::string place = figure.folder == from.fixPrefix ? from.folder : figure.folder;
            out_.Text(Figures() + "\\" + place + "\\" + from.fixPrefix + "_fix.txt",
                      FigurePairWeightsText(from, figure));
        }
    }

    // One file per fix morph and quality serves every figure: computed on the first figure.
    void FixMorphFiles() {
        out_.Text(Figures() + "\\fix morphs\\default_fix.txt", Lines(FixMorphNames()));
        const FigureSpec& figure = KitFigures().front();
        const Skeleton skeleton = MakeSkeleton(figure);
        for (int q : qualities_) {
            // Index 0 must match KitFigures().front() above, as it picks the noise seed that
            // belongs to that figure.
            const BodyTemplate t = Template(figure, 0, q);
            for (const std::string& name : FixMorphNames())
                out_.Text(Figures() + "\\fix morphs\\" + name + DifSuffix(q) + ".dif",
                          DifText(FixMorphDeltas(name, t, skeleton)));
        }
    }

    void RuntimeFolder() {
        // The "Runtime" level is added here, while runtime_list.txt names the folder above it.
        const std::string runtime = o_.runtimeFolder + "\\Runtime";
        const std::string library = runtime + "\\libraries\\character\\" + kKitLibraryFolder;
        const std::string geometries = runtime + "\\geometries\\" + kKitLibraryFolder;
        out_.Folder(library);
        out_.Folder(geometries);
        const Skeleton skeleton = MakeSkeleton(KitFigures().front());
        const struct {
            Garment garment;
            // The colour of the garment's thumbnail; it does not reach the mesh or the figure
            // file.
            unsigned char r, g, b;
        } garments[] = {{Densified(MakeShirt(skeleton), o_.shirtDensity), 60, 90, 170},
                        {MakeSkirt(skeleton), 160, 50, 80}};
        // The garment's name builds both the mesh's file name and the colon path inside the .cr2,
        // so the two must change together or the figure file points at a mesh that was not
        // written.
        for (const auto& [garment, r, g, b] : garments) {
            out_.Mesh(geometries + "\\" + garment.name + ".obj", garment.mesh);
            out_.Text(library + "\\" + garment.name + ".cr2",
                      GarmentFigureText(garment, skeleton, ColonPath(garment.name + ".obj")));
            out_.Bytes(library + "\\" + garment.name + ".png",
                       EncodePng(Thumbnail(garment.mesh, r, g, b)));
        }
    }

    const KitOptions& o_;
    std::vector<int> qualities_;
    KitOutput out_;
};

}  // namespace

KitResult WriteFigureKit(const KitOptions& options) {
    return KitWriter(options).Write();
}

}  // namespace figurekit
