#pragma once
// The application object: creates and owns the forms, runs the message loop until the main form
// closes, shows message boxes and exceptions. There is one, reached through Application.
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Backend.h"
#include "platform/ui/Form.h"

class TApplication {
  public:
    explicit TApplication(UiBackend& backend);
    ~TApplication();  // destroys the forms, last created first

    void Initialize();
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }

    // Creates a form, stores it in reference, then runs its OnCreate. The first form created is
    // the main form.
    template <class T>
    void CreateForm(T*& reference) {
        auto form = std::make_unique<T>();
        reference = form.get();
        if (mainForm_ == nullptr)
            mainForm_ = form.get();
        forms_.push_back(std::move(form));
        reference->DoCreate();
    }

    // Shows the main form and runs the loop until it closes.
    void Run();
    void Terminate();
    bool Terminated() const { return terminated_; }

    TForm* MainForm() const { return mainForm_; }
    UiBackend& Backend() const { return backend_; }

    int MessageBox(const std::string& text, const std::string& caption, int flags);

    // Shows an exception's message (the platform's exceptions and any standard one).
    void ShowException(const std::exception& error);
    // Runs a handler for a user action; an exception escaping it is shown and the program goes on.
    void Dispatch(const TNotifyEvent& handler, TObject* sender);

  private:
    UiBackend& backend_;
    std::string title_;
    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
};

// Valid while a TApplication exists (set by its constructor, cleared by its destructor).
extern TApplication* Application;
