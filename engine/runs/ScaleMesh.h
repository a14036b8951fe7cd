#pragma once
// Brings a mesh of one figure to the scale and place of another before influences are found:
// each axis by the ratio of the two figures' scales, then by the difference of their
// translations.
#include <vector>

#include "engine/runs/FigureInfo.h"
#include "geometry/Vector.h"
#include "platform/ReportSink.h"

// The scale and translation of a figure as the catalogue gives them.
struct FigurePlacement {
    Vector scale{1.0, 1.0, 1.0};
    Vector translation;
};

// x = x x (to.scale.x / from.scale.x) and so on, then + (to.translation - from.translation).
// A scale with a zero or non-finite component, or a translation that is not finite, is refused:
// the vertices stay as they were, a debug-log line says why, and the result is false.
[[nodiscard]] bool ScaleVerticesToFigure(std::vector<Vector>& vertices, const FigurePlacement& from,
                                         const FigurePlacement& to, const ReportSink& reports = {});

// The same with the scale and translation of two catalogue records.
[[nodiscard]] bool ScaleMeshToFigure(std::vector<Vector>& vertices, FigureInfo fromFigure,
                                     FigureInfo toFigure, const ReportSink& reports = {});
