#pragma once
// Strips a target template of the figure selected in the "Installed Figures" view: its
// materials, morphs, joint parameters and inverse kinematics, written back over the same file.
// No command reaches it; it is kept as a tool for preparing figure support data.
//
// The template is dataFolder + "\figures\" + folder + "\figure" + N + ".cr2", N the variant the
// main window's options choose (StripVariantNumber).
class TMainForm;

// 1, plus 1 without head, hands and feet, plus 2 with no spherical falloff zones, plus 4 without
// a skirt.
int StripVariantNumber(bool includeHeadHandsFeet, bool noFalloffZones, bool skirt);

// Reports on the main window's status line and progress bar; a selected row that names no
// figure is reported as an error and nothing is loaded.
void StripFigureTemplate(TMainForm& form);
