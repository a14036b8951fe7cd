// The main window's views of the figure catalogue and the quality that its vertex-list paths
// follow.
#include "app/FigureCatalogue.h"
#include "app/MainForm.h"
#include "app/forms/AdminForm.h"
#include "platform/ui/Vcl.h"

namespace {

// Shown by EndForEmptyCatalogue as the last thing before the window closes.
constexpr const char* kNoFiguresMessage =
    "You do not have any figures support installed.\n"
    "Install at least one figure support pack in order to use FL.\n";

// Empties the combos together with their index maps, because a row is turned into a figure through
// the map entry of the same number. Clearing one without the other would pair rows with the wrong
// figures.
void ClearFigureLists(TMainForm& form) {
    form.FromCombo->ClearItems();
    form.ToCombo->ClearItems();
    form.FigureList->ClearItems();
    if (AdminForm != nullptr)
        AdminForm->FixFigCombo->ClearItems();
    form.toFigureIndex.clear();
    form.fromFigureIndex.clear();
}

// Without a figure nothing can be converted: the program tells why and ends.
void EndForEmptyCatalogue(TMainForm& form) {
    if (Application != nullptr)
        Application->MessageBox(kNoFiguresMessage, Application->Title(), MB_OK);
    form.Close();
}

}  // namespace

// Expects the catalogue in its final order: the maps store positions in figures, so sorting or
// erasing there afterwards calls for another fill.
void FillFigureLists(TMainForm& form) {
    ClearFigureLists(form);
    if (form.figures.empty()) {
        EndForEmptyCatalogue(form);
        return;
    }
    for (int i = 0; i < static_cast<int>(form.figures.size()); ++i) {
        const std::string& name = form.figures[i].name;
        form.FromCombo->AddItem(name);
        if (AdminForm != nullptr)
            AdminForm->FixFigCombo->AddItem(name);
        form.fromFigureIndex.push_back(i);
        form.ToCombo->AddItem(name);
        form.toFigureIndex.push_back(i);
        form.FigureList->AddItem({.caption = name, .subItems = {}});
    }
    // Row 0 exists here, since the empty catalogue has already returned.
    form.FromCombo->SetItemIndex(0);
    form.ToCombo->SetItemIndex(0);
    if (AdminForm != nullptr)
        AdminForm->FixFigCombo->SetItemIndex(0);
    form.ToCombo->SetEnabled(true);
}

// Only the stored paths change, for the whole catalogue and not just the selected figures, so a
// figure picked later already follows the chosen quality.
void TMainForm::QualityComboChange(TObject*) {
    const int quality = QualityCombo->ItemIndex();
    for (FigureInfo& figure : figures)
        figure.vertexListPath = FigureVertexListPath(figure.name, quality);
}
