#pragma once
// The convert button's two runs with the main window: its choices and the settings dialog's
// advanced options read into plain values, its dialogs answering, its status line, debug log and
// running batch job receiving the reports. A null window does nothing.
#include <string>

class TMainForm;

void ConvertClothing(TMainForm* form);
void AddMorphs(TMainForm* form, const std::string& folder);
