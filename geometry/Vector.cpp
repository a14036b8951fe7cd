/*
 * Holds the larger vector operations: truncation, text output, random points, rotation and small
 * linear systems. Determinant3 carries SolveLinear3, which in turn serves ChangeBasis and each
 * step of NewtonInvert3, so its zero answer for a singular matrix reaches both. The random
 * functions share the state of std::rand, so an added or removed draw shifts the values that later
 * calls get.
 */
#include "geometry/Vector.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <ostream>

namespace {

double TruncateToInt32(double value) {
    if (std::isnan(value))
        return 0.0;
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    // The clamp must come before the cast, since converting a double outside the integer's range
    // is undefined.
    return static_cast<double>(static_cast<std::int32_t>(std::clamp(value, lowest, highest)));
}

}  // namespace

Vector Vector::Truncate() const {
    return {TruncateToInt32(x), TruncateToInt32(y), TruncateToInt32(z)};
}

std::ostream& operator<<(std::ostream& out, const Vector& v) {
    return out << '<' << v.x << ',' << v.y << ',' << v.z << '>';
}

double RandomBetween(double a, double b) {
    // Scaled by the generator's own largest value, so the result stays in [a, b] whatever the
    // C library's range; the clamp absorbs the last rounding step of a + (b - a).
    double fraction = static_cast<double>(std::rand()) / static_cast<double>(RAND_MAX);
    double value = a + fraction * (b - a);
    return std::clamp(value, std::min(a, b), std::max(a, b));
}

Vector RandomVector(double radius) {
    // The longitude is drawn before the latitude; exchanging the two draws would give other points
    // from the same sequence.
    double theta = RandomBetween(0.0, 6.2831853071794);
    double phi = RandomBetween(-1.57079632679485, 1.57079632679485);
    return radius *
           Vector(std::cos(phi) * std::cos(theta), std::sin(phi), std::cos(phi) * std::sin(theta));
}

Vector RotateAboutAxis(const Vector& p, const Vector& axis, double angle) {
    Vector parallel = Project(p, axis);
    Vector perpendicular = p - parallel;
    // n is the direction a quarter turn ahead of perpendicular: for p on the x axis and axis along
    // z it is the y axis. If p lies on the axis, perpendicular and n are zero and p comes back.
    // The axis may have any length except zero, by which Project would divide.
    Vector n = axis.Cross(perpendicular).Normalize();
    return parallel + std::cos(angle) * perpendicular +
           (std::sin(angle) * perpendicular.Length()) * n;
}

double Determinant3(const Vector& a, const Vector& b, const Vector& c) {
    return a.x * b.y * c.z + a.z * b.x * c.y + a.y * b.z * c.x -
           (a.z * b.y * c.x + a.x * b.z * c.y + a.y * b.x * c.z);
}

Vector SolveLinear3(const Vector& c0, const Vector& c1, const Vector& c2, const Vector& r) {
    double d = Determinant3(c0, c1, c2);
    // Only an exact zero counts as singular; a nearly singular matrix is still divided by its tiny
    // determinant and can give huge results.
    if (d == 0.0)
        return zeroVector;
    return {Determinant3(r, c1, c2) / d, Determinant3(c0, r, c2) / d, Determinant3(c0, c1, r) / d};
}

Vector ChangeBasis(const Vector& k, const Vector& A, const Vector& B, const Vector& C,
                   const Vector& P, const Vector& Q, const Vector& R) {
    Vector rightHandSide = (k.x * A + k.y * B) + k.z * C;
    return SolveLinear3(P, Q, R, rightHandSide);
}

Vector NewtonInvert3(const std::function<Vector(const Vector&)>& f, const Vector& start,
                     const Vector& target, int maxIterations, double step, double tolerance) {
    Vector p = start;
    int count = 0;
    Vector delta;
    do {
        Vector f0 = f(p);
        Vector columns[3];
        const Vector axes[3] = {xAxis, yAxis, zAxis};
        // Column i is the change of f along axis i, so an iteration calls f four times; step must
        // not be zero.
        for (int i = 0; i < 3; ++i) columns[i] = (f(p + step * axes[i]) - f0) / step;
        delta = SolveLinear3(columns[0], columns[1], columns[2], target - f0);
        p += delta;
        // A singular Jacobian gives a zero delta, which ends the loop for a tolerance of 0 or
        // more. The caller gets the last p either way, with no sign of whether it converged.
        ++count;
    } while (count < maxIterations && delta.Length() > tolerance);
    return p;
}

double RemapAxisValue(double v, double ox, double oy, double oz, double sx, double sy, double sz,
                      int selector) {
    struct Axis {
        double offset, scale;
    };
    const Axis axes[3] = {{ox, sx}, {oy, sy}, {oz, sz}};
    static constexpr int kSource[6] = {0, 0, 1, 1, 2, 2};
    static constexpr int kDestination[6] = {1, 2, 0, 2, 0, 1};
    if (selector < 0 || selector > 5)
        return v;
    const Axis& from = axes[kSource[selector]];
    const Axis& to = axes[kDestination[selector]];
    // With selector 0, v = 3, ox = 1, sx = 2, oy = 10 and sy = 4 this gives (3 - 1) * 4 / 2 + 10 =
    // 14. The source axis's scale must not be zero.
    return (v - from.offset) * to.scale / from.scale + to.offset;
}
