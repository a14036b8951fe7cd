#pragma once
// Shell globals, set when the main window is created and valid until the program ends.
#include <string>

#include "platform/DataFolder.h"  // dataFolder, the working directory at start-up

extern std::string helpFolder;        // dataFolder + "\help"
extern std::string errorFolder;       // dataFolder + "\error"
extern std::string scrambleAlphabet;  // forms the names of the vertex-list files

// One pointer per form, set as the application creates it and valid until the program ends;
// the dialogs reach the main window through MainForm.
class TMainForm;
class TSettingsForm;
class THelpForm;
class TAboutForm;
class TAdminForm;
class TFixMorphForm;
class TErrorForm;
class TMorphForm;

extern TMainForm* MainForm;
extern TSettingsForm* SettingsForm;
extern THelpForm* HelpForm;
extern TAboutForm* AboutForm;
extern TAdminForm* AdminForm;
extern TFixMorphForm* FixMorphForm;
extern TErrorForm* ErrorForm;
extern TMorphForm* MorphForm;
