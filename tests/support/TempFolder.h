#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it at the end.
#include <string>

class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Native() const { return native_; }  // with '/'
    std::string Path() const;                              // Windows form, with '\'
    // The Windows-form path of a file or folder in it ('\' between the names of relative).
    std::string PathOf(const std::string& relative) const { return Path() + "\\" + relative; }

  private:
    std::string native_;
};
