// The handlers that keep the option controls' dependants enabled or disabled.
#include "app/MainForm.h"

namespace {

// An amount edit is usable only with its box ticked, and looks it.
void FollowCheck(const TCheckBox& check, TMaskEdit& edit) {
    edit.SetEnabled(check.Checked());
    edit.SetColor(check.Checked() ? clWindow : clBtnFace);
}

}  // namespace

void TMainForm::SkirtCheckClick(TObject*) {
    AddBonesCheck->SetEnabled(SkirtCheck->Checked());
}

void TMainForm::PokeCheckClick(TObject*) {
    FollowCheck(*PokeCheck, *PokeEdit);
}

void TMainForm::WeldCheckClick(TObject*) {
    FollowCheck(*WeldCheck, *WeldEdit);
}
