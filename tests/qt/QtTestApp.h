#pragma once
// The test program's one real-window backend (Qt allows one QApplication per process) and a
// fresh application object per test over it.
#include <QFileDialog>
#include <QImage>
#include <memory>
#include <string>

#include "platform/qt/QtBackend.h"
#include "platform/ui/Application.h"
#include "tests/support/WorkingFolder.h"

QtBackend& SharedQtBackend();

// The global form pointers are cleared once the application has destroyed the forms: declared
// before the QtTestApp, it runs after it, however the test ends.
struct ForgetFormsAtEnd {
    ~ForgetFormsAtEnd();
};

class QtTestApp {
  public:
    QtTestApp();
    ~QtTestApp();
    QtTestApp(const QtTestApp&) = delete;
    QtTestApp& operator=(const QtTestApp&) = delete;

    TApplication& App() { return *application_; }
    QtBackend& Backend() { return SharedQtBackend(); }

  private:
    std::unique_ptr<TApplication> application_;
};

// The eight forms as start-up creates them under the title "Fitloom", over the real window, in
// a fresh working folder (the main window opens its debug log there); however the test ends,
// the forms go, their pointers are cleared and the test leaves the folder.
class QtFitloomForms {
  public:
    QtFitloomForms();
    TApplication& App() { return test_.App(); }
    QtBackend& Backend() { return test_.Backend(); }

  private:
    WorkingFolder folder_;
    ForgetFormsAtEnd forget_;
    QtTestApp test_;
};

// The window of a form as it would appear, without showing the form (its OnShow stays unrun).
QImage PictureOf(QtBackend& backend, TForm& form);
// Every pixel the same colour: nothing was drawn.
bool IsBlank(const QImage& picture);
// Types the path into the dialog's file name field and accepts it, as a person does. (selectFile
// leaves the field alone once it has the focus, which the offscreen platform gives it at a time
// of its own, so a chosen name could be lost and the dialog stay open.)
void AnswerFileDialog(QFileDialog& dialog, const QString& path);
// Saves as <FITLOOM_SCREENSHOT_DIR>/<name>.png (./screenshots without it); returns the path.
std::string SaveScreenshot(const QImage& picture, const std::string& name);
