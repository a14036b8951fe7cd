/*
 * Turns a few body proportions into a full set of tapered segments, from which surfaces can be
 * sampled by position, radius and frame. MakeSkeleton stacks the torso, lays out the left limbs,
 * mirrors them to the right and finally shifts everything so that the lowest sampled point of the
 * leg surface is at y = 0. SegmentFrame fixes which way the two radii of a segment point, so the
 * radius tables and the frame rule must change together.
 */
#include "tools/figurekit/KitFigures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace figurekit {

// Built on the first call and kept for the rest of the program, so references into the list stay
// valid.
const std::vector<FigureSpec>& KitFigures() {
    static const std::vector<FigureSpec> figures = {
        {"Figure A", "FigureA", "Figure A", "FigA", 0.70, 0.17, 1.00, 0.33},
        {"Figure B", "FigureB", "Figure B", "FigB", 0.74, 0.20, 1.12, 0.36},
        {"Figure C", "FigureC", "Figure B", "FigC", 0.66, 0.15, 0.90, 0.30},
    };
    return figures;
}

// A linear taper times a sine that vanishes at both ends, so the bulge leaves the joint radii
// alone. With radii 0.026 and 0.012 and a bulge of 0.6, the middle is 0.019 * 1.6 = 0.0304.
double Segment::RadiusU(double t) const {
    return (ru0 + (ru1 - ru0) * t) * (1.0 + bulge * std::sin(std::numbers::pi * t));
}

double Segment::RadiusV(double t) const {
    return (rv0 + (rv1 - rv0) * t) * (1.0 + bulge * std::sin(std::numbers::pi * t));
}

// Expects a unit vector. The reference switches at 0.9 so that it is never nearly parallel to d,
// where the projection would shrink to nothing. For an arm along x, u is y and v is z; for the
// upright torso, u is z (depth) and v is x (width).
Frame SegmentFrame(const Vector& d) {
    const Vector reference = std::abs(d.y) < 0.9 ? yAxis : zAxis;
    const Vector u = (reference - d * reference.Dot(d)).Normalize();
    return {u, d.Cross(u)};
}

namespace {

// Equal radii on both axes make the section round; girth scales the radii but not the length.
void Limb(Skeleton& s, int part, Vector a, Vector b, double r0, double r1, double girth,
          double bulge = 0.0) {
    s.parts[part] = {a, b, r0 * girth, r0 * girth, r1 * girth, r1 * girth, bulge};
}

Vector Mirror(const Vector& v) {
    return {-v.x, v.y, v.z};
}

// The lowest point of an elliptic ring around direction d.
double RingBottom(const Vector& center, const Vector& d, double ru, double rv) {
    const Frame f = SegmentFrame(d);
    // A ring point's height varies as u.y * ru * cos(a) + v.y * rv * sin(a), whose extreme is the
    // hypotenuse of the two factors. For a level direction u is y, and the result is center.y -
    // ru.
    return center.y - std::hypot(f.u.y * ru, f.v.y * rv);
}

// The lowest point of the shin and foot surfaces, the ankle ring turned halfway between them.
double SoleHeight(const Skeleton& s) {
    const Segment& shin = s.parts[kLShin];
    const Segment& foot = s.parts[kLFoot];
    double lowest = RingBottom(shin.end, (shin.Direction() + foot.Direction()).Normalize(),
                               shin.RadiusU(1), shin.RadiusV(1));
    // Checks 65 rings on each segment, because taper, bulge and slope together can put the lowest
    // point between the ends. The left leg is enough, as the right one is its mirror image.
    for (int i = 0; i <= 64; ++i) {
        const double t = i / 64.0;
        lowest = std::min(lowest, RingBottom(foot.PointAt(t), foot.Direction(), foot.RadiusU(t),
                                             foot.RadiusV(t)));
        lowest = std::min(lowest, RingBottom(shin.PointAt(t), shin.Direction(), shin.RadiusU(t),
                                             shin.RadiusV(t)));
    }
    return lowest;
}

}  // namespace

