// Reading and writing a large mesh: our reader beside tinyobjloader on the same file, and our
// writer beside a writer that follows the format rules literally (one pass over the faces per
// group, a flush after every line). Both writers must give the same bytes; the setup checks it.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/Ratio.h"
#include "geometry/WavefrontOBJ.h"
#include "platform/Path.h"

#ifdef FITLOOM_HAVE_TINYOBJLOADER
#include <tiny_obj_loader.h>
#endif

namespace {

// Generates a large grid mesh and times reading it from a file and writing it out, each against a
// reference. Fixture prepares everything on first use: it builds the mesh, exports it, checks the
// bytes against LiteralWriter's and loads the file again. A failed step leaves a message in
// error(), and each benchmark looks at it before its loop and skips itself if it is set. Inside
// the loops the results get only cheap checks, such as a face count.
constexpr int kGridSide = 1000;  // 1,000,000 vertices, 998,001 quads
constexpr int kGroups = 60;

// A wavy grid with a texture coordinate and a normal per vertex, cut into bands of rows that
// are the groups; each group has its material, and every other row of a band switches to a
// second one so that "usemtl" lines occur inside groups too.
WavefrontOBJ GeneratedMesh() {
    WavefrontOBJ mesh;
    const int n = kGridSide;
    // The conversion comes before the product, so the multiplication is done in std::size_t.
    mesh.vertices.reserve(std::size_t(n) * n);
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            double u = column / double(n - 1), v = row / double(n - 1);
            mesh.vertices.emplace_back(u * 1.7 - 0.85,
                                       0.05 * std::sin(u * 40.0) * std::cos(v * 31.0),
                                       v * 1.3 + 0.0001234 * column);
            mesh.textureCoords.emplace_back(u, v, 0.0);
            mesh.normals.push_back(
                Vector(-std::cos(u * 40.0), 1.0, std::sin(v * 31.0)).Normalize());
        }
    }
    for (int row = 0; row + 1 < n; ++row) {
        // Spreads the 999 quad rows over groups 0 to 59: row 16 gives 960 / 999 = 0, row 17 gives
        // 1020 / 999 = 1, and the last row, 998, gives 59.
        int group = row * kGroups / (n - 1);
        std::string groupName = "group_" + std::to_string(group);
        // The offset of 100 lies above the highest group number, so the second materials never
        // share a name with the first ones: row 17 in group 1 uses cloth_101.
        std::string material = "cloth_" + std::to_string(row % 2 == 0 ? group : group + 100);
        for (int column = 0; column + 1 < n; ++column) {
            int a = row * n + column, b = a + 1, c = a + n + 1, d = a + n;
            std::vector<facePoint> face;
            // One index serves all three lists because the loop above adds a position, a texture
            // coordinate and a normal together.
            for (int corner : {a, b, c, d}) face.push_back({corner, corner, corner});
            mesh.faces.push_back(std::move(face));
            mesh.faceGroups.push_back(groupName);
            mesh.faceMaterials.push_back(material);
        }
    }
    // Must follow the filling of faceGroups, since LiteralWriter writes only faces whose group is
    // in this list.
    mesh.RebuildGroupList();
    mesh.scalingFlags.assign(mesh.vertices.size(), false);
    return mesh;
}

// The writer as the format rules state it, line by line with a flush after each.
class LiteralWriter {
  public:
    // Keeps a reference, so the mesh must outlive the writer.
    explicit LiteralWriter(const WavefrontOBJ& mesh) : mesh_(mesh) {}

