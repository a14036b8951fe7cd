#pragma once
// The "Add Morphs" pipeline: morphs of the source figure (selected figure morphs, the fix
// morphs, the joint-controlled pairs of jcm.txt) carried onto clothing made for that figure and
// saved as a new figure file, "Morphing - " + the clothing file name, in the runtime's
// !Converted character folder. The clothing's mesh is not rewritten.
#include <string>

class TMainForm;

// Reads its choices from the main window and the settings dialog and reports there; a null
// window does nothing. Returns nothing: the outcome is the output file, the status line, the
// debug log and, in batch mode, the running job.
void AddMorphs(TMainForm* form, const std::string& dataFolder);
