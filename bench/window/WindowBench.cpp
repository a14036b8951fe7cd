// One Convert Clothing run through the main window, as a person starts it: the kit's shirt
// refined 4 by 4 per quad, Figure A -> Figure B at High, "Transfer morphs" and "Weld" on, the
// influences computed afresh each time. Once over a backend that draws nothing (the work alone)
// and once in the Qt window (offscreen), in the same process and run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Globals.h"
#include "app/MainForm.h"
#include "app/Startup.h"
#include "app/forms/SettingsForm.h"
#include "bench/Ratio.h"
#include "bench/window/RefinedMesh.h"
#include "figure/cr2Node.h"
#include "geometry/WavefrontOBJ.h"
#include "platform/Path.h"
#include "platform/qt/QtBackend.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "tools/figurekit/FigureKit.h"
#include "tools/figurekit/QuietBackend.h"
#include "tools/figurekit/ShellAlphabet.h"

namespace {

struct KitFolder {
    std::filesystem::path native = std::filesystem::temp_directory_path() / "fitloom-bench-window";
    std::string data = platform::FromNativePath(native.string());
    std::string runtime = data + "\\runtime";
    std::string shirtCr2 = runtime + "\\Runtime\\libraries\\character\\" +
                           figurekit::kKitLibraryFolder + "\\Shirt.cr2";
    std::string shirtObj =
        runtime + "\\Runtime\\geometries\\" + figurekit::kKitLibraryFolder + "\\Shirt.obj";
    std::size_t shirtVertices = 0;

    KitFolder() {
        std::filesystem::remove_all(native);
        figurekit::UseShellScrambleAlphabet();
        const std::string error = figurekit::WriteFigureKit({data, runtime, false, 1}).error;
        if (!error.empty())
            std::fprintf(stderr, "figure kit: %s\n", error.c_str());
        WavefrontOBJ shirt;
        shirt.Load(shirtObj);
        WavefrontOBJ refined = benchmesh::RefinedMesh(shirt, 4);
        shirtVertices = refined.vertices.size();
        if (!refined.Export(shirtObj))
            std::fprintf(stderr, "could not write %s\n", shirtObj.c_str());
    }
};

const KitFolder& Kit() {
    static const KitFolder kit;
    return kit;
}

// The clothing dialog answers with the kit's shirt; nothing else may ask a person anything.
template <class Base>
class ShirtChoosing : public Base {
  public:
    using Base::Base;
    bool ExecuteOpenDialog(TFileDialog& dialog) override {
        dialog.SetFileName(Kit().shirtCr2);
        return true;
    }
};

QtBackend& Window() {
    static int argc = 1;
    static char name[] = "fitloom_bench_window";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);  // a display is not needed
    static ShirtChoosing<QtBackend> backend(argc, argv);
    return backend;
}

void Select(TComboBox& combo, const std::string& name) {
    const auto& rows = combo.Items();
    const auto row = std::find(rows.begin(), rows.end(), name);
    if (row != rows.end() && combo.ItemIndex() != row - rows.begin())
        combo.UserSelect(static_cast<int>(row - rows.begin()));
}

void RunConversions(benchmark::State& state, UiBackend& backend) {
    const KitFolder& kit = Kit();
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(kit.native);  // the data folder is the working directory
    {
        TApplication application(backend);
        application.Initialize();
        CreateFitloomForms(application);
        MainForm->Show();
        Select(*MainForm->FromCombo, "Figure A");
        Select(*MainForm->ToCombo, "Figure B");
        MainForm->QualityCombo->UserSelect(2);
        MainForm->ChooseBtn->UserClick();
        MainForm->MorphCheck->SetChecked(true);
        MainForm->WeldCheck->SetChecked(true);
        for (auto _ : state) {
            state.PauseTiming();
            std::filesystem::remove_all(kit.native / "influences");
            std::filesystem::create_directories(kit.native / "influences");
            state.ResumeTiming();
            MainForm->ConvertBtn->UserClick();
        }
        state.SetLabel(std::to_string(kit.shirtVertices) + " shirt vertices; " +
                       MainForm->ProgressLbl->Caption());
    }
    ForgetFitloomForms();
    if (auto* window = dynamic_cast<QtBackend*>(&backend))
        window->DiscardWindows();
    std::filesystem::current_path(previous);
}

void BM_ConvertHeadless(benchmark::State& state) {
    ShirtChoosing<figurekit::QuietBackend> backend;  // draws nothing
    RunConversions(state, backend);
}

void BM_ConvertWindow(benchmark::State& state) {
    RunConversions(state, Window());
}

BENCHMARK(BM_ConvertHeadless)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ConvertWindow)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
const bool kRatio =
    RegisterRatio("convert_window_vs_headless", "BM_ConvertHeadless/iterations:3/real_time",
                  "BM_ConvertWindow/iterations:3/real_time");

}  // namespace
