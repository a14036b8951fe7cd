#pragma once
// The one geometric value type: positions, texture coordinates (x = u, y = v, z = 0), normals,
// deltas and centroids. A plain value of three doubles with inline arithmetic, because it sits
// in the innermost loops of morphing, welding and influence search.
#include <cmath>
#include <functional>
#include <iosfwd>

struct Vector {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    constexpr Vector() = default;
    constexpr Vector(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}

    double LengthSquared() const { return x * x + y * y + z * z; }
    double Length() const { return std::sqrt(LengthSquared()); }
    double Dot(const Vector& b) const { return x * b.x + y * b.y + z * b.z; }
    Vector Cross(const Vector& b) const {
        return {y * b.z - z * b.y, z * b.x - x * b.z, x * b.y - y * b.x};
    }
    // A new vector of length 1 in the same direction; the zero vector stays zero (no division).
    Vector Normalize() const;
    // Each component truncated toward zero to a 32-bit signed integer (saturating at its range;
    // not-a-number gives 0).
    Vector Truncate() const;

    static double LengthSquared(const Vector& v) { return v.LengthSquared(); }
    static double Length(const Vector& v) { return v.Length(); }
    static double Dot(const Vector& a, const Vector& b) { return a.Dot(b); }
    static Vector Cross(const Vector& a, const Vector& b) { return a.Cross(b); }
    static Vector Normalize(const Vector& v) { return v.Normalize(); }
    static Vector Truncate(const Vector& v) { return v.Truncate(); }

    Vector operator+(const Vector& b) const { return {x + b.x, y + b.y, z + b.z}; }
    Vector operator-(const Vector& b) const { return {x - b.x, y - b.y, z - b.z}; }
    Vector operator*(double s) const { return {x * s, y * s, z * s}; }
    Vector operator/(double s) const { return {x / s, y / s, z / s}; }
    Vector& operator+=(const Vector& b) {
        x += b.x;
        y += b.y;
        z += b.z;
        return *this;
    }
    Vector& operator-=(const Vector& b) {
        x -= b.x;
        y -= b.y;
        z -= b.z;
        return *this;
    }
    Vector& operator*=(double s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    Vector& operator/=(double s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }
    bool operator==(const Vector& b) const { return x == b.x && y == b.y && z == b.z; }
    bool operator!=(const Vector& b) const { return !(*this == b); }
};

inline Vector operator*(double s, const Vector& v) {
    return v * s;
}

// "<x,y,z>" in the stream's current number format, no blanks, no line end.
std::ostream& operator<<(std::ostream& out, const Vector& v);

inline constexpr Vector zeroVector{0.0, 0.0, 0.0};
inline constexpr Vector xAxis{1.0, 0.0, 0.0};
inline constexpr Vector yAxis{0.0, 1.0, 0.0};
inline constexpr Vector zAxis{0.0, 0.0, 1.0};

inline Vector Vector::Normalize() const {
    if (*this == zeroVector)
        return *this;
    return *this / Length();
}

// A value in [a, b] from the process's pseudo-random generator, which is never seeded, so
// every run draws the same sequence.
double RandomBetween(double a, double b);
// A point at the given radius, uniform in latitude (not over the sphere's area).
Vector RandomVector(double radius);

inline Vector Midpoint(const Vector& a, const Vector& b) {
    return (a + b) / 2.0;
}
// The projection of a onto the direction of b; b must not be zero.
inline Vector Project(const Vector& a, const Vector& b) {
    return (a.Dot(b) / b.LengthSquared()) * b;
}
inline Vector Reject(const Vector& a, const Vector& b) {
    return a - Project(a, b);
}
// Rotates p about the line through the origin along axis, counter-clockwise seen from the tip.
Vector RotateAboutAxis(const Vector& p, const Vector& axis, double angle);

// a . (b x c), expanded term by term.
double Determinant3(const Vector& a, const Vector& b, const Vector& c);
// (u, v, w) with u*c0 + v*c1 + w*c2 = r by Cramer's rule; zeroVector when the matrix is singular.
Vector SolveLinear3(const Vector& c0, const Vector& c1, const Vector& c2, const Vector& r);
// (u, v, w) with u*P + v*Q + w*R = k.x*A + k.y*B + k.z*C.
Vector ChangeBasis(const Vector& k, const Vector& A, const Vector& B, const Vector& C,
                   const Vector& P, const Vector& Q, const Vector& R);
// Newton's method with a forward-difference Jacobian: a point p with f(p) close to target.
// At least one iteration runs.
Vector NewtonInvert3(const std::function<Vector(const Vector&)>& f, const Vector& start,
                     const Vector& target, int maxIterations, double step, double tolerance);
// Maps v from one axis to another by offsets and scales. selector: 0 x->y, 1 x->z, 2 y->x,
// 3 y->z, 4 z->x, 5 z->y; any other selector returns v unchanged.
double RemapAxisValue(double v, double ox, double oy, double oz, double sx, double sy, double sz,
                      int selector);
