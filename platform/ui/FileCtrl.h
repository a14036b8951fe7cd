#pragma once
// The drive box and the folder list. Drives are the roots the backend lists (mount points on
// Linux); folders are Windows-form paths. A drive box linked to a folder list moves the list
// to the chosen drive.
#include <string>
#include <vector>

#include "platform/ui/Control.h"

class TDirectoryListBox : public TWinControl {
public:
    using TWinControl::TWinControl;

    const std::string& Directory() const { return directory_; }
    // Moves the list to a folder; runs OnChange when the folder changes, from code as from the user.
    void SetDirectory(const std::string& directory);
    // The sub-folders of the current folder, sorted by name.
    std::vector<std::string> SubFolders() const;

    // A person opening a sub-folder by name, or ".." for the parent folder.
    void UserOpen(const std::string& subFolder);

    TNotifyEvent OnChange;

private:
    std::string directory_;
};

class TDriveComboBox : public TWinControl {
public:
    using TWinControl::TWinControl;

    std::vector<std::string> Drives() const;
    const std::string& Drive() const { return drive_; }
    // Chooses a drive; moves a linked folder list there and runs OnChange when it changes.
    void SetDrive(const std::string& drive);

    TDirectoryListBox* DirList() const { return dirList_; }
    void SetDirList(TDirectoryListBox* list) { dirList_ = list; }

    void UserSelect(const std::string& drive) { SetDrive(drive); }

    TNotifyEvent OnChange;

private:
    std::string drive_;
    TDirectoryListBox* dirList_ = nullptr;
};
