#pragma once
// The whole shell in a data folder holding the figure kit (Low quality), shown once so that its
// first showing has loaded the catalogue, the runtimes and the settings; the clothing is chosen
// through the window as a user does.
#include <algorithm>
#include <string>

#include "app/Globals.h"
#include "app/MainForm.h"
#include "tests/app/ShellFixture.h"
#include "tools/figurekit/FigureKit.h"

class KitShellTest : public ShellTest {
  protected:
    void SetUp() override {
        runtime_ = dataFolder + "\\runtime";
        ASSERT_EQ(
            figurekit::WriteFigureKit({dataFolder, runtime_, /*lowOnly=*/true, /*seed=*/1}).error,
            "");
        MainForm->Show();
        SelectFigure(*MainForm->FromCombo, "Figure A");
        SelectFigure(*MainForm->ToCombo, "Figure B");
    }

    // A person choosing a row: the change handler runs.
    static void SelectFigure(TComboBox& combo, const std::string& name) {
        const auto& rows = combo.Items();
        const auto row = std::find(rows.begin(), rows.end(), name);
        ASSERT_NE(row, rows.end()) << name;
        if (combo.ItemIndex() != row - rows.begin())
            combo.UserSelect(static_cast<int>(row - rows.begin()));
    }

    std::string Garment(const std::string& name) const {
        return runtime_ + "\\Runtime\\libraries\\character\\" + figurekit::kKitLibraryFolder +
               "\\" + name + ".cr2";
    }
    std::string Converted(const std::string& folder, const std::string& file) const {
        return runtime_ + "\\Runtime\\" + folder + "\\!Converted\\" + file;
    }
    // The relative path of a file in the runtime, for the folder helpers.
    std::string InRuntime(const std::string& relative) const { return "runtime/" + relative; }

    void ChooseClothing(const std::string& path) {
        Backend().ExpectOpenDialog(path);
        MainForm->ChooseBtn->UserClick();
        Backend().VerifyAllUsed();
    }

    std::string Status() const { return MainForm->ProgressLbl->Caption(); }

    std::string runtime_;
};
