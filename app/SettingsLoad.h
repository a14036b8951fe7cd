#pragma once
// Reading settings.ini from the data folder into the settings dialog's option boxes.
class TSettingsForm;

// True when the file was applied. A file that does not open, or whose first reserved word is
// missing (empty or blank), changes nothing and answers false. Afterwards the enabled states of
// the advanced controls follow the loaded "Use advanced options".
bool LoadSettings(TSettingsForm& form);
