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
    // Moves the list to a folder; runs OnChange when the folder changes, from code as from the
    // user.
    void SetDirectory(const std::string& directory);
    // The sub-folders of the current folder, sorted by name.
    std::vector<std::string> SubFolders() const;

    // A person opening a sub-folder by name, or ".." for the parent folder.
    void UserOpen(const std::string& subFolder);

    TNotifyEvent OnChange;

  private:
    void ChangeDirectory(const std::string& directory, bool byUser);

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

    // A person choosing a drive: as SetDrive, with the handlers run as a user action's.
    void UserSelect(const std::string& drive);

    TNotifyEvent OnChange;

  private:
    void ChangeDrive(const std::string& drive, bool byUser);

    std::string drive_;
    TDirectoryListBox* dirList_ = nullptr;
};
