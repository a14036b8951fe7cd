// Creating, showing and closing the main window.
#include <ios>

#include "app/MainForm.h"
#include "app/Reporting.h"
#include "app/ScrambleAlphabet.h"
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

void TMainForm::FormShow(TObject*) {}

void TMainForm::FormClose(TObject*) {
    debugLog.close();
}
