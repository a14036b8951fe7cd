/*
 * Reads the window's state into plain structs before a run, and wraps its dialogs in callbacks for
 * use during one. ConversionChoicesOf and AddMorphsChoicesOf share the common part through
 * ReadRunChoices and then add their own fields. The file callbacks hold a reference to the form,
 * so the form must outlive them.
 */
#include "app/WindowChoices.h"

#include "app/MainForm.h"
#include "app/RunningBatchJob.h"
#include "platform/ui/Application.h"

FinishingOptions FinishingOptionsOf(const TMainForm& form, const AdvancedOptions& advanced) {
    FinishingOptions options;
    options.transferMorphs = form.MorphCheck->Checked();
    options.transferMorphNames = form.transferMorphNames;
    options.transferMorphFlags = form.transferMorphFlags;
    options.weld = form.WeldCheck->Checked();
    // The edit's raw text is taken even with the box unticked; no number is parsed here, so bad
    // text cannot fail at this point.
    options.weldAmountText = form.WeldEdit->Text();
    options.regroup = advanced.regroup;
    options.skirt = form.SkirtCheck->Checked();
    options.addSkirtHandles = form.AddBonesCheck->Checked();
    return options;
}

namespace {

void ReadRunChoices(const TMainForm& form, const AdvancedOptions& advanced, RunChoices& choices) {
    choices.runtimes = form.runtimes;
    choices.figures = form.figures;
    // A row of the combo box, not a figure number: fromFigureIndex maps it to an index into
    // figures, so the three belong together. With fromFigureIndex {2, 5}, row 1 means figures[5].
    choices.fromRow = form.FromCombo->ItemIndex();
    choices.fromFigureIndex = form.fromFigureIndex;
    choices.clothingPath = form.ClothingOpenDialog->FileName();
    choices.qualityRow = form.QualityCombo->ItemIndex();
    choices.includeHeadHandsFeet = form.FingerCheck->Checked();
    choices.fixMorphs = form.fixMorphs;
    choices.batchMode = form.batchMode;
    choices.advanced = advanced;
}

}  // namespace

ConversionChoices ConversionChoicesOf(const TMainForm& form, const AdvancedOptions& advanced) {
    ConversionChoices choices;
    ReadRunChoices(form, advanced, choices);
    choices.toRow = form.ToCombo->ItemIndex();
    choices.toFigureIndex = form.toFigureIndex;
    choices.noFalloffZones = form.PoseFixCheck->Checked();
    choices.pokeThrough = form.PokeCheck->Checked();
    choices.pokeAmountText = form.PokeEdit->Text();
    choices.finishing = FinishingOptionsOf(form, advanced);
    return choices;
}

AddMorphsChoices AddMorphsChoicesOf(const TMainForm& form, const AdvancedOptions& advanced) {
    AddMorphsChoices choices;
    ReadRunChoices(form, advanced, choices);
    choices.morphNames = form.MorphList->Items();
    // One entry per name, so morphSelected[i] belongs to morphNames[i].
    for (int row = 0; row < static_cast<int>(choices.morphNames.size()); ++row)
        choices.morphSelected.push_back(form.MorphList->Selected(row));
    choices.addFixMorphs = form.AddFixCheck->Checked();
    choices.addJointControlledMorphs = form.AddJCMCheck->Checked();
    return choices;
}

RunDialogs RunDialogsOf(TMainForm& form) {
    RunDialogs dialogs;
    dialogs.askYesNo = [](const std::string& text, const std::string& caption) {
        // Any answer other than Yes counts as no.
        return Application->MessageBox(text, caption, MB_YESNO) == IDYES;
    };
    // The return type is spelled out because the two returns, nullopt and a file name, would not
    // deduce to one type.
    dialogs.locateClothingMesh = [&form]() -> std::optional<std::string> {
        if (!form.ObjOpenDialog->Execute())
            return std::nullopt;
        return form.ObjOpenDialog->FileName();
    };
    dialogs.chooseOutputCr2Path = [&form] {
        return ChooseOverriddenOutputPath(form, *form.Cr2SaveDialog, &BatchItem::cr2OutputPath);
    };
    dialogs.chooseOutputObjPath = [&form] {
        return ChooseOverriddenOutputPath(form, *form.ObjSaveDialog, &BatchItem::objOutputPath);
    };
    return dialogs;
}
