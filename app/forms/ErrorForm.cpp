/*
 * Shows a red headline above a read-only, scrolling text that is loaded from topicPath on each
 * showing, so the path must be set before the form is shown. The headline starts empty and is
 * filled from outside.
 */
#include "app/forms/ErrorForm.h"

#include "app/forms/ControlPlacement.h"

using namespace placement;

TErrorForm::TErrorForm() : TForm("ErrorForm") {
    SetCaption("Fitloom Error");
    SetBorderStyle(TBorderStyle::Dialog);
    SetPosition(TPosition::ScreenCenter);
    SetClientSize(355, 166);

    ErrorLbl = Label(*this, this, "ErrorLbl", "", 8, 8, 339);
    // Label makes a control 16 high; 30 gives the wrapped headline room for a second line.
    ErrorLbl->SetBounds(8, 8, 339, 30);
    ErrorLbl->SetAlignment(TAlignment::Center);
    ErrorLbl->SetWordWrap(true);
    ErrorLbl->SetFont({.color = clRed, .bold = true});

    ErrorEdit = Place<TRichEdit>(*this, this, "ErrorEdit", 8, 42, 339, 86);
    ErrorEdit->SetReadOnly(true);
    ErrorEdit->SetScrollBars(TScrollStyle::Vertical);
    ErrorEdit->SetColor(clWindow);
    ErrorEdit->SetFontColor(clBlack);

    OkBtn = ResultButton(*this, this, "OkBtn", "Ok", mrOk, 140, 135);
    OkBtn->SetDefault(true);
    OkBtn->SetCancel(true);  // its only closing button

    OnShow = [this](TObject* sender) { FormShow(sender); };
}

// Every showing reads the topic again, so an edited topic shows its new text.
void TErrorForm::FormShow(TObject*) {
    ErrorEdit->Clear();
    ErrorEdit->LoadFromFile(topicPath);
}
