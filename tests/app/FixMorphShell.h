#pragma once
// The shell with a catalogue of two figures in the main window's From and To lists, a chosen
// clothing and a default_fix.txt of three names, for the fix-morph weights and their dialog.
#include "app/MainForm.h"
#include "tests/app/ShellFixture.h"

class FixMorphShellTest : public ShellTest {
  protected:
    FixMorphShellTest() {
        MainForm->figures = {Figure("Figure A", "FigA", "figA"),
                             Figure("Figure B", "FigB", "figB")};
        MainForm->fromFigureIndex = {0, 1};
        MainForm->toFigureIndex = {0, 1};
        MainForm->FromCombo->SetItems({"Figure A", "Figure B"});
        MainForm->ToCombo->SetItems({"Figure A", "Figure B"});
        MainForm->ClothingEdit->SetText("C:\\runtime\\Runtime\\libraries\\character\\Shirt.cr2");
    }

    static FigureInfo Figure(const std::string& name, const std::string& folder,
                             const std::string& fixPrefix) {
        FigureInfo figure;
        figure.name = name;
        figure.folder = folder;
        figure.intermediateName = name;
        figure.fixPrefix = fixPrefix;
        return figure;
    }

    void WriteNames() const {
        folder_.Write("figures/fix morphs/default_fix.txt", "Whole Body\r\nChest\r\n\r\nHips\r\n");
    }

    // Rows of the From and To lists; -1 selects none.
    void SelectFigures(int from, int to) {
        MainForm->FromCombo->SetItemIndex(from);
        MainForm->ToCombo->SetItemIndex(to);
    }
};
