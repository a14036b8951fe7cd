#pragma once
// What a pipeline asks of the person running it, in the middle of a run: the caller decides how
// (the main window's message box and file dialogs, or a test's answers). An empty callback
// answers "no" or "cancelled".
#include <functional>
#include <optional>
#include <string>

struct RunDialogs {
    // A Yes/No question; true for Yes.
    std::function<bool(const std::string& text, const std::string& caption)> askYesNo;
    // The clothing mesh the person located, or nullopt when they cancelled.
    std::function<std::optional<std::string>()> locateClothingMesh;
    // The output paths when an advanced option overrides them: from a save dialog, or in batch
    // mode the running job's; nullopt when cancelled (or no job runs).
    std::function<std::optional<std::string>()> chooseOutputCr2Path;
    std::function<std::optional<std::string>()> chooseOutputObjPath;

    bool AskYesNo(const std::string& text, const std::string& caption) const {
        return askYesNo && askYesNo(text, caption);
    }
    std::optional<std::string> LocateClothingMesh() const {
        return locateClothingMesh ? locateClothingMesh() : std::nullopt;
    }
    std::optional<std::string> ChooseOutputCr2Path() const {
        return chooseOutputCr2Path ? chooseOutputCr2Path() : std::nullopt;
    }
    std::optional<std::string> ChooseOutputObjPath() const {
        return chooseOutputObjPath ? chooseOutputObjPath() : std::nullopt;
    }
};
