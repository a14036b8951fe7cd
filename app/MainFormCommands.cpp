// The main window's commands: choosing the clothing, the convert button, the From and To
// changes and the menu's dialogs.
#include <string>

#include "app/FixMorphWeights.h"
#include "app/MainForm.h"
#include "app/WindowRuns.h"
#include "app/forms/AdminForm.h"
#include "app/forms/SettingsForm.h"
#include "platform/Path.h"

void TMainForm::BindCommandHandlers() {
    ChooseBtn->OnClick = [this](TObject* sender) { ChooseBtnClick(sender); };
    ConvertBtn->OnClick = [this](TObject* sender) { ConvertBtnClick(sender); };
    ConvertClothing1->OnClick = [this](TObject* sender) { ConvertBtnClick(sender); };
    FromCombo->OnChange = [this](TObject* sender) { FromComboChange(sender); };
    ToCombo->OnChange = [this](TObject* sender) { ToComboChange(sender); };
    MorphBtn->OnClick = [this](TObject* sender) { MorphBtnClick(sender); };
    MorphsMenuItem->OnClick = [this](TObject* sender) { MorphBtnClick(sender); };
    Settings1->OnClick = [this](TObject* sender) { SettingsBtnClick(sender); };
    Admin1->OnClick = [this](TObject* sender) { Admin1Click(sender); };
    Exit1->OnClick = [this](TObject* sender) { Exit1Click(sender); };
}

std::string TMainForm::ShownClothingPath() const {
    return platform::FromNativePath(ClothingEdit->Text());
}

void TMainForm::ShowClothingPath(const std::string& path) {
    ClothingEdit->SetText(platform::ShownPath(path));
}

void TMainForm::ChooseBtnClick(TObject*) {
    const std::string previous = ShownClothingPath();
    if (!ClothingOpenDialog->Execute())
        return;
    const std::string chosen = ClothingOpenDialog->FileName();
    if (chosen != previous) {
        // Another clothing: the chooser reads its morphs when it next opens.
        transferMorphNames.clear();
        transferMorphFlags.clear();
        morphCachePath.clear();
    }
    ConvertBtn->SetEnabled(true);
    ConvertClothing1->SetEnabled(true);
    TweakFixMorphs1->SetEnabled(true);
    MorphsMenuItem->SetEnabled(true);
    MorphBtn->SetEnabled(true);
    ShowClothingPath(chosen);
    ChooseBtn->SetHint(ClothingEdit->Text());
    LoadFixMorphWeights(this);
    ActionPagesChange(this);
}

void TMainForm::ConvertBtnClick(TObject*) {
    if (ConvertBtn->Caption() == "Convert Clothing") {
        ConvertClothing(this);
    } else {
        AddMorphs(this, std::string(::dataFolder));
    }
}

void TMainForm::FromComboChange(TObject*) {
    LoadFixMorphWeights(this);
    LoadMorphList();
}

void TMainForm::ToComboChange(TObject*) {
    LoadFixMorphWeights(this);
}

void TMainForm::SettingsBtnClick(TObject*) {
    if (SettingsForm != nullptr)
        SettingsForm->ShowModal();
}

void TMainForm::Admin1Click(TObject*) {
    if (AdminForm == nullptr)
        return;
    AdminForm->ShowModal();
    // "Add Figure" refills the lists without their change handlers: the weights and the morph
    // list follow the rows now shown.
    FromComboChange(this);
    ToComboChange(this);
}

void TMainForm::Exit1Click(TObject*) {
    Close();
}

void TMainForm::FigureListChange(TObject*) {
    selectedFigureRow = FigureList->ItemIndex();
}

// The template stripping this once started is kept as StripFigureTemplate, which no command
// reaches.
void TMainForm::FigEditBtnClick(TObject*) {}
