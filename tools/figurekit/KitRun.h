#pragma once
// The whole program without a screen, started in a kit's data folder, for benchmarks and tools
// that run the two pipelines on the kit's shirt as a person would: Figure A's shirt, Figure A to
// Figure B. The data folder is the working directory while the shell lives (the main window takes
// its data folder from there), and the one before is restored at the end.
#include <filesystem>
#include <memory>
#include <string>

#include "tools/figurekit/QuietBackend.h"

class TApplication;

namespace figurekit {

struct KitRunChoices {
    int quality = 2;  // row of the quality box: 0 Low, 1 Medium, 2 High
    bool transferMorphs = true;
    bool weld = true;
    std::string weldAmount = "1";
};

class KitShell {
  public:
    // dataFolder and runtimeFolder as WriteFigureKit was given them (Windows form).
    KitShell(const std::string& dataFolder, const std::string& runtimeFolder,
             const KitRunChoices& choices);
    ~KitShell();
    KitShell(const KitShell&) = delete;
    KitShell& operator=(const KitShell&) = delete;

    // Convert Clothing on the shirt; the status line at the end.
    std::string Convert();
    // Add Morphs on the shirt with every morph of the list and the fix and joint-controlled
    // morphs; the status line at the end.
    std::string AddMorphs();

    const QuietBackend& Backend() const { return backend_; }

  private:
    std::filesystem::path previousFolder_;
    QuietBackend backend_;
    std::unique_ptr<TApplication> application_;
    std::string dataFolder_;
};

}  // namespace figurekit
