/*
 * Defines the shell's shared strings, empty at first, and its form pointers, null until they are
 * set.
 */
#include "app/Globals.h"

std::string helpFolder;
std::string errorFolder;
std::string scrambleAlphabet;

TMainForm* MainForm = nullptr;
TSettingsForm* SettingsForm = nullptr;
THelpForm* HelpForm = nullptr;
TAboutForm* AboutForm = nullptr;
TAdminForm* AdminForm = nullptr;
TFixMorphForm* FixMorphForm = nullptr;
TErrorForm* ErrorForm = nullptr;
TMorphForm* MorphForm = nullptr;
