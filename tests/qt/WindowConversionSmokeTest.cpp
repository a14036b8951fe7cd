// The road a user takes in the real window (offscreen): choose the kit's shirt through the
// clothing dialog, Figure A -> Figure B, "Convert Clothing"; then "Add Morphs" on the same
// shirt; then a batch of two jobs. Keeps pictures of the window after the conversion and of the
// morph chooser listing the shirt's morphs. (This file sorts after SmokeTest.cpp, so its chooser
// picture replaces the empty one that the every-form test keeps.)
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>

#include "app/Globals.h"
#include "app/MainForm.h"
#include "app/Startup.h"
#include "app/forms/MorphForm.h"
#include "engine/runs/ConversionPaths.h"
#include "figure/cr2Node.h"
#include "geometry/WavefrontOBJ.h"
#include "platform/Path.h"
#include "tests/qt/QtTestApp.h"
#include "tests/support/WorkingFolder.h"
#include "tools/figurekit/FigureKit.h"
#include "tools/figurekit/ShellAlphabet.h"

namespace {

// Acts on the first modal window of the given kind as soon as it is up.
class ModalAnswer {
  public:
    explicit ModalAnswer(std::function<bool(QWidget&)> act) {
        QObject::connect(&poll_, &QTimer::timeout, [this, act] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal != nullptr && act(*modal))
                poll_.stop();
        });
        poll_.start(5);
    }

  private:
    QTimer poll_;
};

class WindowConversion : public ::testing::Test {
  protected:
    ~WindowConversion() override {
        test_.reset();
        ForgetFitloomForms();
    }

    void SetUp() override {
        test_ = std::make_unique<QtTestApp>();
        test_->App().SetTitle("Fitloom");
        figurekit::UseShellScrambleAlphabet();
        const std::string data = folder_.Path();
        runtime_ = data + "\\runtime";
        ASSERT_EQ(figurekit::WriteFigureKit({data, runtime_, /*lowOnly=*/true, /*seed=*/1}).error,
                  "");
        CreateFitloomForms(test_->App());
        MainForm->Show();  // the first showing reads the kit's catalogue and settings
    }

    template <class W>
    W* View(const TComponent& component) {
        auto* widget = qobject_cast<W*>(test_->Backend().WidgetOf(component));
        EXPECT_NE(widget, nullptr) << component.Name();
        return widget;
    }

    void Choose(QComboBox& combo, const QString& name) {
        const int row = combo.findText(name);
        ASSERT_GE(row, 0) << name.toStdString();
        combo.setCurrentIndex(row);
        emit combo.activated(row);
    }

    void ChooseShirtInTheDialog() {
        const QString shirt = QString::fromStdString(platform::ToNativePath(ShirtCr2()));
        ModalAnswer answer([shirt](QWidget& modal) {
            auto* dialog = qobject_cast<QFileDialog*>(&modal);
            if (dialog == nullptr)
                return false;
            AnswerFileDialog(*dialog, shirt);
            return true;
        });
        View<QPushButton>(*MainForm->ChooseBtn)->click();
    }

    std::string ShirtCr2() const {
        return runtime_ + "\\Runtime\\libraries\\character\\" + figurekit::kKitLibraryFolder +
               "\\Shirt.cr2";
    }
    std::string StatusShown() { return View<QLabel>(*MainForm->ProgressLbl)->text().toStdString(); }

    WorkingFolder folder_;  // first: the forms are gone before it is
    std::unique_ptr<QtTestApp> test_;
    std::string runtime_;
};

void ExpectLoads(const std::string& objPath, const std::string& cr2Path) {
    if (!objPath.empty()) {
        WavefrontOBJ mesh;
        mesh.Load(objPath);
        EXPECT_FALSE(mesh.vertices.empty()) << objPath;
        EXPECT_FALSE(mesh.faces.empty()) << objPath;
    }
    cr2Node figure;
    std::string error;
    EXPECT_TRUE(figure.LoadCr2File(cr2Path, error)) << cr2Path << ": " << error;
}

