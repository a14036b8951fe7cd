/*
 * Drives the main form by setting its controls in code and then calling the program's two
 * pipelines. The constructor enters the data folder, builds the forms and fills in the choices;
 * Convert and AddMorphs work on those settings and read their result from the progress label.
 */
#include "tools/figurekit/KitRun.h"

#include <algorithm>

#include "app/Globals.h"
#include "app/MainForm.h"
#include "app/Startup.h"
#include "app/WindowRuns.h"
#include "platform/Path.h"
#include "platform/ui/Application.h"
#include "tools/figurekit/FigureKit.h"

namespace figurekit {

namespace {

void Select(TComboBox& combo, const std::string& row) {
    const auto& rows = combo.Items();
    const auto found = std::find(rows.begin(), rows.end(), row);
    if (found != rows.end() && combo.ItemIndex() != found - rows.begin())
        combo.UserSelect(static_cast<int>(found - rows.begin()));
}

// A row outside the list changes nothing: with three rows, 3 or -1 leaves the current choice
// standing.
void Select(TComboBox& combo, int row) {
    if (row >= 0 && row < static_cast<int>(combo.Items().size()) && combo.ItemIndex() != row)
        combo.UserSelect(row);
}

}  // namespace

KitShell::KitShell(const std::string& kitDataFolder, const std::string& runtimeFolder,
                   const KitRunChoices& choices)
    : previousFolder_(std::filesystem::current_path()) {
    // This overload throws when the folder can't be entered, so no form is created in the wrong
    // place.
    std::filesystem::current_path(platform::ToNativePath(kitDataFolder));
    application_ = std::make_unique<TApplication>(backend_);
    application_->Initialize();
    CreateFitloomForms(*application_);
    MainForm->Show();  // the first showing loads the catalogue, runtimes and settings
    dataFolder_ = ::dataFolder;
    Select(*MainForm->FromCombo, "Figure A");
    Select(*MainForm->ToCombo, "Figure B");
    Select(*MainForm->QualityCombo, choices.quality);
    MainForm->LoadMorphList();
    MainForm->ClothingOpenDialog->SetFileName(runtimeFolder + "\\Runtime\\libraries\\character\\" +
                                              kKitLibraryFolder + "\\Shirt.cr2");
    MainForm->MorphCheck->SetChecked(choices.transferMorphs);
    MainForm->WeldCheck->SetChecked(choices.weld);
    MainForm->WeldEdit->SetText(choices.weldAmount);
}

KitShell::~KitShell() {
    // Reset by hand so that the application goes while the data folder is still current and before
    // ForgetFitloomForms; as a member it would otherwise outlast both steps.
    application_.reset();
    ForgetFitloomForms();
    std::error_code ignored;
    // The error_code overload keeps a vanished folder from throwing out of the destructor.
    std::filesystem::current_path(previousFolder_, ignored);
}

std::string KitShell::Convert() {
    ::ConvertClothing(MainForm);
    return MainForm->ProgressLbl->Caption();
}

std::string KitShell::AddMorphs() {
    for (int row = 0; row < static_cast<int>(MainForm->MorphList->Items().size()); ++row)
        MainForm->MorphList->SetSelected(row, true);
    MainForm->AddFixCheck->SetChecked(true);
    MainForm->AddJCMCheck->SetChecked(true);
    ::AddMorphs(MainForm, dataFolder_);
    return MainForm->ProgressLbl->Caption();
}

}  // namespace figurekit
