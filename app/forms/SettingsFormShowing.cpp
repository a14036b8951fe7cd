// Showing the settings dialog and closing it: "Ok" commits the runtime list and writes both
// files, "Cancel" drops the list and turns the options back to their states at showing.
#include <string>
#include <vector>

#include "app/Globals.h"
#include "app/MainForm.h"
#include "app/RuntimeFolders.h"
#include "app/forms/SettingsForm.h"
#include "geometry/TextUtils.h"
#include "platform/Path.h"
#include "platform/ReplacingFile.h"

namespace {

// Never leaves a half-written file where a good one stood.
bool WriteTextFile(const std::string& path, const std::string& text) {
    platform::ReplacingFile file(path);
    if (!file.IsOpen())
        return false;
    file.Stream() << text;
    return file.Commit();
}

}  // namespace

void TSettingsForm::FormShow(TObject*) {
    currentRuntime = 0;
    runtimes = MainForm != nullptr ? MainForm->runtimes : std::vector<std::string>();
    ShowRuntimeList(*this);
    savedOptions = OptionStates();
}

void TSettingsForm::OkBtnClick(TObject*) {
    if (MainForm != nullptr)
        MainForm->runtimes = runtimes;

    for (std::string& word : reservedWords) {
        if (word.empty())
            word = kBlankWord;
    }
    const std::string runtimeList = dataFolder + "\\runtime_list.txt";
    const std::string settings = dataFolder + "\\settings.ini";
    std::vector<std::string> failed;
    if (!WriteTextFile(runtimeList, RuntimeListText(runtimes)))
        failed.push_back(platform::ShownPath(runtimeList));
    if (!WriteTextFile(settings, SettingsText(CurrentSettings())))
        failed.push_back(platform::ShownPath(settings));

    CreateRuntimeFolders(runtimes);

    // The choices hold for this run all the same; the user learns they will not be kept.
    if (!failed.empty() && Application != nullptr) {
        Application->MessageBox("Could not save " + JoinStrings(failed, " and ") + ".",
                                Application->Title(), MB_OK | MB_ICONERROR);
    }
}

void TSettingsForm::CancelBtnClick(TObject*) {
    SetOptionStates(savedOptions);
}

// Only the two buttons close the dialog; a window closed by other means (the window manager)
// counts as "Cancel", so its option changes do not stay behind a cancelled result.
void TSettingsForm::FormClose(TObject*) {
    if (ShowingModal() && ModalResult() == mrNone)
        CancelBtnClick(this);
}
