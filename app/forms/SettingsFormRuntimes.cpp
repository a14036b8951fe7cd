// The runtime list of the settings dialog: browsing and editing the working copy, and the
// folder boxes that show its entries and find new ones.
//
// The drives are the roots the backend lists (mount points). The file system's root "\" plays
// the part of the system drive: the boxes rest there while the list is empty, and every entry
// is shown by way of it, so both boxes reload even when the drive does not change. An entry's
// drive is the longest listed root that holds it.
#include <string>
#include <vector>

#include "app/forms/SettingsForm.h"
#include "platform/Path.h"

namespace {

constexpr const char* kSystemRoot = "\\";

bool RootHolds(const std::string& root, const std::string& folder) {
    if (!folder.starts_with(root))
        return false;
    return folder.size() == root.size() || root.ends_with('\\') || folder[root.size()] == '\\';
}

// The listed root (as the backend lists it) that holds folder; the system root when none does.
std::string DriveOf(const TDriveComboBox& drives, const std::string& folder) {
    std::string best;
    std::size_t bestLength = 0;
    for (const std::string& drive : drives.Drives()) {
        const std::string root = platform::FromNativePath(drive);
        if (RootHolds(root, folder) && (best.empty() || root.size() > bestLength)) {
            best = drive;
            bestLength = root.size();
        }
    }
    return best.empty() ? kSystemRoot : best;
}

void RestAtSystemDrive(TSettingsForm& form) {
    form.RuntimeDirBox->SetDirectory(kSystemRoot);
    form.RuntimeDriveBox->SetDrive(DriveOf(*form.RuntimeDriveBox, kSystemRoot));
}

// The root whose Runtime folder this is; "" when the folder is no Runtime folder (only these
// two spellings count) or is the Runtime folder at the file system's root, whose root would
// be an empty entry.
std::string RootOfRuntimeFolder(const std::string& folder) {
    if (!folder.ends_with("\\Runtime") && !folder.ends_with("\\runtime"))
        return "";
    return folder.substr(0, folder.size() - 8);
}

}  // namespace

void ShowRuntimeList(TSettingsForm& form) {
    const int n = static_cast<int>(form.runtimes.size());
    form.RuntimeLbl->SetCaption(std::to_string(n) + " Runtimes added.");
    form.RuntimeMemo->SetVisible(false);
    if (n == 0) {
        for (TControl* control : {form.NextBtn, form.PrevBtn, form.DeleteBtn, form.OkBtn})
            control->SetEnabled(false);
        form.currentRuntime = -1;
        RestAtSystemDrive(form);
        form.RuntimeMemo->SetVisible(true);
        return;
    }
    form.DeleteBtn->SetEnabled(true);
    form.OkBtn->SetEnabled(true);
    form.NextBtn->SetEnabled(n > 1);
    form.PrevBtn->SetEnabled(n > 1);
    if (form.currentRuntime < 0 || form.currentRuntime >= n)
        return;
    const std::string& entry = form.runtimes[static_cast<std::size_t>(form.currentRuntime)];
    RestAtSystemDrive(form);
    form.RuntimeDriveBox->SetDrive(DriveOf(*form.RuntimeDriveBox, entry));
    form.RuntimeDirBox->SetDirectory(entry);
}

void TSettingsForm::RuntimeDirBoxChange(TObject*) {
    const std::string root = RootOfRuntimeFolder(RuntimeDirBox->Directory());
    bool listed = false;
    for (const std::string& entry : runtimes) listed = listed || entry == root;
    AddRuntimeBtn->SetEnabled(!root.empty() && !listed);
}

void TSettingsForm::RuntimeDriveBoxChange(TObject*) {
    // The drive box has moved the folder list already.
    RuntimeDirBox->SetFocus();
}

void TSettingsForm::AddRuntimeBtnClick(TObject*) {
    const std::string root = RootOfRuntimeFolder(RuntimeDirBox->Directory());
    if (root.empty())
        return;
    runtimes.push_back(root);
    currentRuntime = static_cast<int>(runtimes.size()) - 1;
    ShowRuntimeList(*this);
}

void TSettingsForm::NextBtnClick(TObject*) {
    const int n = static_cast<int>(runtimes.size());
    if (n == 0)
        return;
    currentRuntime = currentRuntime + 1 >= n ? 0 : currentRuntime + 1;
    ShowRuntimeList(*this);
}

void TSettingsForm::PrevBtnClick(TObject*) {
    const int n = static_cast<int>(runtimes.size());
    if (n == 0)
        return;
    currentRuntime = currentRuntime <= 0 ? n - 1 : currentRuntime - 1;
    ShowRuntimeList(*this);
}

void TSettingsForm::DeleteBtnClick(TObject*) {
    if (currentRuntime < 0 || currentRuntime >= static_cast<int>(runtimes.size()))
        return;
    const int removed = currentRuntime;
    runtimes.erase(runtimes.begin() + removed);
    currentRuntime = removed > 0 ? removed - 1 : static_cast<int>(runtimes.size()) - 1;
    ShowRuntimeList(*this);
}
