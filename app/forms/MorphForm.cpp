/*
 * Shows morphNames as a multiple-selection list and keeps morphFlags in step with it. Both vectors
 * must be filled before the form is shown, since FormShow copies them into the list; each click
 * then copies the selection back.
 */
#include "app/forms/MorphForm.h"

#include <algorithm>

#include "app/forms/ControlPlacement.h"

using namespace placement;

TMorphForm::TMorphForm() : TForm("MorphForm") {
    SetCaption("Choose Morphs");
    SetBorderStyle(TBorderStyle::Dialog);
    SetPosition(TPosition::ScreenCenter);
    SetClientSize(260, 340);

    Cr2Lbl = Label(*this, this, "Cr2Lbl", "", 8, 8, 244);
    Cr2Lbl->SetAlignment(TAlignment::Center);
    MorphList = Place<TListBox>(*this, this, "MorphList", 8, 30, 244, 268);
    MorphList->SetMultiSelect(true);
    MorphList->SetColor(clWindow);
    OkBtn = ResultButton(*this, this, "OkBtn", "OK", mrOk, 46, 306);
    CancelBtn = ResultButton(*this, this, "CancelBtn", "Cancel", mrCancel, 139, 306);

    OnShow = [this](TObject* sender) { FormShow(sender); };
    MorphList->OnClick = [this](TObject* sender) { MorphListClick(sender); };
}

void TMorphForm::FormShow(TObject*) {
    MorphList->SetItems(morphNames);
    // The shorter length bounds the loop: with 5 names and 3 flags, only rows 0 to 2 are set from
    // flags.
    const std::size_t rows = std::min(morphNames.size(), morphFlags.size());
    for (std::size_t row = 0; row < rows; ++row)
        MorphList->SetSelected(static_cast<int>(row), morphFlags[row]);
}

void TMorphForm::MorphListClick(TObject*) {
    // The flags are overwritten in place and never grow, so a row without a flag is ignored.
    const std::size_t rows = std::min(morphFlags.size(), MorphList->Items().size());
    for (std::size_t row = 0; row < rows; ++row)
        morphFlags[row] = MorphList->Selected(static_cast<int>(row));
}
