/*
 * Checks the vector type and the free functions built on it: arithmetic, normalising, truncation,
 * text output, random values, projection, rotation, linear solving, change of basis and numeric
 * inversion. Results that come out exactly in doubles are compared with ==, others within a
 * tolerance through ExpectNear. Degenerate input such as a zero vector, a singular matrix or a
 * flat function has a defined result that is pinned here too.
 */
#include "geometry/Vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <sstream>

namespace {

// The tolerance applies to each component by itself, not to the distance between the two vectors.
void ExpectNear(const Vector& actual, const Vector& expected, double tolerance = 1e-12) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(VectorTest, ArithmeticIsComponentWiseAndLeavesOperandsAlone) {
    const Vector a(1, 2, 3);
    const Vector b(4, -5, 6);
    EXPECT_EQ(a + b, Vector(5, -3, 9));
    EXPECT_EQ(a - b, Vector(-3, 7, -3));
    EXPECT_EQ(a * 2.0, Vector(2, 4, 6));
    EXPECT_EQ(2.0 * a, Vector(2, 4, 6));
    EXPECT_EQ(b / 2.0, Vector(2, -2.5, 3));
    EXPECT_EQ(a, Vector(1, 2, 3));

    Vector c = a;
    // The compound operator has to return the object itself and not a copy, so the addresses are
    // compared.
    EXPECT_EQ(&(c += b), &c);
    EXPECT_EQ(c, Vector(5, -3, 9));
    // From (5, -3, 9) the steps give (1, 2, 3), then (3, 6, 9), then (0.5, 1, 1.5), all exact in
    // doubles.
    c -= b;
    c *= 3.0;
    c /= 6.0;
    EXPECT_EQ(c, Vector(0.5, 1, 1.5));

    EXPECT_DOUBLE_EQ(Vector::Dot(a, b), 4 - 10 + 18);
    EXPECT_EQ(Vector::Cross(xAxis, yAxis), zAxis);
    EXPECT_EQ(Vector::Cross(a, b), Vector(2 * 6 + 3 * 5, 3 * 4 - 1 * 6, -5 - 8));
    EXPECT_DOUBLE_EQ(Vector(3, 0, 4).Length(), 5.0);
    EXPECT_DOUBLE_EQ(Vector::LengthSquared(Vector(3, 0, 4)), 25.0);
}

TEST(VectorTest, DivisionByZeroFollowsIeee) {
    // There is no guard against a zero divisor: 1/0 and -1/0 give signed infinities, and 0/0 gives
    // NaN.
    Vector v = Vector(1, -1, 0) / 0.0;
    EXPECT_TRUE(std::isinf(v.x) && v.x > 0);
    EXPECT_TRUE(std::isinf(v.y) && v.y < 0);
    EXPECT_TRUE(std::isnan(v.z));
}

TEST(VectorTest, EqualityIsExactAndInequalityItsNegation) {
    const Vector a(1, 2, 3);
    const Vector b(1, 2, 4);
    EXPECT_TRUE(a != b);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a == Vector(1, 2, 3));
    EXPECT_FALSE(a != Vector(1, 2, 3));
    EXPECT_EQ(Vector(), zeroVector);
}

TEST(VectorTest, NormalizeReturnsANewUnitVectorAndKeepsZero) {
    const Vector v(3, 0, 4);
    ExpectNear(Vector::Normalize(v), Vector(0.6, 0, 0.8));
    EXPECT_EQ(v, Vector(3, 0, 4));
    // Dividing by the zero length would give NaN, so the zero vector is returned as it is.
    EXPECT_EQ(Vector::Normalize(zeroVector), zeroVector);
    EXPECT_FALSE(std::isnan(zeroVector.Normalize().x));
}

TEST(VectorTest, TruncateGoesTowardZeroWithinInt32) {
    EXPECT_EQ(Vector::Truncate(Vector(1.9, -1.9, 0.2)), Vector(1, -1, 0));
    // Values beyond the 32-bit range are clamped to its ends, and NaN becomes 0.
    Vector huge = Vector(1e20, -1e20, std::numeric_limits<double>::quiet_NaN()).Truncate();
    EXPECT_EQ(huge, Vector(2147483647.0, -2147483648.0, 0));
}

TEST(VectorTest, TextFormIsAngleBracketsWithGeneralNumbers) {
    struct Case {
        Vector v;
        const char* text;
    };
    const Case cases[] = {{zeroVector, "<0,0,0>"},
                          {Vector(1, 0.5, -2), "<1,0.5,-2>"},
                          {Vector(1.0 / 3.0, 1234567, 0.00001), "<0.333333,1.23457e+06,1e-05>"}};
    for (const Case& c : cases) {
        std::ostringstream out;
        out << c.v;
        EXPECT_EQ(out.str(), c.text);
    }
}

TEST(VectorTest, RandomBetweenStaysWithinItsBoundsInEitherOrder) {
    std::srand(12345);
    for (int i = 0; i < 10000; ++i) {
        double up = RandomBetween(-2.0, 3.0);
        EXPECT_GE(up, -2.0);
        EXPECT_LE(up, 3.0);
        // The bounds may come in descending order; the result still lies between them.
        double down = RandomBetween(5.0, 1.0);
        EXPECT_GE(down, 1.0);
        EXPECT_LE(down, 5.0);
    }
    // Equal bounds must return that very value, with no rounding error from the interpolation.
    EXPECT_EQ(RandomBetween(0.1, 0.1), 0.1);
}

