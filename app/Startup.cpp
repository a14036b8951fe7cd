#include "app/Startup.h"

#include <exception>

#include "app/MainForm.h"
#include "app/forms/AboutForm.h"
#include "app/forms/AdminForm.h"
#include "app/forms/ErrorForm.h"
#include "app/forms/FixMorphForm.h"
#include "app/forms/HelpForm.h"
#include "app/forms/MorphForm.h"
#include "app/forms/SettingsForm.h"
#include "platform/ui/Vcl.h"

// The main window comes first: it is the application's main form, and its creation fixes the
// data folder that the others rely on.
void CreateFitloomForms(TApplication& application) {
    application.CreateForm(MainForm);
    application.CreateForm(SettingsForm);
    application.CreateForm(HelpForm);
    application.CreateForm(AboutForm);
    application.CreateForm(AdminForm);
    application.CreateForm(FixMorphForm);
    application.CreateForm(ErrorForm);
    application.CreateForm(MorphForm);
}

void ForgetFitloomForms() {
    MainForm = nullptr;
    SettingsForm = nullptr;
    HelpForm = nullptr;
    AboutForm = nullptr;
    AdminForm = nullptr;
    FixMorphForm = nullptr;
    ErrorForm = nullptr;
    MorphForm = nullptr;
}

namespace {

// An exception that escapes start-up or the loop is shown, and the program ends.
void RunApplication(UiBackend& backend) {
    TApplication application(backend);
    try {
        application.Initialize();
        application.SetTitle("Fitloom");
        CreateFitloomForms(application);
        application.Run();
    } catch (const std::exception& error) {
        application.ShowException(error);
    }
}

}  // namespace

int RunFitloom(UiBackend& backend) {
    RunApplication(backend);
    ForgetFitloomForms();
    return 0;
}
