/*
 * Parses the settings file completely before touching the dialog, so a failed load leaves the
 * option boxes as they were.
 */
#include "app/SettingsLoad.h"

#include <fstream>
#include <optional>

#include "app/Globals.h"
#include "app/SettingsFile.h"
#include "app/forms/SettingsForm.h"
#include "platform/InputFile.h"
#include "platform/Path.h"

bool LoadSettings(TSettingsForm& form) {
    std::ifstream file = platform::OpenInputFile(dataFolder + "\\settings.ini");
    if (!file.is_open())
        return false;
    std::optional<SettingsValues> values;
    try {
        values = ParseSettings(file);
    } catch (const std::ios_base::failure&) {
        return false;  // the file stopped reading
    }
    if (!values)
        return false;
    form.ApplySettings(*values);
    // Runs after the values are in place, since the advanced controls' enabled states follow the
    // box just loaded.
    form.UseAdvancedCheckClick(form.UseAdvancedCheck);
    return true;
}
