// "Choose...": which of the clothing's own morphs a conversion carries along. The choice is
// kept per clothing path; the chooser edits a copy.
#include <string>
#include <vector>

#include "app/FormReports.h"
#include "app/Globals.h"
#include "app/MainForm.h"
#include "app/Reporting.h"
#include "app/forms/MorphForm.h"
#include "figure/cr2Node.h"
#include "geometry/TextUtils.h"

void TMainForm::MorphBtnClick(TObject*) {
    if (MorphForm == nullptr)
        return;
    const std::string path = ShownClothingPath();
    if (path != morphCachePath) {
        cr2Node clothing;
        std::string error;
        // A file that does not load gives no names, and is read again at the next opening, so
        // a mended file shows its morphs.
        const bool loaded = clothing.LoadCr2File(path, error, ReportsToForm(MainForm));
        morphCachePath = loaded ? path : std::string();
        transferMorphNames = clothing.GetMorphNames();
        transferMorphFlags.assign(transferMorphNames.size(), true);
    }
    MorphForm->Cr2Lbl->SetCaption(FileNameOfPath(path));
    MorphForm->morphNames = transferMorphNames;
    MorphForm->morphFlags = transferMorphFlags;
    // The loading reported its progress there.
    SetStatusCaption(this, "");
    ProgressBar->SetPosition(0);
    if (MorphForm->ShowModal() == mrOk)
        transferMorphFlags = MorphForm->morphFlags;
}
