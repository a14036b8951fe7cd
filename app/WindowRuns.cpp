/*
 * Each function hands over to an overload of its own name whose first argument is the choices as a
 * plain value, so that argument's type picks the overload and neither call recurses; only the
 * clothing run copies a choice back.
 */
#include "app/WindowRuns.h"

#include "app/AdvancedOptionsFromSettings.h"
#include "app/FormReports.h"
#include "app/Globals.h"
#include "app/MainForm.h"
#include "app/WindowChoices.h"

void ConvertClothing(TMainForm* form) {
    if (form == nullptr)
        return;
    ConversionChoices choices = ConversionChoicesOf(*form, AdvancedOptionsOf(SettingsForm));
    ConvertClothing(choices, RunDialogsOf(*form), ReportsToForm(form));
    // A run that took every morph of the clothing leaves them all chosen.
    form->transferMorphFlags = choices.finishing.transferMorphFlags;
}

void AddMorphs(TMainForm* form, const std::string& folder) {
    if (form == nullptr)
        return;
    AddMorphs(AddMorphsChoicesOf(*form, AdvancedOptionsOf(SettingsForm)), folder,
              RunDialogsOf(*form), ReportsToForm(form));
}
