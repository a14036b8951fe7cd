#include "platform/ui/FileCtrl.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/Path.h"
#include "platform/ui/Application.h"
#include "platform/ui/UserAction.h"

namespace {

std::string Lowered(std::string text) {
    // tolower is undefined for negative values, which a plain char above 127 may be, hence the
    // cast.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Folder names as a person expects them listed: by name whatever the case, ties by bytes.
bool NameBefore(const std::string& a, const std::string& b) {
    const std::string la = Lowered(a), lb = Lowered(b);
    return la != lb ? la < lb : a < b;
}

std::string ParentFolder(const std::string& directory) {
    std::string folder = directory;
    while (folder.size() > 1 && folder.back() == '\\') folder.pop_back();
    // With trailing backslashes gone, "C:\A\B\" is cut at its last separator to "C:\A", and "\A"
    // gives the root "\". A name without a separator comes back unchanged.
    const auto slash = folder.find_last_of('\\');
    if (slash == std::string::npos)
        return folder;
    if (slash == 0)
        return "\\";
    return folder.substr(0, slash);
}

std::string SubFolder(const std::string& directory, const std::string& name) {
    if (!directory.empty() && directory.back() == '\\')
        return directory + name;
    return directory + "\\" + name;
}

}  // namespace

// ---- TDirectoryListBox

void TDirectoryListBox::SetDirectory(const std::string& directory) {
    ChangeDirectory(directory, false);
}

void TDirectoryListBox::ChangeDirectory(const std::string& directory, bool byUser) {
    if (directory == directory_)
        return;
    directory_ = directory;
    Changed();
    if (byUser) {
        Dispatch(OnChange);
    } else if (OnChange) {
        OnChange(this);
    }
}

std::vector<std::string> TDirectoryListBox::SubFolders() const {
    std::vector<std::string> names;
    if (directory_.empty())
        return names;
    std::error_code error;
    std::filesystem::directory_iterator it(platform::ToNativePath(directory_), error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        std::error_code typeError;
        std::string name = it->path().filename().string();
        // Hidden folders stay out of the list, as in the desktop's own folder choosers.
        if (it->is_directory(typeError) && !name.starts_with('.'))
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end(), NameBefore);
    return names;
}

void TDirectoryListBox::UserOpen(const std::string& subFolder) {
    if (!Enabled())
        return;
    const std::string target =
        subFolder == ".." ? ParentFolder(directory_) : SubFolder(directory_, subFolder);
    ChangeDirectory(target, true);
}

// ---- TDriveComboBox

std::vector<std::string> TDriveComboBox::Drives() const {
    if (Application == nullptr)
        return {};
    return Application->Backend().Drives();
}

void TDriveComboBox::SetDrive(const std::string& drive) {
    ChangeDrive(drive, false);
}

void TDriveComboBox::UserSelect(const std::string& drive) {
    if (!Enabled())
        return;
    ChangeDrive(drive, true);
}

void TDriveComboBox::ChangeDrive(const std::string& drive, bool byUser) {
    if (drive == drive_)
        return;
    // Stored before any handler runs, so a handler reading Drive sees the new one, and one setting
    // the same drive again stops at the check above.
    drive_ = drive;
    Changed();
    // Drives are the backend's roots; the folder list holds Windows-form paths.
    const std::string folder = platform::FromNativePath(drive);
    if (byUser) {
        if (dirList_ != nullptr) {
            ui_detail::RunUserHandler([this, folder](TObject*) { dirList_->SetDirectory(folder); },
                                      dirList_);
        }
        Dispatch(OnChange);
    } else {
        if (dirList_ != nullptr)
            dirList_->SetDirectory(folder);
        if (OnChange)
            OnChange(this);
    }
}
