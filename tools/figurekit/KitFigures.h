#pragma once
// The kit's three figures: their catalogue entries and proportions, and the skeleton of body
// part segments that their surfaces, garments and body groups are built on.
#include <array>
#include <string>
#include <vector>

#include "geometry/Vector.h"
#include "tools/figurekit/BodyParts.h"

namespace figurekit {

struct FigureSpec {
    std::string name;              // catalogue name
    std::string folder;            // folder under figures
    std::string intermediateName;  // figure that clothing made for this one goes through first
    std::string fixPrefix;         // prefix of its default fix-weight files
    double height;                 // top of the head above the soles
    double shoulderWidth;          // between the shoulder joints
    double girth;                  // factor on every torso and limb radius
    double legLength;              // hip joint to ankle
};

// "Figure A", "Figure B" (their own intermediates) and "Figure C" (through Figure B).
const std::vector<FigureSpec>& KitFigures();

// One body part: a straight segment with an elliptic cross-section. u and v are the radii
// along the two axes of the segment's frame (see SegmentFrame); both grow by the bulge factor
// towards the middle of the segment.
struct Segment {
    Vector start;
    Vector end;
    double ru0, rv0, ru1, rv1;
    double bulge = 0.0;

    Vector Direction() const { return (end - start).Normalize(); }
    Vector PointAt(double t) const { return start + (end - start) * t; }
    double RadiusU(double t) const;
    double RadiusV(double t) const;
};

struct Skeleton {
    std::array<Segment, kPartCount> parts;
    double crotchY;  // where the legs leave the hip
    double waistY;   // top of the hip
};

Skeleton MakeSkeleton(const FigureSpec& figure);

// A right-handed frame (u, v, d) around direction d: u is "up" (y) projected off d, or z for
// segments that run up or down.
struct Frame {
    Vector u, v;
};
Frame SegmentFrame(const Vector& direction);

}  // namespace figurekit
