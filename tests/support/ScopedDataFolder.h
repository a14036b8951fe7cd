#pragma once
// Sets the program's data folder for as long as it lives (a test's temporary folder, where the
// figure reader puts its working copy and the support data's paths start), then restores it.
#include <string>

#include "platform/DataFolder.h"

class ScopedDataFolder {
  public:
    explicit ScopedDataFolder(const std::string& folder) : saved_(dataFolder) {
        dataFolder = folder;
    }
    ~ScopedDataFolder() { dataFolder = saved_; }
    ScopedDataFolder(const ScopedDataFolder&) = delete;
    ScopedDataFolder& operator=(const ScopedDataFolder&) = delete;

  private:
    std::string saved_;
};
