// The convert button follows the action page: it converts on "Convert" and adds morphs on
// "Add Morphs".
#include "app/MainForm.h"

void TMainForm::ActionPagesChange(TObject*) {
    if (ActionPages->ActivePage() == ConvertPage) {
        ConvertBtn->SetCaption("Convert Clothing");
        // Converting needs a target figure.
        const bool canConvert = !toFigureIndex.empty();
        ConvertBtn->SetEnabled(canConvert);
        BatchAddBtn->SetEnabled(canConvert);
        return;
    }
    ConvertBtn->SetCaption("Add Morphs");
    ConvertBtn->SetEnabled(true);
    BatchAddBtn->SetEnabled(true);
}
