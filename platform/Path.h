#pragma once
// The file layer. Inside the program every path is a Windows-form string with '\' separators;
// only these functions turn it into a native path. Poser content is authored on
// case-insensitive disks, so a component that does not exist with its exact case is found by a
// case-insensitive match in its folder.
#include <string>

namespace platform {

// '\' becomes '/', and each component that is missing with its exact case is replaced by a
// case-insensitive match where its folder has one. Components that match nothing are kept as
// given, so the result also names files about to be created.
std::string ToNativePath(const std::string& path);

// '\' or '/': either separates the components of a path a user or a file gives.
constexpr bool IsPathSeparator(char c) {
    return c == '\\' || c == '/';
}

// A path from the system (working directory, dialog, directory list): '/' becomes '\'.
std::string FromNativePath(const std::string& nativePath);

// A path as the file system writes it, for messages, status texts and error windows that name
// a file: the native form of ToNativePath. Debug-log lines keep the Windows form.
std::string ShownPath(const std::string& path);

// The process's working directory in Windows form, whatever its length.
std::string CurrentDirectory();

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);

// Creates one folder whose parent exists; false when it cannot be made or is there already.
bool CreateFolder(const std::string& path);
// Creates the folder the file at filePath lies in when it is missing (one level: its parent must
// exist), so a data folder's subfolder that was removed is made again before a save.
void CreateFolderOf(const std::string& filePath);

// Copies a file byte for byte, replacing the destination; false on any failure.
bool CopyFileBytes(const std::string& from, const std::string& to);

bool RemoveFile(const std::string& path);

}  // namespace platform
