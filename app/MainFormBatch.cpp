// Batch jobs: snapshots of the window's and the settings dialog's choices, collected with
// "Add To Batch -->" and run unattended, each set back into the windows first.
#include <string>

#include "app/BatchItem.h"
#include "app/FixMorphWeights.h"
#include "app/MainForm.h"
#include "app/Reporting.h"
#include "app/WindowChoices.h"
#include "app/forms/SettingsForm.h"
#include "engine/runs/AddMorphs.h"
#include "geometry/TextUtils.h"
#include "platform/Exceptions.h"
#include "platform/NumberText.h"

namespace {

// The folder of the catalogue record at a row of a figure list, as the catalogue stands now;
// empty for a row that names no record.
std::string FolderAtRow(const TMainForm& form, const std::vector<int>& rowToFigure, int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= rowToFigure.size())
        return "";
    const int index = rowToFigure[static_cast<std::size_t>(row)];
    if (index < 0 || static_cast<std::size_t>(index) >= form.figures.size())
        return "";
    return form.figures[static_cast<std::size_t>(index)].folder;
}

std::string BatchRowText(const TMainForm& form, const BatchItem& job) {
    const std::string clothing = FileNameOfPath(job.clothingPath) + ": ";
    if (job.action == "Add Morphs")
        return clothing + "Add Morphs";
    return clothing + FolderAtRow(form, form.fromFigureIndex, job.fromIndex) + " -> " +
           FolderAtRow(form, form.toFigureIndex, job.toIndex);
}

void TakeSettingsChoices(const TSettingsForm& settings, BatchItem& job) {
    job.useAdvanced = settings.UseAdvancedCheck->Checked();
    job.objOnly = settings.OBJRadio->Checked();
    job.objAndCr2 = settings.BothRadio->Checked();
    job.overrideObj = settings.OverrideOBJCheck->Checked();
    job.overrideCr2 = settings.OverrideCR2Check->Checked();
    job.noRegroup = settings.RegroupCheck->Checked();
    job.copyMaterials = settings.MatCheck->Checked();
    job.saveInfluences = settings.InfluencesCheck->Checked();
}

// A ticked box's amount must be a number, as the run reads it; an unticked box's amount is kept
// when it is one and is 0 otherwise, since no run reads it.
double TypedAmount(bool ticked, const std::string& text) {
    if (ticked)
        return platform::StrToFloat(text);
    try {
        return platform::StrToFloat(text);
    } catch (const platform::EConvertError&) {
        return 0.0;
    }
}

// The window's choices as the runs take them (the settings dialog's boxes are taken apart), so
// that a job runs as its pipeline would run from the window.
void TakeWindowChoices(const TMainForm& form, BatchItem& job) {
    const ConversionChoices convert = ConversionChoicesOf(form, AdvancedOptions{});
    const AddMorphsChoices add = AddMorphsChoicesOf(form, AdvancedOptions{});
    const FinishingOptions& finishing = convert.finishing;
    job.clothingPath = convert.clothingPath;
    job.fromIndex = convert.fromRow;
    job.qualityIndex = convert.qualityRow;
    job.toIndex = convert.toRow;
    job.skirt = finishing.skirt;
    job.addSkirtHandles = finishing.addSkirtHandles;
    job.includeHeadHandsFeet = convert.includeHeadHandsFeet;
    job.noFalloffZones = convert.noFalloffZones;
    job.transferMorphs = finishing.transferMorphs;
    job.transferMorphNames = finishing.transferMorphNames;
    job.transferMorphFlags = finishing.transferMorphFlags;
    job.fixPokeThrough = convert.pokeThrough;
    job.pokeAmount = TypedAmount(convert.pokeThrough, convert.pokeAmountText);
    job.weld = finishing.weld;
    job.weldAmount = TypedAmount(finishing.weld, finishing.weldAmountText);
    job.fixMorphs = convert.fixMorphs;
    job.addMorphSelection = add.morphSelected;
    job.addFixMorphs = add.addFixMorphs;
    job.addJcm = add.addJointControlledMorphs;
}

// Whether an "Add Morphs" job with the page's choices as they stand would add any morph.
bool AddsAnyMorph(const TMainForm& form) {
    const AddMorphsChoices add = AddMorphsChoicesOf(form, AdvancedOptions{});
    return HasMorphsToAdd(add.morphSelected, add.addFixMorphs, add.addJointControlledMorphs);
}

// An overridden output path asked for when the job is added; false when the user cancels.
bool AskOutputPath(TSaveDialog& dialog, std::string& path) {
    if (!dialog.Execute())
        return false;
    path = dialog.FileName();
    return true;
}

void RestoreSettingsChoices(TSettingsForm& settings, const BatchItem& job) {
    // Set from code, each box runs its click, so the advanced controls follow their box.
    settings.UseAdvancedCheck->SetChecked(job.useAdvanced);
    settings.OBJRadio->SetChecked(job.objOnly);
    settings.BothRadio->SetChecked(job.objAndCr2);
    settings.OverrideOBJCheck->SetChecked(job.overrideObj);
    settings.OverrideCR2Check->SetChecked(job.overrideCr2);
    settings.RegroupCheck->SetChecked(job.noRegroup);
    settings.MatCheck->SetChecked(job.copyMaterials);
    settings.InfluencesCheck->SetChecked(job.saveInfluences);
}

void RestoreFigureChoices(TMainForm& form, const BatchItem& job) {
    // Rows set from code run no change handler; each is run here.
    form.FromCombo->SetItemIndex(job.fromIndex);
    form.FromComboChange(&form);
    form.QualityCombo->SetItemIndex(job.qualityIndex);
    form.QualityComboChange(&form);
    form.ToCombo->SetItemIndex(job.toIndex);
    form.ToComboChange(&form);
}

