#include "app/forms/HelpForm.h"

#include "app/forms/ControlPlacement.h"

using namespace placement;

THelpForm::THelpForm() : TForm("HelpForm") {
    SetCaption("Fitloom Help");
    SetBorderStyle(TBorderStyle::Dialog);
    SetBorderIcons({.systemMenu = false, .minimize = false, .maximize = false});
    SetPosition(TPosition::ScreenCenter);
    SetClientSize(516, 325);

    HelpRichEdit = Place<TRichEdit>(*this, this, "HelpRichEdit", 0, 0, 516, 288);
    HelpRichEdit->SetReadOnly(true);
    HelpRichEdit->SetScrollBars(TScrollStyle::Vertical);
    HelpRichEdit->SetColor(clWindow);
    ExitBtn = Button(*this, this, "ExitBtn", "Exit", 220, 295);
}
