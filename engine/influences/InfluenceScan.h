#pragma once
// The full-scan influence computation: every clothing vertex against every template vertex,
// answered through a spatial index that gives exactly the scan's results (same indices, same
// ascending index order, same weights to the last bit).
#include <cstddef>
#include <vector>

#include "engine/influences/InfluenceTable.h"
#include "geometry/Vector.h"
#include "platform/ReportSink.h"

// Appends one list per clothing vertex, in clothing order.
void ComputeInfluencesByScan(const std::vector<Vector>& figureVertices,
                             const std::vector<Vector>& clothingVertices,
                             InfluenceTable& influences, const ReportSink& reports = {});
// The same, stopping (false) as soon as the appended lists hold more than maxInfluences in all;
// the lists appended until then stay.
bool ComputeInfluencesByScan(const std::vector<Vector>& figureVertices,
                             const std::vector<Vector>& clothingVertices,
                             InfluenceTable& influences, const ReportSink& reports,
                             std::size_t maxInfluences);

// The five nearest template vertices fill slots that start at this distance.
inline constexpr double kEmptySlotDistance = 999999999.0;