TEST(VectorTest, RandomVectorLiesOnTheSphere) {
    std::srand(777);
    for (int i = 0; i < 1000; ++i) EXPECT_NEAR(RandomVector(2.5).Length(), 2.5, 1e-12);
}

TEST(VectorTest, ProjectionRejectionAndMidpoint) {
    const Vector a(2, 3, 4);
    const Vector b(0, 2, 0);
    // The dot product is 6 and b's squared length 4, so the projection is 1.5 times b. The
    // rejection is what remains of a.
    EXPECT_EQ(Project(a, b), Vector(0, 3, 0));
    EXPECT_EQ(Reject(a, b), Vector(2, 0, 4));
    EXPECT_EQ(Midpoint(a, b), Vector(1, 2.5, 2));
}

TEST(VectorTest, RotateAboutAxis) {
    // Positive angles turn x toward y about z, which fixes the rotation as right-handed.
    ExpectNear(RotateAboutAxis(xAxis, zAxis, std::numbers::pi / 2), yAxis);
    ExpectNear(RotateAboutAxis(Vector(1, 0, 5), zAxis, std::numbers::pi), Vector(-1, 0, 5));
    // A vector along the axis has no part to turn, so it must come back exactly.
    EXPECT_EQ(RotateAboutAxis(Vector(0, 0, 7), zAxis, 1.0), Vector(0, 0, 7));
}

TEST(VectorTest, DeterminantAndLinearSolve) {
    EXPECT_DOUBLE_EQ(Determinant3(xAxis, yAxis, zAxis), 1.0);
    const Vector a(1, 2, 3), b(-1, 4, 0.5), c(2, 0, 1);
    EXPECT_NEAR(Determinant3(a, b, c), a.Dot(b.Cross(c)), 1e-12);

    // 2*c0 - 1*c1 + 3*c2 = r
    const Vector r = 2.0 * a - 1.0 * b + 3.0 * c;
    // The three vectors are the columns of the matrix. Their determinant is -16, so r = (9, 0,
    // 8.5) has the single solution (2, -1, 3).
    ExpectNear(SolveLinear3(a, b, c, r), Vector(2, -1, 3));
    // Two equal columns make the matrix singular, which is answered with the zero vector.
    EXPECT_EQ(SolveLinear3(a, a, c, r), zeroVector);
}

TEST(VectorTest, ChangeBasisWithUnitAxesReturnsTheWeightedSum) {
    const Vector A(1, 2, 3), B(4, 5, 6), C(7, 8, 9);
    EXPECT_EQ(ChangeBasis(Vector(1, 0, 0), A, B, C, xAxis, yAxis, zAxis), A);
    // The weighted sum of A, B and C is (3.25, 4.25, 5.25). Doubling the x axis halves the x
    // coordinate to 1.625.
    ExpectNear(ChangeBasis(Vector(0.5, 0.25, 0.25), A, B, C, xAxis * 2, yAxis, zAxis),
               Vector((0.5 + 1 + 1.75) / 2, 1 + 1.25 + 2, 1.5 + 1.5 + 2.25));
}

TEST(VectorTest, NewtonInvert3FindsThePreimage) {
    auto f = [](const Vector& p) { return Vector(p.x * p.x + p.y, 2 * p.y, p.z * 3 + p.x); };
    Vector target = f(Vector(1.5, -0.5, 2));
    Vector found = NewtonInvert3(f, Vector(1, 0, 0), target, 20, 1e-7, 1e-7);
    // The target (1.75, -1, 7.5) has two preimages, with x = 1.5 and x = -1.5, so the image of the
    // result is compared and not the result itself.
    ExpectNear(f(found), target, 1e-6);

    int calls = 0;
    auto flat = [&calls](const Vector&) {
        ++calls;
        return zeroVector;
    };
    // A constant function gives zero derivative columns and no step can be solved, so the starting
    // point comes back.
    EXPECT_EQ(NewtonInvert3(flat, Vector(1, 2, 3), xAxis, 20, 1e-7, 1e-7), Vector(1, 2, 3));
    EXPECT_EQ(calls, 4);  // one iteration: f0 and the three columns
}

TEST(VectorTest, RemapAxisValueMapsOffsetsAndScalesPerSelector) {
    const double ox = 1, oy = 2, oz = 3, sx = 10, sy = 20, sz = 40;
    struct Case {
        int selector;
        double fromOffset, fromScale, toOffset, toScale;
    };
    // The selector picks the source and target axis: 0 is x to y, 1 x to z, 2 y to x, 3 y to z, 4
    // z to x and 5 z to y.
    const Case cases[] = {{0, ox, sx, oy, sy}, {1, ox, sx, oz, sz}, {2, oy, sy, ox, sx},
                          {3, oy, sy, oz, sz}, {4, oz, sz, ox, sx}, {5, oz, sz, oy, sy}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selector);
        EXPECT_DOUBLE_EQ(RemapAxisValue(c.fromOffset, ox, oy, oz, sx, sy, sz, c.selector),
                         c.toOffset);
        // Together with the offset, a second point one scale away fixes the linear map: selector 0
        // takes 1 to 2 and 11 to 22.
        EXPECT_DOUBLE_EQ(
            RemapAxisValue(c.fromOffset + c.fromScale, ox, oy, oz, sx, sy, sz, c.selector),
            c.toOffset + c.toScale);
    }
    // A selector past the six pairs returns the value unchanged.
    EXPECT_EQ(RemapAxisValue(7.5, ox, oy, oz, sx, sy, sz, 6), 7.5);
}

}  // namespace
