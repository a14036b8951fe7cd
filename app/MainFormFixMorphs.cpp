// "Adjust Fix Morphs...": the dialog on a copy of the weights, saved for the clothing on "Ok".
#include "app/FixMorphWeights.h"
#include "app/MainForm.h"
#include "app/forms/FixMorphForm.h"
#include "geometry/TextUtils.h"
#include "platform/Path.h"

void TMainForm::TweakFixMorphs1Click(TObject*) {
    const auto [fromFigure, toFigure] = SelectedFixMorphFigures(*this);
    // Either figure pointer may be null; this blank record then stands in, so the dialog gets
    // empty text and no null pointer is followed.
    const FigureInfo none;
    const FigureInfo& from = fromFigure != nullptr ? *fromFigure : none;
    const FigureInfo& to = toFigure != nullptr ? *toFigure : none;
    const std::string clothing = FileNameOfPath(ShownClothingPath());

    FixMorphForm->ClothingEdit->SetText(clothing);
    FixMorphForm->SourceEdit->SetText(from.folder);
    FixMorphForm->TargetEdit->SetText(to.folder);
    FixMorphForm->figurePrefix = from.fixPrefix;
    FillMorphGrid(FixMorphForm, fixMorphs);
    if (FixMorphForm->ShowModal() != mrOk)
        return;

    // Taken over before the save, so after a failed write the window still holds the new weights,
    // until a figure or clothing change loads them again.
    fixMorphs = FixMorphForm->fixMorphs;
    // Built from the clothing's file name without its folder, so same-named clothing in two
    // folders shares one path for the same From and To.
    const std::string path = ClothingFixWeightsPath(from.fixPrefix, to.folder, clothing);
    if (!SaveClothingFixWeights(path, fixMorphs)) {
        Application->MessageBox(
            "Could not save the fix morph weights to " + platform::ShownPath(path) + ".",
            Application->Title(), MB_OK | MB_ICONERROR);
    }
}
