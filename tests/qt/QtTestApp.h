#pragma once
// The test program's one real-window backend (Qt allows one QApplication per process) and a
// fresh application object per test over it.
#include <QImage>
#include <memory>
#include <string>

#include "platform/qt/QtBackend.h"
#include "platform/ui/Application.h"

QtBackend& SharedQtBackend();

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

// The window of a form as it would appear, without showing the form (its OnShow stays unrun).
QImage PictureOf(QtBackend& backend, TForm& form);
// Every pixel the same colour: nothing was drawn.
bool IsBlank(const QImage& picture);
// Saves as <FITLOOM_SCREENSHOT_DIR>/<name>.png (./screenshots without it); returns the path.
std::string SaveScreenshot(const QImage& picture, const std::string& name);
