#pragma once
// Where the influences of a clothing mesh against a source figure's template are cached. The
// name holds no target figure and nothing of the meshes' contents: one path serves every target
// figure and both pipelines for that source figure, clothing mesh file name, quality and
// head-hands-feet choice; the check file beside it (engine/influences/InfluenceCheck.h) says which
// meshes the file holds.
#include <string>

// dataFolder + "\influences\" + figureName + " - " + objFileName + "_low", "_medium" or "_high"
// for the quality rows 0, 1 and 2 (nothing for any other row) + "_noHHF" when head, hands and
// feet are excluded + ".inf". objFileName is the geometry file name that the clothing .cr2 names,
// or that of the file the user located in its place, extension included.
std::string InfluenceFilePath(const std::string& figureName, const std::string& objFileName,
                              int qualityRow, bool includeHeadHandsFeet);
