/*
 * Keeps one Qt backend for the whole test run and layers per-test application objects over it. The
 * first call for the backend builds it, later calls reuse it, and Google Test's global teardown
 * destroys it. Each test application discards its windows as it ends, so the next starts without
 * them. The remaining helpers draw a form to an image, check and save that image, and answer file
 * dialogs.
 */
#include "tests/qt/QtTestApp.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPixmap>
#include <QWidget>
#include <cstdlib>
#include <filesystem>

#include "app/Startup.h"

namespace {

std::unique_ptr<QtBackend>& BackendSlot() {
    static std::unique_ptr<QtBackend> backend;
    return backend;
}

// Qt must be gone before the process's exit handlers run: its own globals go there first.
class QtBackendEnvironment : public ::testing::Environment {
  public:
    void TearDown() override { BackendSlot().reset(); }
};

// Google Test owns what it is given here.
[[maybe_unused]] ::testing::Environment* const kQtEnvironment =
    ::testing::AddGlobalTestEnvironment(std::make_unique<QtBackendEnvironment>().release());

}  // namespace

QtBackend& SharedQtBackend() {
    // Static because Qt needs argc and argv to stay valid as long as the QApplication lives.
    static int argc = 1;
    static char name[] = "fitloom_qt_smoke";
    static char* argv[] = {name, nullptr};
    auto& backend = BackendSlot();
    if (backend == nullptr)
        backend = std::make_unique<QtBackend>(argc, argv);
    return *backend;
}

QtTestApp::QtTestApp() : application_(std::make_unique<TApplication>(SharedQtBackend())) {
    application_->Initialize();
}

QtTestApp::~QtTestApp() {
    application_.reset();  // the forms go first; their windows follow before any event runs
    SharedQtBackend().DiscardWindows();
}

ForgetFormsAtEnd::~ForgetFormsAtEnd() {
    ForgetFitloomForms();
}

QtFitloomForms::QtFitloomForms() {
    test_.App().SetTitle("Fitloom");
    CreateFitloomForms(test_.App());
}

QImage PictureOf(QtBackend& backend, TForm& form) {
    QWidget& window = backend.Realize(form);
    window.adjustSize();
    return window.grab().toImage();
}

void AnswerFileDialog(QFileDialog& dialog, const QString& path) {
    if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name->setText(path);
    else
        dialog.selectFile(path);
    // QFileDialog declares accept() protected; through QDialog it is public, and the virtual call
    // still runs the file dialog's own version.
    static_cast<QDialog&>(dialog).accept();  // as the Open or Save button does
}

bool IsBlank(const QImage& picture) {
    // A null image has no pixel (0, 0) to compare with, so it counts as blank before the scan.
    if (picture.isNull())
        return true;
    const QRgb first = picture.pixel(0, 0);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != first)
                return false;
        }
    }
    return true;
}

std::string SaveScreenshot(const QImage& picture, const std::string& name) {
    const char* dir = std::getenv("FITLOOM_SCREENSHOT_DIR");
    // A variable set to an empty string counts as unset: the picture "MorphForm" then goes to
    // screenshots/MorphForm.png.
    const std::filesystem::path folder = dir != nullptr && *dir != '\0' ? dir : "screenshots";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / (name + ".png");
    picture.save(QString::fromStdString(file.string()), "PNG");
    return file.string();
}
