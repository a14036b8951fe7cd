// Creating, showing and closing the main window.
#include <ios>

#include "app/FigureCatalogue.h"
#include "app/MainForm.h"
#include "app/Reporting.h"
#include "app/RuntimeFolders.h"
#include "app/RuntimeList.h"
#include "app/ScrambleAlphabet.h"
#include "app/SettingsLoad.h"
#include "app/forms/SettingsForm.h"
#include "platform/Path.h"

void TMainForm::FormCreate(TObject*) {
    // The data folder is where the program was started, not where it is installed.
    ::dataFolder = platform::CurrentDirectory();
    dataFolder = ::dataFolder;
    helpFolder = ::dataFolder + "\\help";
    errorFolder = ::dataFolder + "\\error";

    // A log that cannot be created is no reason to stop: its lines are dropped.
    debugLog.open(platform::ToNativePath(::dataFolder + "\\debug.txt"),
                  std::ios::out | std::ios::trunc | std::ios::binary);
    LogLine(this, "Debug file opened");

    firstShowDone = false;
    scrambleAlphabet = std::string(kScrambleAlphabet);
    QualityCombo->SetItemIndex(0);
    batchMode = false;
}

// The start-up work that needs the other forms waits for the first showing.
void TMainForm::FormShow(TObject*) {
    if (firstShowDone)
        return;
    firstShowDone = true;
    selectedFigureRow = -1;
    LoadFigureList(*this, false);
    LoadFigureList(*this, true);
    SortFigureList(figures);

    runtimes = ReadRuntimeList(dataFolder + "\\runtime_list.txt");
    if (SettingsForm != nullptr) {
        SettingsForm->runtimes = runtimes;
        // Without settings the user must choose them, or the program does not start.
        if (!LoadSettings(*SettingsForm) && SettingsForm->ShowModal() != mrOk) {
            Close();
            return;
        }
    }
    CreateRuntimeFolders(runtimes);

    FillFigureLists(*this);
    if (figures.empty())
        return;  // the window is closing after its message
    LoadMorphList();
    ActionPagesChange(this);
}

void TMainForm::FormClose(TObject*) {
    debugLog.close();
}