void RestoreOptionChoices(TMainForm& form, const BatchItem& job) {
    form.SkirtCheck->SetChecked(job.skirt);
    form.AddBonesCheck->SetChecked(job.addSkirtHandles);
    form.FingerCheck->SetChecked(job.includeHeadHandsFeet);
    form.PoseFixCheck->SetChecked(job.noFalloffZones);
    form.MorphCheck->SetChecked(job.transferMorphs);
    form.transferMorphNames = job.transferMorphNames;
    form.transferMorphFlags = job.transferMorphFlags;
    form.PokeCheck->SetChecked(job.fixPokeThrough);
    form.WeldCheck->SetChecked(job.weld);
    using platform::FloatFormat;
    form.PokeEdit->SetText(platform::FloatToStrF(job.pokeAmount, FloatFormat::Fixed, 5, 5));
    form.WeldEdit->SetText(platform::FloatToStrF(job.weldAmount, FloatFormat::Fixed, 10, 10));
}

void RestoreAddMorphChoices(TMainForm& form, const BatchItem& job) {
    const int rows = static_cast<int>(form.MorphList->Items().size());
    for (int row = 0; row < rows; ++row) {
        // Rows the figure's list gained after the job was added stay unselected.
        const bool selected = static_cast<std::size_t>(row) < job.addMorphSelection.size() &&
                              job.addMorphSelection[static_cast<std::size_t>(row)];
        form.MorphList->SetSelected(row, selected);
    }
    form.AddFixCheck->SetChecked(job.addFixMorphs);
    form.AddJCMCheck->SetChecked(job.addJcm);
}

// Batch mode ends however a job's run ends, and the convert button follows the page shown
// again rather than the last job's action.
class BatchModeScope {
  public:
    explicit BatchModeScope(TMainForm& form) : form_(form) { form_.batchMode = true; }
    ~BatchModeScope() {
        form_.batchMode = false;
        form_.ActionPagesChange(&form_);
    }
    BatchModeScope(const BatchModeScope&) = delete;
    BatchModeScope& operator=(const BatchModeScope&) = delete;

  private:
    TMainForm& form_;
};

}  // namespace

void TMainForm::BindBatchHandlers() {
    BatchAddBtn->OnClick = [this](TObject* sender) { BatchAddBtnClick(sender); };
    BatchList->OnClick = [this](TObject* sender) { BatchListClick(sender); };
    BatchRemoveBtn->OnClick = [this](TObject* sender) { BatchRemoveBtnClick(sender); };
    BatchRemAllBtn->OnClick = [this](TObject* sender) { BatchRemAllBtnClick(sender); };
    BatchBtn->OnClick = [this](TObject* sender) { BatchBtnClick(sender); };
}

void TMainForm::BatchAddBtnClick(TObject*) {
    BatchItem job;
    job.action = ConvertBtn->Caption();
    if (job.action != "Convert Clothing" && !AddsAnyMorph(*this)) {
        ReportError(this, kNothingToAdd);
        return;
    }
    // Amounts that are not numbers stop the add before the user is asked for any path.
    TakeWindowChoices(*this, job);
    bool cancelled = false;
    if (SettingsForm != nullptr) {
        TakeSettingsChoices(*SettingsForm, job);
        // Asked by the boxes alone; without advanced options the run ignores the paths.
        if (job.overrideCr2)
            cancelled = !AskOutputPath(*Cr2SaveDialog, job.cr2OutputPath);
        if (job.overrideObj && !cancelled)
            cancelled = !AskOutputPath(*ObjSaveDialog, job.objOutputPath);
    }
    if (!cancelled)
        batchItems.push_back(std::move(job));
    RefreshBatchList();
}

void TMainForm::RefreshBatchList() {
    BatchList->ClearItems();
    BatchRemoveBtn->SetEnabled(false);
    for (const BatchItem& job : batchItems) BatchList->AddItem(BatchRowText(*this, job));
}

void TMainForm::BatchListClick(TObject*) {
    const int row = BatchList->ItemIndex();
    if (row < 0 || static_cast<std::size_t>(row) >= batchItems.size())
        return;  // a click below the last row
    const BatchItem job = batchItems[static_cast<std::size_t>(row)];
    if (batchMode)
        ConvertBtn->SetCaption(job.action);
    if (SettingsForm != nullptr)
        RestoreSettingsChoices(*SettingsForm, job);
    ClothingOpenDialog->SetFileName(job.clothingPath);
    ShowClothingPath(job.clothingPath);
    LoadFixMorphWeights(this);
    RestoreFigureChoices(*this, job);
    RestoreOptionChoices(*this, job);
    fixMorphs = job.fixMorphs;  // over what the figure changes loaded
    RestoreAddMorphChoices(*this, job);
    ProgressLbl->SetFontColor(job.failed ? clRed : clBlack);
    ProgressLbl->SetCaption(job.statusText);
    BatchRemoveBtn->SetEnabled(true);
}

void TMainForm::BatchRemoveBtnClick(TObject*) {
    const int row = BatchList->ItemIndex();
    if (row < 0 || static_cast<std::size_t>(row) >= batchItems.size())
        return;
    batchItems.erase(batchItems.begin() + row);
    RefreshBatchList();
}

void TMainForm::BatchRemAllBtnClick(TObject*) {
    batchItems.clear();
    RefreshBatchList();
}

void TMainForm::BatchBtnClick(TObject*) {
    if (batchItems.empty())
        return;
    const BatchModeScope batch(*this);
    for (std::size_t job = 0; job < batchItems.size(); ++job) {
        BatchList->SetItemIndex(static_cast<int>(job));
        batchItems[job].failed = false;
        BatchListClick(this);
        ConvertBtnClick(this);
    }
}
