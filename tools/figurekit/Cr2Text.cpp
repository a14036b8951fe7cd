/*
 * Turns a Cr2Figure into figure-file text, one line at a time, through a writer that holds just
 * the text so far and the current tab depth. FigureFileText drives it: the version, a short header
 * for each actor, the full actors with their channels, and last the figure block with hierarchy,
 * welds and materials. The helpers in between append one block each to the shared writer. They
 * must pair every Open with a Close, because the depth they leave behind indents everything that
 * follows.
 */
#include "tools/figurekit/Cr2Text.h"

#include "geometry/TextUtils.h"
#include "tools/figurekit/KitText.h"

namespace figurekit {

// The outer brace is written without raising tabs_, which is why top-level lines stay at the left
// margin.
Cr2Text::Cr2Text() {
    text_ = "{\r\n";
}

void Cr2Text::Line(std::string_view text) {
    text_.append(static_cast<std::size_t>(tabs_), '\t');
    text_.append(text);
    text_ += "\r\n";
}

// The depth rises before the brace is written, so braces and contents share it: after "version" at
// depth 0, the opening brace, "number 4.01" and the closing brace each get one tab.
void Cr2Text::Open() {
    ++tabs_;
    text_.append(static_cast<std::size_t>(tabs_), '\t');
    text_ += "{\r\n";
}

// Mirrors Open: the brace goes out at the block's own depth, and the depth drops afterwards. Needs
// an open block, because a negative tabs_ would become a huge count in the unsigned cast.
void Cr2Text::Close() {
    text_.append(static_cast<std::size_t>(tabs_), '\t');
    text_ += "}\r\n";
    --tabs_;
}

// Closes blocks that are still open first.
std::string Cr2Text::Finish() {
    while (tabs_ > 0) Close();
    // The last brace is added to the returned copy and not to text_, so a second call gives the
    // same text.
    return text_ + "}\r\n";
}

namespace {

// Writes a single key at 0. Callers pass the value they wrote as initValue, so the key and the
// initial value agree.
void Keys(Cr2Text& out, const std::string& value) {
    out.Line("keys");
    out.Open();
    out.Line("static  0");
    out.Line("k  0  " + value);
    out.Close();
}

void Channel(Cr2Text& out, const std::string& kind, const std::string& name,
             const std::string& initValue, const std::string& trackingScale) {
    out.Line(kind + " " + name);
    out.Open();
    out.Line("name " + name);
    out.Line("initValue " + initValue);
    out.Line("hidden 0");
    out.Line("forceLimits 0");
    out.Line("min -100000");
    out.Line("max 100000");
    out.Line("trackingScale " + trackingScale);
    Keys(out, initValue);
    out.Line("interpStyleLocked 0");
    out.Close();
}

// The counts differ in meaning: indexes is the number of delta lines that follow, numbDeltas the
// size of the actor's whole vertex list. A morph moving 3 of 500 vertices writes 3 and 500.
void TargetGeom(Cr2Text& out, const MorphTarget& morph) {
    out.Line("targetGeom " + morph.name);
    out.Open();
    out.Line("name " + morph.name);
    out.Line("initValue 0");
    out.Line("hidden 0");
    out.Line("forceLimits 4");
    out.Line("min -10000");
    out.Line("max 10000");
    out.Line("trackingScale 0.01");
    Keys(out, "0");
    out.Line("interpStyleLocked 0");
    // Ties the target to the channel of the same name on BODY, with factor 1. BODY therefore needs
    // a dial spelled exactly like the morph.
    for (const char* link : {"valueOpDeltaAdd", "Figure", "BODY:1"}) out.Line(link);
    out.Line(morph.name);
    out.Line("deltaAddDelta 1");
    out.Line("indexes " + std::to_string(morph.deltas.size()));
    out.Line("numbDeltas " + std::to_string(morph.vertexCount));
    out.Line("deltas");
    out.Open();
    for (const auto& [position, d] : morph.deltas)
        out.Line("d " + std::to_string(position) + " " + FormatDouble(d.x) + " " +
                 FormatDouble(d.y) + " " + FormatDouble(d.z));
    out.Close();
    out.Close();
}

// A dial has no geometry of its own; it works through the targets that name it in their
// valueOpDeltaAdd lines.
void Dial(Cr2Text& out, const std::string& name) {
    out.Line("valueParm " + name);
    out.Open();
    out.Line("name " + name);
    out.Line("initValue 0");
    out.Line("hidden 0");
    out.Line("forceLimits 0");
    out.Line("min -10000");
    out.Line("max 10000");
    out.Line("trackingScale 0.004");
    Keys(out, "0");
    out.Line("interpStyleLocked 0");
    out.Close();
}

void ActorHeader(Cr2Text& out, const Cr2Actor& actor) {
    out.Line("actor " + actor.name + ":1");
    out.Open();
    out.Line("storageOffset 0 0 0");
    // A part names the geometry group it owns, which is its own name; BODY has no group and writes
    // "figure" instead.
    if (actor.name == "BODY")
        out.Line("geomHandlerGeom 13 figure");
    else
        out.Line("geomHandlerGeom 13 " + actor.name);
    out.Close();
}

void ActorBody(Cr2Text& out, const Cr2Actor& actor) {
    const bool body = actor.name == "BODY";
    out.Line("actor " + actor.name + ":1");
    out.Open();
    out.Line("name " + actor.name);
    for (const char* line : {"on", "bend 1", "dynamicsLock 1", "hidden 0", "addToMenu 1",
                             "castsShadow 1", "includeInDepthCue 1", "useZBuffer 1"})
        out.Line(line);
    // BODY's parent is outside the figure and is written bare, as "UNIVERSE"; other parents get
    // the figure number, such as "BODY:1".
    out.Line("parent " + (body ? actor.parent : actor.parent + ":1"));
    out.Line("creaseAngle 80");
    out.Line("channels");
    out.Open();
    for (const std::string& dial : actor.dials) Dial(out, dial);
    for (const MorphTarget& morph : actor.morphs) TargetGeom(out, morph);
    if (body)
        Channel(out, "propagatingScale", "Scale", "1", "0.005");
    Channel(out, "rotateY", "yrot", "0", "1");
    Channel(out, "rotateZ", "zrot", "0", "1");
    Channel(out, "rotateX", "xrot", "0", "1");
    // Only BODY and the hip get translation channels; the other actors can just rotate about their
    // origin.
    if (body || actor.name == "hip") {
        Channel(out, "translateX", "xtran", "0", "0.001");
        Channel(out, "translateY", "ytran", "0", "0.001");
        Channel(out, "translateZ", "ztran", "0", "0.001");
    }
    out.Close();
    out.Line("endPoint " + Num3(actor.endPoint));
    out.Line("origin " + Num3(actor.origin));
    out.Line("orientation 0 0 0");
    out.Line("displayOrigin 0");
    out.Line("displayMode USEPARENT");
    out.Line("customMaterial 0");
    out.Line("locked 0");
    out.Close();
}

void Material(Cr2Text& out, const Cr2Material& m) {
    out.Line("material " + m.name);
    out.Open();
    out.Line("KdColor " + Num(m.r) + " " + Num(m.g) + " " + Num(m.b) + " 1");
    out.Line("KaColor 0 0 0 1");
    out.Line("KsColor 0.1 0.1 0.1 1");
    out.Line("TextureColor 1 1 1 1");
    out.Line("NsExponent 30");
    out.Line("tMin 0");
    out.Line("tMax 0");
    out.Line("tExpo 0.4");
    out.Line("bumpStrength 1");
    out.Line("ksIgnoreTexture 0");
    out.Line("reflectThruLights 0");
    out.Line("reflectThruKd 0");
    out.Line("textureMap NO_MAP");
    out.Line("bumpMap NO_MAP");
    out.Line("reflectionMap NO_MAP");
    out.Line("transparencyMap NO_MAP");
    out.Line("ReflectionColor 1 1 1 1");
    out.Line("reflectionStrength 1");
    out.Close();
}

void FigureBlock(Cr2Text& out, const Cr2Figure& figure) {
    out.Line("figure");
    out.Open();
    out.Line("name " + figure.figureName);
    out.Line("root BODY:1");
    // A child line names the child; the line after it names its parent.
    for (const Cr2Actor& actor : figure.actors) {
        // BODY is already named as the root and has no parent within the figure.
        if (actor.name == "BODY")
            continue;
        out.Line("addChild " + actor.name + ":1");
        out.Line(actor.parent + ":1");
    }
    for (const Cr2Actor& actor : figure.actors) {
        // Actors directly under BODY are attached but not welded: with A under BODY and B under A,
        // both get addChild lines but only B gets weld lines.
        if (actor.name == "BODY" || actor.parent == "BODY")
            continue;
        out.Line("weld " + actor.name + ":1");
        out.Line(actor.parent + ":1");
    }
    for (const Cr2Material& material : figure.materials) Material(out, material);
    out.Line("displayOn 1");
    out.Line("locked 0");
    out.Close();
}

}  // namespace

// The figureResFile line is written twice, ahead of each pass over the actors. Both passes keep
// the order of figure.actors, so parents must come before children there already.
std::string FigureFileText(const Cr2Figure& figure) {
    Cr2Text out;
    out.Line("version");
    out.Open();
    out.Line("number 4.01");
    out.Close();
    out.Line("figureResFile " + figure.geometryPath);
    for (const Cr2Actor& actor : figure.actors) ActorHeader(out, actor);
    out.Line("figureResFile " + figure.geometryPath);
    for (const Cr2Actor& actor : figure.actors) ActorBody(out, actor);
    FigureBlock(out, figure);
    return out.Finish();
}

}  // namespace figurekit