    bool Write(const std::string& nativePath) const {
        std::ofstream out(nativePath, std::ios::binary | std::ios::trunc);
        for (const Vector& v : mesh_.vertices) {
            // The stream's default format gives six significant digits, so 2/3 becomes 0.666667.
            // The byte comparison in Fixture depends on our writer rounding the same way.
            out << "v " << v.x << " " << v.y << " " << v.z << "\r\n" << std::flush;
        }
        for (const Vector& t : mesh_.textureCoords) {
            out << "vt " << t.x << " " << t.y << "\r\n" << std::flush;
        }
        for (const Vector& n : mesh_.normals) {
            out << "vn " << n.x << " " << n.y << " " << n.z << "\r\n" << std::flush;
        }
        for (const std::string& group : mesh_.groups) {
            if (group == "Scaling_Square")
                continue;
            out << "g " << group << "\r\n" << std::flush;
            // Starts empty for each group, so a group whose first face has a named material opens
            // with a "usemtl" line even if the group before ended with the same one.
            std::string lastMaterial;
            // Goes through all the faces for each group: 60 groups over 998,001 quads make about
            // 60 million name comparisons.
            for (std::size_t i = 0; i < mesh_.faces.size(); ++i) {
                if (mesh_.faceGroups[i] == group)
                    FaceLine(out, i, lastMaterial);
            }
        }
        // A stream stays failed after an error, so this one test covers the opening and all the
        // writes.
        return bool(out);
    }

  private:
    void FaceLine(std::ostream& out, std::size_t i, std::string& lastMaterial) const {
        // Face 0 gets its "usemtl" line even when its material name is empty and so equals the
        // starting value.
        if (i == 0 || mesh_.faceMaterials[i] != lastMaterial) {
            out << "usemtl " << mesh_.faceMaterials[i] << "\r\n" << std::flush;
        }
        lastMaterial = mesh_.faceMaterials[i];
        out << "f";
        long textures = long(mesh_.textureCoords.size()), normals = long(mesh_.normals.size());
        for (const facePoint& p : mesh_.faces[i]) {
            out << " " << p.vertexIndex + 1;
            // An index outside its list counts as absent. Indices are written from 1, so vertex 4
            // with normal 4 becomes 5//5 without a texture and 5/5/5 with texture 4.
            bool texture = textures > 0 && p.textureIndex >= 0 && p.textureIndex < textures;
            if (texture)
                out << "/" << p.textureIndex + 1;
            if (normals > 0 && p.normalIndex >= 0 && p.normalIndex < normals) {
                if (!texture)
                    out << "/";
                out << "/" << p.normalIndex + 1;
            }
        }
        out << "\r\n" << std::flush;
    }

    const WavefrontOBJ& mesh_;
};

