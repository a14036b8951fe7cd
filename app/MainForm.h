#pragma once
// The main window: the clothing, the figures and quality, the conversion options, the action
// and batch pages, the status line and progress bar, and the data the shell keeps for a run.
// Only the shell reads its controls: before a run they are read into plain values
// (app/WindowChoices.h) that the engine takes, with reports going through a ReportSink.
#include <fstream>
#include <string>
#include <vector>

#include "app/BatchItem.h"
#include "app/Globals.h"
#include "engine/fixmorphs/FixMorph.h"
#include "engine/runs/FigureInfo.h"
#include "platform/ui/Vcl.h"

class TMainForm : public TForm {
  public:
    TMainForm();

    // Clothing row.
    TLabel* ClothingLbl;
    TEdit* ClothingEdit;
    TButton* ChooseBtn;
    TButton* ChooseHelpBtn;

    // From and quality row.
    TLabel* FromLbl;
    TComboBox* FromCombo;
    TButton* FromHelpBtn;
    TLabel* QualityLbl;
    TComboBox* QualityCombo;
    TButton* QualityHelpBtn;

    // Action pages (left).
    TPageControl* ActionPages;
    TTabSheet* ConvertPage;
    TLabel* ToLbl;
    TComboBox* ToCombo;
    TButton* ToHelpBtn;
    TCheckBox* SkirtCheck;
    TButton* SkirtHelpBtn;
    TCheckBox* AddBonesCheck;
    TCheckBox* FingerCheck;
    TButton* HHFHelpBtn;
    TCheckBox* PoseFixCheck;
    TButton* FixPoseHelpBtn;
    TCheckBox* PokeCheck;
    TMaskEdit* PokeEdit;
    TButton* PokeHelpBtn;
    TCheckBox* MorphCheck;
    TButton* MorphBtn;
    TButton* TransferHelpBtn;
    TCheckBox* WeldCheck;
    TMaskEdit* WeldEdit;
    TButton* WeldHelpBtn;
    TTabSheet* AddMorphPage;
    TListBox* MorphList;
    TButton* MorphListHelpBtn;
    TCheckBox* AddFixCheck;
    TButton* FixMorphHelpBtn;
    TCheckBox* AddJCMCheck;
    TButton* JCMHelpBtn;

    // Under the action pages.
    TButton* ConvertBtn;
    TButton* ConvertHelpBtn;
    TButton* BatchAddBtn;
    TButton* BatchAddHelpBtn;

    // Figure and batch pages (right).
    TPageControl* PageControl1;
    TTabSheet* FiguresPage;
    TListView* FigureList;
    TButton* FigureHelpBtn;
    TTabSheet* BatchPage;
    TListBox* BatchList;
    TButton* BatchListHelpBtn;
    TButton* BatchBtn;
    TButton* BatchRunHelpBtn;
    TButton* BatchRemoveBtn;
    TButton* BatchRemAllBtn;

    // Across the foot.
    TLabel* ProgressLbl;
    TProgressBar* ProgressBar;

    TOpenDialog* ClothingOpenDialog;
    TOpenDialog* ObjOpenDialog;
    TSaveDialog* ObjSaveDialog;
    TSaveDialog* Cr2SaveDialog;

    TMainMenu* MainMenu;
    TMenuItem* Program1;
    TMenuItem* ConvertClothing1;
    TMenuItem* Admin1;
    TMenuItem* N1;
    TMenuItem* Exit1;
    TMenuItem* Options1;
    TMenuItem* Settings1;
    TMenuItem* TweakFixMorphs1;
    TMenuItem* MorphsMenuItem;
    TMenuItem* Help1;
    TMenuItem* Topics1;
    TMenuItem* About1;

    // The window's own data for the run.
    std::vector<FigureInfo> figures;   // the catalogue, sorted by name
    std::vector<int> toFigureIndex;    // To row -> catalogue index
    std::vector<int> fromFigureIndex;  // From row -> catalogue index
    bool firstShowDone = false;
    int selectedFigureRow = -1;
    std::vector<FixMorph> fixMorphs;  // weights for the current clothing, From and To
    std::vector<std::string> runtimes;
    std::vector<BatchItem> batchItems;  // in list order
    bool batchMode = false;
    std::string dataFolder;  // copy of the global
    std::ofstream debugLog;  // debug.txt; closed when the window closes
    std::string morphCachePath;
    std::vector<std::string> transferMorphNames;
    std::vector<bool> transferMorphFlags;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender);

    void QualityComboChange(TObject* Sender);
    void ActionPagesChange(TObject* Sender);
    void SkirtCheckClick(TObject* Sender);
    void PokeCheckClick(TObject* Sender);
    void WeldCheckClick(TObject* Sender);

    void TweakFixMorphs1Click(TObject* Sender);

    // Refills MorphList from the From figure's morph_list.txt and enables "JCM" when the
    // figure has a jcm.txt.
    void LoadMorphList();

    void HelpBtnClick(TObject* Sender);  // every "?" button
    void Topics1Click(TObject* Sender);
    void AboutBtnClick(TObject* Sender);

    // Commands of the window and its menu.
    void ChooseBtnClick(TObject* Sender);
    void ConvertBtnClick(TObject* Sender);  // by the button's caption: convert or add morphs
    void FromComboChange(TObject* Sender);
    void ToComboChange(TObject* Sender);
    void MorphBtnClick(TObject* Sender);
    void SettingsBtnClick(TObject* Sender);
    void Admin1Click(TObject* Sender);
    void Exit1Click(TObject* Sender);
    void FigureListChange(TObject* Sender);  // bound to no control
    void FigEditBtnClick(TObject* Sender);   // bound to no control; does nothing

    // The clothing path the field shows, in the program's own (Windows) form, and showing one
    // there in the form the user's file system writes.
    std::string ShownClothingPath() const;
    void ShowClothingPath(const std::string& path);

    // Batch jobs.
    void BatchAddBtnClick(TObject* Sender);
    void RefreshBatchList();
    void BatchListClick(TObject* Sender);  // sets the selected job back into the windows
    void BatchRemoveBtnClick(TObject* Sender);
    void BatchRemAllBtnClick(TObject* Sender);
    void BatchBtnClick(TObject* Sender);

  private:
    void BuildWindow();
    void BuildClothingRow();
    void BuildFigureRow();
    void BuildActionPages();
    void BuildConvertPage();
    void BuildAddMorphPage();
    void BuildActionButtons();
    void BuildFigureAndBatchPages();
    void BuildStatusFoot();
    void BuildDialogs();
    void BuildMenu();
    void BindHandlers();
    void BindHelpHandlers();
    void BindCommandHandlers();
    void BindBatchHandlers();
};