TEST_F(WindowConversion, ConvertAddMorphsAndABatchOfTwoFromTheWindow) {
    ChooseShirtInTheDialog();
    EXPECT_EQ(View<QLineEdit>(*MainForm->ClothingEdit)->text().toStdString(),
              platform::ToNativePath(ShirtCr2()));
    Choose(*View<QComboBox>(*MainForm->FromCombo), "Figure A");
    Choose(*View<QComboBox>(*MainForm->ToCombo), "Figure B");

    View<QPushButton>(*MainForm->ConvertBtn)->click();
    EXPECT_EQ(StatusShown().rfind("Done(", 0), 0u) << StatusShown();
    const std::string objPath = DefaultOutputObjPath(runtime_, "Figure B", "Shirt.obj");
    const std::string cr2Path = DefaultOutputCr2Path(runtime_, "Figure B", "Shirt.cr2");
    // Before the files are read back: the figure reader reports on the status line.
    const QImage converted = PictureOf(test_->Backend(), *MainForm);
    EXPECT_FALSE(IsBlank(converted));
    EXPECT_TRUE(std::filesystem::exists(SaveScreenshot(converted, "MainForm_converted")));
    ExpectLoads(objPath, cr2Path);

    // The chooser lists the shirt's morphs.
    bool pictured = false;
    {
        ModalAnswer answer([this, &pictured](QWidget& modal) {
            if (&modal != test_->Backend().WidgetOf(*MorphForm))
                return false;
            const QImage picture = modal.grab().toImage();
            pictured =
                !IsBlank(picture) && std::filesystem::exists(SaveScreenshot(picture, "MorphForm"));
            EXPECT_EQ(qobject_cast<QListWidget*>(test_->Backend().WidgetOf(*MorphForm->MorphList))
                          ->count(),
                      2);
            View<QPushButton>(*MorphForm->OkBtn)->click();
            return true;
        });
        View<QPushButton>(*MainForm->MorphBtn)->click();
    }
    EXPECT_TRUE(pictured);
    EXPECT_EQ(MainForm->transferMorphNames, (std::vector<std::string>{"Loose", "Belly"}));

    View<QTabWidget>(*MainForm->ActionPages)->setCurrentIndex(1);
    EXPECT_EQ(View<QPushButton>(*MainForm->ConvertBtn)->text().toStdString(), "Add Morphs");
    auto* morphs = View<QListWidget>(*MainForm->MorphList);
    ASSERT_GT(morphs->count(), 0);
    // A click on the first row, through the list's own mouse handling.
    QTest::mouseClick(morphs->viewport(), Qt::LeftButton, Qt::NoModifier,
                      morphs->visualItemRect(morphs->item(0)).center());
    EXPECT_TRUE(MainForm->MorphList->Selected(0));
    View<QPushButton>(*MainForm->ConvertBtn)->click();
    EXPECT_EQ(StatusShown().rfind("Done(", 0), 0u) << StatusShown();
    const std::string morphing =
        runtime_ + "\\Runtime\\libraries\\character\\!Converted\\" + "Morphing - Shirt.cr2";
    ExpectLoads("", morphing);

    // A batch of two: the conversion, then the added morphs.
    std::filesystem::remove(platform::ToNativePath(objPath));
    std::filesystem::remove(platform::ToNativePath(morphing));
    View<QTabWidget>(*MainForm->ActionPages)->setCurrentIndex(0);
    View<QPushButton>(*MainForm->BatchAddBtn)->click();
    View<QTabWidget>(*MainForm->ActionPages)->setCurrentIndex(1);
    View<QPushButton>(*MainForm->BatchAddBtn)->click();
    View<QTabWidget>(*MainForm->PageControl1)->setCurrentIndex(1);
    auto* jobs = View<QListWidget>(*MainForm->BatchList);
    ASSERT_EQ(jobs->count(), 2);
    EXPECT_EQ(jobs->item(0)->text().toStdString(), "Shirt.cr2: FigureA -> FigureB");
    EXPECT_EQ(jobs->item(1)->text().toStdString(), "Shirt.cr2: Add Morphs");
    View<QPushButton>(*MainForm->BatchBtn)->click();
    ASSERT_EQ(MainForm->batchItems.size(), 2u);
    for (const BatchItem& job : MainForm->batchItems) {
        EXPECT_EQ(job.statusText.rfind("Done(", 0), 0u) << job.statusText;
        EXPECT_FALSE(job.failed);
    }
    ExpectLoads(objPath, cr2Path);
    ExpectLoads("", morphing);
    EXPECT_EQ(View<QPushButton>(*MainForm->ConvertBtn)->text().toStdString(), "Add Morphs")
        << "the page shown is \"Add Morphs\"";
}

// Ctrl+X and Ctrl+A edit the text of the edit that has the focus; elsewhere they are the
// menu's "Exit" and "About...".
TEST_F(WindowConversion, EditShortCutsStayInTheFocusedEdit) {
    QWidget* window = test_->Backend().WidgetOf(*MainForm);
    ASSERT_NE(window, nullptr);
    QApplication::setActiveWindow(window);
    MainForm->PokeCheck->SetChecked(true);
    auto* poke = View<QLineEdit>(*MainForm->PokeEdit);
    poke->setFocus();
    QTest::keyClick(poke, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(poke, Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(MainForm->Visible());
    EXPECT_EQ(MainForm->PokeEdit->Text(), "") << "the amount was cut";

    auto* figures = test_->Backend().WidgetOf(*MainForm->FigureList);
    ASSERT_NE(figures, nullptr);
    figures->setFocus();
    QTest::keyClick(figures, Qt::Key_X, Qt::ControlModifier);
    EXPECT_FALSE(MainForm->Visible()) << "Exit closed the window";
}

}  // namespace