std::string Bytes(const std::string& nativePath) {
    std::ifstream in(nativePath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The generated mesh, its file, and scratch paths for the writers, made once per run.
class Fixture {
  public:
    static Fixture& Get() {
        static Fixture fixture;
        return fixture;
    }
    ~Fixture() {
        // The error code form doesn't throw on a failed removal, which matters in a destructor run
        // at program exit.
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    const WavefrontOBJ& mesh() const { return mesh_; }
    const std::string& inputNative() const { return inputNative_; }
    std::string input() const { return platform::FromNativePath(inputNative_); }
    std::string ours() const { return platform::FromNativePath(folder_ + "/ours.obj"); }
    std::string literalNative() const { return folder_ + "/literal.obj"; }
    const std::string& error() const { return error_; }

  private:
    // The process id in the folder name keeps two runs at the same time out of each other's files.
    Fixture()
        : folder_((std::filesystem::temp_directory_path() /
                   ("fitloom-bench-" + std::to_string(::getpid())))
                      .string()),
          inputNative_(folder_ + "/input.obj") {
        std::filesystem::create_directories(folder_);
        mesh_ = GeneratedMesh();
        // This export serves twice: as our side of the byte comparison and as the input of the
        // reading benchmarks.
        if (!mesh_.Export(platform::FromNativePath(inputNative_))) {
            error_ = "could not write the generated mesh";
            return;
        }
        // The comparisons are fair only while both writers give the same bytes.
        if (!LiteralWriter(mesh_).Write(literalNative()) ||
            Bytes(literalNative()) != Bytes(inputNative_)) {
            error_ = "our writer and the literal writer disagree";
            return;
        }
        WavefrontOBJ reread;
        reread.Load(input());
        // Faces and groups must match exactly, but vertices only in number, since the text holds
        // fewer digits than the doubles it came from.
        if (reread.vertices.size() != mesh_.vertices.size() || reread.faces != mesh_.faces ||
            reread.groups != mesh_.groups) {
            error_ = "the generated file does not read back as the mesh";
        }
    }

    // Must stay declared before inputNative_, whose initialiser uses it; members are initialised
    // in order of declaration.
    std::string folder_;
    std::string inputNative_;
    WavefrontOBJ mesh_;
    std::string error_;
};

void BM_ObjLoad_Fitloom(benchmark::State& state) {
    Fixture& fixture = Fixture::Get();
    if (!fixture.error().empty())
        return state.SkipWithError(fixture.error().c_str());
    for (auto _ : state) {
        // A new mesh in each iteration, so allocating and freeing it are part of the measured
        // time.
        WavefrontOBJ mesh;
        mesh.Load(fixture.input());
        benchmark::DoNotOptimize(mesh.faces.data());
        if (mesh.faces.size() != fixture.mesh().faces.size())
            state.SkipWithError("short read");
    }
}

#ifdef FITLOOM_HAVE_TINYOBJLOADER
void BM_ObjLoad_TinyObjLoader(benchmark::State& state) {
    Fixture& fixture = Fixture::Get();
    if (!fixture.error().empty())
        return state.SkipWithError(fixture.error().c_str());
    for (auto _ : state) {
        tinyobj::attrib_t attrib;
        std::vector<tinyobj::shape_t> shapes;
        std::vector<tinyobj::material_t> materials;
        std::string warn, err;
        // The last argument turns triangulation off, so the quads stay quads as in our reader.
        bool ok = tinyobj::LoadObj(&attrib, &shapes, &materials, &warn, &err,
                                   fixture.inputNative().c_str(), nullptr, false);
        benchmark::DoNotOptimize(attrib.vertices.data());
        // The library keeps coordinates in one flat array, three per vertex, so a full read gives
        // 3,000,000 values.
        if (!ok || attrib.vertices.size() != 3 * fixture.mesh().vertices.size()) {
            state.SkipWithError("tinyobjloader did not read the file");
        }
    }
}
BENCHMARK(BM_ObjLoad_TinyObjLoader)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
#endif
BENCHMARK(BM_ObjLoad_Fitloom)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_ObjExport_Literal(benchmark::State& state) {
    Fixture& fixture = Fixture::Get();
    if (!fixture.error().empty())
        return state.SkipWithError(fixture.error().c_str());
    LiteralWriter writer(fixture.mesh());
    for (auto _ : state) {
        if (!writer.Write(fixture.literalNative()))
            state.SkipWithError("literal write failed");
    }
}

void BM_ObjExport_Fitloom(benchmark::State& state) {
    Fixture& fixture = Fixture::Get();
    if (!fixture.error().empty())
        return state.SkipWithError(fixture.error().c_str());
    for (auto _ : state) {
        // Overwrites its own file each time, never the input that the reading benchmarks use.
        if (!fixture.mesh().Export(fixture.ours()))
            state.SkipWithError("export failed");
    }
}
BENCHMARK(BM_ObjExport_Literal)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_ObjExport_Fitloom)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The && makes the second registration depend on the first returning true.
const bool kRatios = RegisterRatio("obj_load", "BM_ObjLoad_TinyObjLoader/iterations:3/real_time",
                                   "BM_ObjLoad_Fitloom/iterations:3/real_time") &&
                     RegisterRatio("obj_export", "BM_ObjExport_Literal/iterations:2/real_time",
                                   "BM_ObjExport_Fitloom/iterations:3/real_time");

}  // namespace
