/*
 * Compares two vertex lists index by index and writes each difference that is long enough as a
 * text record.
 */
#include "engine/fixmorphs/FixMorphDifWrite.h"

#include <cstddef>
#include <ostream>
#include <string>

#include "engine/files/StreamNumberText.h"

void WriteFixMorphDif(std::ostream& out, const std::vector<Vector>& templateVertices,
                      const std::vector<Vector>& corrected,
                      const std::function<void(double fraction)>& progress) {
    const std::size_t count = templateVertices.size();
    for (std::size_t j = 0; j < count && j < corrected.size(); ++j) {
        if (j % 100 == 0 && progress)
            progress(static_cast<double>(j) / static_cast<double>(count));
        const Vector d = corrected[j] - templateVertices[j];
        // The length of the whole displacement decides: 0.00008 on each of two axes (length about
        // 0.000113) is written, although neither component passes the limit alone.
        if (d.Length() <= kFixMorphMinDisplacement)
            continue;
        out << std::to_string(j) << ' ' << StreamNumberText(d.x) << ' ' << StreamNumberText(d.y)
            << ' ' << StreamNumberText(d.z) << "\r\n";
    }
}
