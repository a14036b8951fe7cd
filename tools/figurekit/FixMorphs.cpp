/*
 * Computes the kit's morphs as one displacement per template vertex and writes the text files that
 * describe them. The displacement functions choose vertices by body part and move them along their
 * normals or along a fixed axis, using the skeleton for joint positions. Their results are
 * parallel to the template's vertices, so a vertex index in DifText's output is valid only for
 * templates of the same quality. Names link the tables to the functions: a morph is selected by
 * comparing strings, so both have to change together.
 */
#include "tools/figurekit/FixMorphs.h"

#include <algorithm>
#include <cmath>

#include "geometry/TextUtils.h"
#include "tools/figurekit/KitText.h"

namespace figurekit {

namespace {

// In figure units; DifText leaves out vertices that move this far or less.
constexpr double kMinimumMove = 0.0001;

// Relies on each arm's parts being numbered without a gap from collar to hand; collars and hands
// count as arm.
bool IsArm(int part) {
    return (part >= kLCollar && part <= kLHand) || (part >= kRCollar && part <= kRHand);
}

// Relies on the legs being numbered last: a part added after them would count as a leg.
bool IsLeg(int part) {
    return part >= kLThigh;
}

// 1 at the hip joint, 0 at the knee and below.
double NearHip(const Skeleton& s, const Vector& p) {
    // Only the height matters, so the left thigh serves both legs. Halfway down the thigh gives
    // 0.5, and the clamp holds 1 above the joint.
    const Segment& thigh = s.parts[kLThigh];
    return std::clamp((p.y - thigh.end.y) / (thigh.start.y - thigh.end.y), 0.0, 1.0);
}

// A bump around the middle of the abdomen, towards the front.
double Belly(const Skeleton& s, const Vector& p, const Vector& n) {
    const Segment& abdomen = s.parts[kAbdomen];
    const double middle = (abdomen.start.y + abdomen.end.y) / 2;
    const double length = abdomen.end.y - abdomen.start.y;
    const double front = std::max(0.0, n.z);
    // Squaring narrows the bump to surfaces facing forward: a normal with z 0.5 gives 0.25, and
    // one facing sideways or back gives 0. One abdomen length above or below the middle, the
    // height factor has dropped to about 0.37.
    return front * front * std::exp(-std::pow((p.y - middle) / length, 2));
}

// Along each vertex's normal by a factor per part.
template <typename Weight>
std::vector<Vector> AlongNormals(const BodyTemplate& t, Weight weight) {
    // The normals have length 1, so the weight is the distance moved; a negative weight moves the
    // vertex inward.
    std::vector<Vector> deltas(t.mesh.vertices.size());
    for (std::size_t i = 0; i < deltas.size(); ++i)
        deltas[i] = t.normals[i] * weight(t.vertexPart[i], t.mesh.vertices[i], t.normals[i]);
    return deltas;
}

}  // namespace

const std::vector<std::string>& FixMorphNames() {
    static const std::vector<std::string> names = {"Whole Body", "Chest", "Waist", "Hips",
                                                   "Shoulders",  "Arms",  "Legs"};
    return names;
}

std::vector<Vector> FixMorphDeltas(const std::string& name, const BodyTemplate& t,
                                   const Skeleton& s) {
    return AlongNormals(t, [&](int part, const Vector& p, const Vector&) -> double {
        if (name == "Whole Body")
            return 0.002;
        if (name == "Chest")
            return part == kChest ? 0.003 : 0.0;
        if (name == "Waist")
            return part == kAbdomen ? -0.003 : 0.0;
        // The thigh's share fades from 0.004 at the joint to 0 at the knee, 0.002 halfway, so the
        // surface has no step where hip and leg meet.
        if (name == "Hips")
            return part == kHip ? 0.004 : (IsLeg(part) ? 0.004 * NearHip(s, p) : 0.0);
        if (name == "Shoulders")
            return part == kLCollar || part == kRCollar || part == kLShldr || part == kRShldr
                       ? 0.003
                       : 0.0;
        // The collars are left to "Shoulders"; the hands do move.
        if (name == "Arms")
            return IsArm(part) && part != kLCollar && part != kRCollar ? 0.0025 : 0.0;
        if (name == "Legs")
            return IsLeg(part) && part != kLFoot && part != kRFoot ? 0.003 : 0.0;
        // An unknown name gives no error, just a morph that moves nothing.
        return 0.0;
    });
}

// Lines keep the vertex's own index, so gaps are normal: moves of 0, 0.003 and 0.0001 give one
// line, for vertex 1. If nothing moves, the text is empty.
std::string DifText(const std::vector<Vector>& deltas) {
    std::string text;
    for (std::size_t i = 0; i < deltas.size(); ++i)
        if (deltas[i].Length() > kMinimumMove)
            text += std::to_string(i) + " " + Num3(deltas[i]) + "\r\n";
    return text;
}

// All underscores are removed from the pattern and one is put back as separator: folder "x" and
// "_ShldrUp" give "x_ShldrUp".
std::string JcmGroup::FixMorphName(const std::string& folder) const {
    return folder + "_" + ReplaceAll(ReplaceAll(pattern, "^", ""), "_", "");
}

const std::vector<JcmGroup>& JcmGroups() {
    // The factors are text because they go into jcm.txt as they stand. Left and right have
    // opposite signs for zrot and the same sign for xrot.
    static const std::vector<JcmGroup> groups = {
        {"_ShldrUp", "_Shldr:1", "zrot", "0.02", "-0.02"},
        {"_ThighFwd", "_Thigh:1", "xrot", "-0.02", "-0.02"},
    };
    return groups;
}

std::string JcmText() {
    std::vector<std::string> lines;
    for (const JcmGroup& g : JcmGroups())
        lines.insert(lines.end(), {g.pattern, g.actor, g.parameter, g.leftFactor, g.rightFactor});
    return Lines(lines);
}

std::vector<Vector> JcmDeltas(const JcmGroup& group, const BodyTemplate& t, const Skeleton& s) {
    std::vector<Vector> deltas(t.mesh.vertices.size());
    // Any other pattern is handled as the thigh group, so a new group needs its own case here.
    const bool shoulder = group.pattern == "_ShldrUp";
    const double shoulderX = s.parts[kLShldr].start.x;
    const double hipY = s.parts[kLThigh].start.y;
    // The move grows with the distance from the joint and starts at 0 there, so the surface stays
    // joined. An arm vertex 0.1 beyond the shoulder rises by 0.03; a leg vertex 0.2 below the hip
    // moves forward by 0.06. The absolute x covers both arms.
    for (std::size_t i = 0; i < deltas.size(); ++i) {
        const int part = t.vertexPart[i];
        const Vector& p = t.mesh.vertices[i];
        if (shoulder && IsArm(part))
            deltas[i] = {0.0, 0.3 * std::max(0.0, std::abs(p.x) - shoulderX), 0.0};
        else if (!shoulder && IsLeg(part))
            deltas[i] = {0.0, 0.0, 0.3 * std::max(0.0, hipY - p.y)};
    }
    return deltas;
}

const std::vector<FigureMorph>& FigureMorphs() {
    // Recipes may use only names from FixMorphNames().
    static const std::vector<FigureMorph> morphs = {
        {"Belly", {{"Whole Body", 0.25}}},
        {"Muscles", {{"Arms", 1.0}, {"Legs", 0.5}}},
        {"Slim", {{"Waist", 0.5}}},
    };
    return morphs;
}

std::vector<Vector> FigureMorphDeltas(const FigureMorph& morph, const BodyTemplate& t,
                                      const Skeleton& s) {
    // Moves straight forward and not along the normals, by at most 0.02, and only on hip, abdomen
    // and chest.
    if (morph.name == "Belly") {
        std::vector<Vector> deltas(t.mesh.vertices.size());
        for (std::size_t i = 0; i < deltas.size(); ++i) {
            const int part = t.vertexPart[i];
            if (part == kHip || part == kAbdomen || part == kChest)
                deltas[i] = zAxis * (0.02 * Belly(s, t.mesh.vertices[i], t.normals[i]));
        }
        return deltas;
    }
    const bool muscles = morph.name == "Muscles";
    // Every name except "Belly" and "Muscles" gets the slimming move, which leaves head, hands and
    // feet alone.
    return AlongNormals(t, [&](int part, const Vector&, const Vector&) -> double {
        if (muscles)
            return part == kLShldr || part == kRShldr || part == kLForeArm || part == kRForeArm ||
                           part == kLThigh || part == kRThigh || part == kLShin || part == kRShin
                       ? 0.004
                       : 0.0;
        return IsHeadHandOrFoot(part) ? 0.0 : -0.003;
    });
}

// Two lines per entry, the name before the weight; FigurePairWeightsText writes them the other way
// round.
std::string RecipeText(const FigureMorph& morph) {
    std::vector<std::string> lines;
    for (const auto& [name, weight] : morph.recipe) lines.insert(lines.end(), {name, Num(weight)});
    return Lines(lines);
}

// The rules add up: a target with both larger girth and wider shoulders gets "Whole Body" 1,
// "Chest" 0.25, "Hips" 0.5 and "Shoulders" 0.5. A slimmer, narrower one gets only "Whole Body",
// and a figure paired with itself gets no weights.
std::string FigurePairWeightsText(const FigureSpec& from, const FigureSpec& to) {
    std::vector<std::pair<std::string, double>> weights;
    if (from.name != to.name)
        weights.push_back({"Whole Body", 1.0});
    if (to.girth > from.girth) {
        weights.push_back({"Chest", 0.25});
        weights.push_back({"Hips", 0.5});
    }
    if (to.shoulderWidth > from.shoulderWidth)
        weights.push_back({"Shoulders", 0.5});
    std::vector<std::string> lines;
    for (const auto& [name, weight] : weights) lines.insert(lines.end(), {Num(weight), name});
    return Lines(lines);
}

}  // namespace figurekit
