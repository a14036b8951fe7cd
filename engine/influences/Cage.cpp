/*
 * Carries mesh vertices from one set of boxes to another: the trilinear map is inverted
 * numerically in a source box, then evaluated forward in the target box of the same index. The
 * inversion may stop short of a solution, so its result is mapped back and compared with the
 * vertex before it is used.
 */
#include "engine/influences/Cage.h"

#include <algorithm>

namespace {

constexpr int kNewtonIterations = 20;
constexpr double kNewtonStep = 1e-7;
constexpr double kNewtonTolerance = 1e-7;
constexpr int kProgressStep = 100;

}  // namespace

Vector CagePoint(const Cage& cage, double a, double b, double c) {
    // Each blend starts from the end where its parameter is 0. For (1, 0, 1), e32 is cage[2], f1
    // is e32, and the result is cage[2].
    const Vector e01 = cage[0] + (cage[1] - cage[0]) * a;
    const Vector e32 = cage[3] + (cage[2] - cage[3]) * a;
    const Vector e45 = cage[4] + (cage[5] - cage[4]) * a;
    const Vector e76 = cage[7] + (cage[6] - cage[7]) * a;
    const Vector f1 = e32 + (e01 - e32) * b;
    const Vector f2 = e76 + (e45 - e76) * b;
    return f2 + (f1 - f2) * c;
}

bool IsInsideCageBounds(const Cage& cage, double x, double y, double z) {
    Vector low{99999.0, 99999.0, 99999.0};
    Vector high{-99999.0, -99999.0, -99999.0};
    for (const Vector& corner : cage) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y), std::min(low.z, corner.z)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y), std::max(high.z, corner.z)};
    }
    return x >= low.x && x <= high.x && y >= low.y && y <= high.y && z >= low.z && z <= high.z;
}

void CageMorph(std::vector<Vector>& vertices, const std::vector<Cage>& sourceCages,
               const std::vector<Cage>& targetCages, const ReportSink& reports) {
    const std::size_t cages = std::min(sourceCages.size(), targetCages.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        if (i % kProgressStep == 0)
            reports.SetProgress(static_cast<double>(i) / static_cast<double>(vertices.size()));
        const Vector vertex = vertices[i];
        Vector moved = zeroVector;
        for (std::size_t j = 0; j < cages; ++j) {
            const Cage& source = sourceCages[j];
            const auto inSource = [&source](const Vector& p) {
                return CagePoint(source, p.x, p.y, p.z);
            };
            const Vector p = NewtonInvert3(inSource, zeroVector, vertex, kNewtonIterations,
                                           kNewtonStep, kNewtonTolerance);
            // The parameters are not held to 0..1, so a box can also claim a vertex outside it;
            // that makes the order of the cages matter.
            if ((inSource(p) - vertex).Length() < kNewtonTolerance) {
                moved = CagePoint(targetCages[j], p.x, p.y, p.z);
                break;
            }
        }
        vertices[i] = moved;
    }
}
