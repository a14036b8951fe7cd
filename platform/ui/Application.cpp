/*
 * Ties the forms to the UI backend and acts as the safety net for event handlers. Run shows the
 * main form and enters the backend's loop; handlers go through Dispatch, which turns a standard
 * exception into a message.
 */
#include "platform/ui/Application.h"

#include "platform/Exceptions.h"

TApplication* Application = nullptr;

TApplication::TApplication(UiBackend& backend) : backend_(backend) {
    Application = this;
}

TApplication::~TApplication() {
    while (!forms_.empty()) forms_.pop_back();
    // The global pointer is cleared only after the forms are gone, so their destructors can still
    // reach the application.
    mainForm_ = nullptr;
    if (Application == this)
        Application = nullptr;
}

void TApplication::Initialize() {}

void TApplication::Run() {
    if (mainForm_ == nullptr)
        return;
    mainForm_->Show();
    // Showing the form may already have led to Terminate, in which case the loop must not start.
    if (!terminated_)
        backend_.RunMessageLoop();
}

void TApplication::Terminate() {
    terminated_ = true;
    backend_.Terminate();
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, int flags) {
    return backend_.MessageBox(text, caption, flags);
}

void TApplication::ShowException(const std::exception& error) {
    if (const auto* own = dynamic_cast<const platform::Exception*>(&error)) {
        backend_.ShowException(own->Message());
    } else {
        backend_.ShowException(error.what());
    }
}

void TApplication::Dispatch(const TNotifyEvent& handler, TObject* sender) {
    if (!handler)
        return;
    try {
        handler(sender);
    } catch (const std::exception& error) {
        ShowException(error);
    }
}
