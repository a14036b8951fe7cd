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

namespace {

// The application object destroys the forms; the pointers must not outlive them.
void ForgetForms() {
    MainForm = nullptr;
    SettingsForm = nullptr;
    HelpForm = nullptr;
    AboutForm = nullptr;
    AdminForm = nullptr;
    FixMorphForm = nullptr;
    ErrorForm = nullptr;
    MorphForm = nullptr;
}

// The main window comes first: it is the application's main form, and its creation fixes the
// data folder that the others rely on.
void CreateForms(TApplication& application) {
    application.CreateForm(MainForm);
    application.CreateForm(SettingsForm);
    application.CreateForm(HelpForm);
    application.CreateForm(AboutForm);
    application.CreateForm(AdminForm);
    application.CreateForm(FixMorphForm);
    application.CreateForm(ErrorForm);
    application.CreateForm(MorphForm);
}

}  // namespace

int RunFitloom(UiBackend& backend) {
    {
        TApplication application(backend);
        try {
            application.Initialize();
            application.SetTitle("Fitloom");
            CreateForms(application);
            application.Run();
        } catch (const std::exception& error) {
            application.ShowException(error);
        }
        ForgetForms();
    }
    return 0;
}
