// What the fix-morph dialog does: filling the grid, its buttons and its cell painting.
#include <optional>

#include "app/FixMorphWeights.h"
#include "app/forms/FixMorphForm.h"
#include "app/forms/HelpForm.h"
#include "platform/Exceptions.h"
#include "platform/NumberText.h"

namespace {

constexpr int kNameCol = 0;
constexpr int kAmountCol = 1;
constexpr TColor kWeightedRowColor = 0xE6E6FF;  // RGB (230, 230, 255)

// The amount as the grid shows it: at most three significant digits, exactly two decimals.
std::string AmountText(double weight) {
    return platform::FloatToStrF(weight, platform::FloatFormat::Fixed, 3, 2);
}

// The amount of a row, or nothing while its text is not a number (being typed, say).
std::optional<double> RowAmount(const TStringGrid& grid, int row) {
    try {
        return platform::StrToFloat(grid.Cell(kAmountCol, row));
    } catch (const platform::EConvertError&) {
        return std::nullopt;
    }
}

}  // namespace

void FillMorphGrid(TFixMorphForm* form, std::vector<FixMorph> fixMorphs) {
    form->fixMorphs = std::move(fixMorphs);
    TStringGrid& grid = *form->MorphGrid;
    grid.SetRowCount(static_cast<int>(form->fixMorphs.size()));
    for (std::size_t i = 0; i < form->fixMorphs.size(); ++i) {
        const int row = static_cast<int>(i);
        grid.SetCell(kNameCol, row, form->fixMorphs[i].name);
        grid.SetCell(kAmountCol, row, AmountText(form->fixMorphs[i].weight));
    }
}

// Every amount is read before any weight changes, so a bad one leaves the dialog open with the
// weights as they were, and says which row it is in.
void TFixMorphForm::OkBtnClick(TObject*) {
    std::vector<double> weights;
    for (std::size_t i = 0; i < fixMorphs.size(); ++i) {
        const int row = static_cast<int>(i);
        try {
            weights.push_back(platform::StrToFloat(MorphGrid->Cell(kAmountCol, row)));
        } catch (const platform::EConvertError& error) {
            Application->MessageBox("Row " + std::to_string(row + 1) + " (" + fixMorphs[i].name +
                                        "): " + error.Message(),
                                    Caption(), MB_OK | MB_ICONERROR);
            return;
        }
    }
    for (std::size_t i = 0; i < fixMorphs.size(); ++i) fixMorphs[i].weight = weights[i];
    SetModalResult(mrOk);
}

void TFixMorphForm::ZeroBtnClick(TObject*) {
    for (FixMorph& fixMorph : fixMorphs) fixMorph.weight = 0.0;
    FillMorphGrid(this, fixMorphs);
}

void TFixMorphForm::ResetBtnClick(TObject*) {
    FillMorphGrid(this,
                  DefaultFixMorphWeights(figurePrefix, TargetEdit->Text(), SourceEdit->Text()));
}

void TFixMorphForm::HelpBtnClick(TObject* Sender) {
    ShowHelpForButton(Sender);
}

// A row whose amount is not 0 is drawn light blue with black text, name and amount alike. The
// grid paints every cell anew when any cell changes, so a row changes colour as a whole.
void TFixMorphForm::MorphGridDrawCell(TObject*, int, int ARow, TCellPaint& paint) {
    const std::optional<double> amount = RowAmount(*MorphGrid, ARow);
    if (!amount || *amount == 0.0)
        return;
    paint.background = kWeightedRowColor;
    paint.font.color = clBlack;
}

// One digit, the user's decimal separator, two digits.
void TFixMorphForm::MorphGridGetEditMask(TObject*, int, int, std::string& mask) {
    const char separator = platform::FloatToStrF(1.2, platform::FloatFormat::Fixed, 15, 1)[1];
    mask = separator == '.' ? "0.00" : "0,00";
}
