#pragma once
// Open and save dialogs. Execute asks the backend; on success FileName holds the chosen path
// in Windows form.
#include <string>

#include "platform/ui/Control.h"

class TFileDialog : public TComponent {
  public:
    using TComponent::TComponent;

    const std::string& FileName() const { return fileName_; }
    void SetFileName(const std::string& fileName) { fileName_ = fileName; }
    // "Description|*.ext|All Files (*.*)|*.*"
    const std::string& Filter() const { return filter_; }
    void SetFilter(const std::string& filter) { filter_ = filter; }
    const std::string& InitialDir() const { return initialDir_; }
    void SetInitialDir(const std::string& dir) { initialDir_ = dir; }
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }
    const std::string& DefaultExt() const { return defaultExt_; }
    void SetDefaultExt(const std::string& ext) { defaultExt_ = ext; }

    // Pure virtual, so only the derived dialogs, which each pick their own backend call, can be
    // created.
    virtual bool Execute() = 0;

  private:
    std::string fileName_, filter_, initialDir_, title_, defaultExt_;
};

class TOpenDialog : public TFileDialog {
  public:
    using TFileDialog::TFileDialog;
    bool Execute() override;
};

class TSaveDialog : public TFileDialog {
  public:
    using TFileDialog::TFileDialog;
    bool Execute() override;
};