Skeleton MakeSkeleton(const FigureSpec& f) {
    Skeleton s;
    const double k = f.height / 0.70;  // lengths that follow the height
    const double g = f.girth;

    const double ankleY = 0.045 * k;
    const double legX = 0.045 * g;
    const Vector hipJoint{legX, ankleY + f.legLength, 0.0};
    s.crotchY = hipJoint.y - 0.015 * k;

    // Torso: hip, abdomen, chest, neck and head stacked from below the crotch to the top.
    const double bottom = s.crotchY - 0.012 * k;
    const double torso = f.height - bottom;
    // The fractions add up to 1, so the head ends at f.height, before the final shift.
    const double fractions[5] = {0.20, 0.18, 0.24, 0.09, 0.29};
    const int torsoParts[5] = {kHip, kAbdomen, kChest, kNeck, kHead};
    // Radii along z (depth) and x (width) at the start and end of each part.
    const double radii[5][4] = {{0.045, 0.068, 0.044, 0.064},
                                {0.044, 0.062, 0.048, 0.068},
                                {0.050, 0.074, 0.044, 0.068},
                                {0.020, 0.022, 0.019, 0.020},
                                {0.026, 0.023, 0.012, 0.011}};
    double y = bottom;
    for (int i = 0; i < 5; ++i) {
        const double next = y + torso * fractions[i];
        // Neck and head keep their radii whatever the girth.
        const double headG = torsoParts[i] == kHead || torsoParts[i] == kNeck ? 1.0 : g;
        s.parts[torsoParts[i]] = {{0, y, 0},
                                  {0, next, 0},
                                  radii[i][0] * headG,
                                  radii[i][1] * headG,
                                  radii[i][2] * headG,
                                  radii[i][3] * headG,
                                  torsoParts[i] == kHead ? 0.6 : 0.0};
        y = next;
    }
    s.waistY = s.parts[kHip].end.y;

    // Arms straight out to the sides, from inside the chest.
    const double shoulderY = s.parts[kChest].end.y - 0.014 * k;
    // Starts at 0.65 of the chest's half width, so the collar's inner end is hidden in the torso.
    // With height 0.70 and shoulder width 0.17, the shoulder is at x = 0.085, the elbow at 0.205
    // and the wrist at 0.31.
    const Vector collarStart{0.65 * s.parts[kChest].rv1, shoulderY, 0.0};
    const Vector shoulder{f.shoulderWidth / 2, shoulderY, 0.0};
    const Vector elbow = shoulder + Vector{0.12 * k, 0, 0};
    const Vector wrist = elbow + Vector{0.105 * k, 0, 0};
    const Vector fingertip = wrist + Vector{0.075 * k, 0, 0};
    Limb(s, kLCollar, collarStart, shoulder, 0.027, 0.026, g);
    Limb(s, kLShldr, shoulder, elbow, 0.025, 0.018, g, 0.1);
    Limb(s, kLForeArm, elbow, wrist, 0.018, 0.013, g, 0.1);
    s.parts[kLHand] = {wrist, fingertip, 0.008 * g, 0.020 * g, 0.005 * g, 0.015 * g, 0.2};

    // Legs from inside the hip down to the ankles, feet forward.
    const Vector thighStart = hipJoint + Vector{0, -0.006 * k, 0};
    const Vector knee{legX, ankleY + f.legLength / 2, 0.004 * k};
    const Vector ankle{legX, ankleY, -0.008 * k};
    const Vector toe{legX, 0.016 * k, 0.085 * k};
    Limb(s, kLThigh, thighStart, knee, 0.046, 0.026, g);
    Limb(s, kLShin, knee, ankle, 0.026, 0.016, g, 0.15);
    s.parts[kLFoot] = {ankle, toe, 0.022 * g, 0.020 * g, 0.008 * g, 0.018 * g, 0.1};

    // The right side mirrors the left.
    const int mirrored[7][2] = {{kLCollar, kRCollar}, {kLShldr, kRShldr}, {kLForeArm, kRForeArm},
                                {kLHand, kRHand},     {kLThigh, kRThigh}, {kLShin, kRShin},
                                {kLFoot, kRFoot}};
    for (const auto& [left, right] : mirrored) {
        // Only the end points are reflected; the radii carry over because an ellipse is symmetric
        // about its axes.
        Segment segment = s.parts[left];
        segment.start = Mirror(segment.start);
        segment.end = Mirror(segment.end);
        s.parts[right] = segment;
    }

    // Soles on y = 0.
    const Vector down{0.0, -SoleHeight(s), 0.0};
    for (Segment& segment : s.parts) {
        segment.start += down;
        segment.end += down;
    }
    // These heights were copied from the unshifted skeleton, so they must move with the segments.
    s.crotchY += down.y;
    s.waistY += down.y;
    return s;
}

}  // namespace figurekit
