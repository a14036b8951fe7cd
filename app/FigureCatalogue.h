#pragma once
// The figure catalogue of the main window (TMainForm::figures): read from figure_list.txt and
// new_figure_list.txt in the data folder, sorted by name, shown in the From and To lists, the
// "Installed Figures" view and the administration form's figure list.
#include <string>
#include <vector>

#include "engine/runs/FigureInfo.h"

class TMainForm;

// append false: empties the catalogue and reads figure_list.txt. append true: reads
// new_figure_list.txt onto the end of the catalogue, adds the figures it took to the end of
// figure_list.txt so they are there at the next start, then empties new_figure_list.txt
// (creating it when missing). A figure whose name the catalogue already holds (compared byte
// for byte) is dropped; a missing file reads as empty. When figure_list.txt cannot be
// extended, new_figure_list.txt is left as it was, so nothing is lost.
void LoadFigureList(TMainForm& form, bool append);

// Ascending by name as unsigned bytes, a name before its own extensions; equal names keep
// their order.
void SortFigureList(std::vector<FigureInfo>& figures);

// Writes the whole catalogue to figure_list.txt in catalogue order, replacing the file only
// once it is completely written. False when it could not be written.
[[nodiscard]] bool SaveFigureList(const TMainForm& form);

// Refills FromCombo, ToCombo, FigureList and the administration form's FixFigCombo and the
// row-to-catalogue maps, selecting the first figure (no change handler runs). An empty
// catalogue is reported in a message box and closes the main window, which ends the program.
void FillFigureLists(TMainForm& form);

// dataFolder + "\figures\" + the vertex-list file name of the figure at the quality index.
std::string FigureVertexListPath(const std::string& figureName, int quality);
