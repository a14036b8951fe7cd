// The scripted backend fails the test on every step it was not told of, and on every answer
// left over, and gives the step a safe default so nothing hangs.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/ui/Vcl.h"
#include "tests/support/HeadlessApp.h"

namespace {

// The form name passed to TForm is what ExpectModal is matched against, so the two strings must
// agree.
class PlainDialog : public TForm {
  public:
    PlainDialog() : TForm("PlainDialog") {}
};

// Each test gets a form with an open and a save dialog on it, and a backend with nothing queued.
class HeadlessBackendTest : public ::testing::Test {
  protected:
    HeadlessApp headless;
    // Refers into `headless`, so it must be declared after it.
    HeadlessBackend& backend = headless.Backend();
    PlainDialog* dialog = nullptr;
    TOpenDialog* open = nullptr;
    TSaveDialog* save = nullptr;

    void SetUp() override {
        // CreateForm makes the form and fills in the pointer. It has to come first, since both
        // file dialogs are made as components of that form.
        headless.App().CreateForm(dialog);
        open = dialog->MakeComponent<TOpenDialog>("OpenDialog");
        save = dialog->MakeComponent<TSaveDialog>("SaveDialog");
    }
};

TEST_F(HeadlessBackendTest, AnswersAreTakenInOrder) {
    // One queue serves all kinds of step, so the four answers must stand in the same order as the
    // four calls below.
    backend.ExpectMessageBox(IDYES);
    backend.ExpectOpenDialog("C:\\Runtime\\shirt.cr2");
    backend.ExpectSaveDialogCancel();
    backend.ExpectModal("PlainDialog", [](TForm& form) { form.SetModalResult(mrOk); });

    EXPECT_EQ(headless.App().MessageBox("Replace it?", "Fitloom", MB_YESNO), IDYES);
    EXPECT_TRUE(open->Execute());
    EXPECT_EQ(open->FileName(), "C:\\Runtime\\shirt.cr2");
    // The name is set beforehand to show that a cancelled dialog leaves it as it was.
    save->SetFileName("kept");
    EXPECT_FALSE(save->Execute());
    EXPECT_EQ(save->FileName(), "kept");
    EXPECT_EQ(dialog->ShowModal(), mrOk);

    ASSERT_EQ(backend.MessageBoxes().size(), 1u);
    EXPECT_EQ(backend.MessageBoxes()[0].text, "Replace it?");
    EXPECT_EQ(backend.MessageBoxes()[0].caption, "Fitloom");
    EXPECT_EQ(backend.MessageBoxes()[0].flags, MB_YESNO);
    // The cancelled save is recorded too, and `save` tells the two kinds of dialog apart.
    ASSERT_EQ(backend.FileDialogs().size(), 2u);
    EXPECT_FALSE(backend.FileDialogs()[0].save);
    EXPECT_TRUE(backend.FileDialogs()[1].save);
}

TEST_F(HeadlessBackendTest, AStepWithoutAnAnswerFailsAndGetsASafeDefault) {
    // Each variable in this test starts with the opposite of the expected default, so the checks
    // prove that the call really returned one. EXPECT_NONFATAL_FAILURE catches the failure and
    // demands the given text in it.
    int answer = IDOK;
    EXPECT_NONFATAL_FAILURE(answer = headless.App().MessageBox("Text", "Caption", MB_OK),
                            "message box \"Text\" (caption \"Caption\") was shown but no answer");
    EXPECT_EQ(answer, IDCANCEL);

    bool chosen = true;
    EXPECT_NONFATAL_FAILURE(chosen = open->Execute(), "an open dialog");
    EXPECT_FALSE(chosen);

    TModalResult result = mrOk;
    EXPECT_NONFATAL_FAILURE(result = dialog->ShowModal(), "modal form \"PlainDialog\"");
    EXPECT_EQ(result, mrCancel);
}

TEST_F(HeadlessBackendTest, AnAnswerOfAnotherKindOrFormFailsAndStaysQueued) {
    // Only a save answer is queued, so the open dialog is refused without using it up, and the
    // save dialog then takes it.
    backend.ExpectSaveDialog("C:\\out.cr2");
    bool chosen = true;
    EXPECT_NONFATAL_FAILURE(chosen = open->Execute(),
                            "the next queued answer is the answer \"C:\\out.cr2\" to a save");
    EXPECT_FALSE(chosen);
    EXPECT_TRUE(save->Execute()) << "the answer is still there for the step it was meant for";

    backend.ExpectModal("OtherForm", [](TForm& form) { form.SetModalResult(mrOk); });
    EXPECT_NONFATAL_FAILURE(dialog->ShowModal(), "modal form \"OtherForm\"");
    // The answer for "OtherForm" is still queued at this point. Left alone, it would fail this
    // test when the fixture's backend ends, so its report is caught here.
    EXPECT_NONFATAL_FAILURE(backend.VerifyAllUsed(), "was never used");
}

TEST_F(HeadlessBackendTest, AModalFormLeftWithoutAResultFailsAndIsCancelled) {
    // The action returns without a click, a close or a result. The backend then has to end the
    // showing itself, or ShowModal would have nothing to return.
    backend.ExpectModal("PlainDialog", [](TForm&) {});
    TModalResult result = mrOk;
    EXPECT_NONFATAL_FAILURE(result = dialog->ShowModal(), "without a modal result");
    EXPECT_EQ(result, mrCancel);
}

TEST_F(HeadlessBackendTest, UnusedAnswersFailWhenTheBackendEnds) {
    // The inner braces end the second backend inside the checked statement, so the failure raised
    // by its destructor is caught. The 1 in the message is the value of IDOK.
    EXPECT_NONFATAL_FAILURE(
        {
            HeadlessBackend other;
            other.ExpectMessageBox(IDOK);
        },
        "the answer 1 to a message box, queued at");
}

TEST_F(HeadlessBackendTest, RecordsWhatTheProgramDid) {
    auto* label = dialog->Make<TLabel>(dialog, "Label");
    label->Repaint();
    label->Repaint();
    dialog->Repaint();
    dialog->BringToFront();
    backend.ShellOpen("/help/Fitloom.chm");

    // Repaints are counted per control: the label's two do not add to the form's one.
    EXPECT_EQ(backend.RepaintCount(label), 2);
    EXPECT_EQ(backend.RepaintCount(*dialog), 1);
    EXPECT_EQ(backend.BringToFrontCount(*dialog), 1);
    EXPECT_EQ(backend.ShellOpened(), std::vector<std::string>{"/help/Fitloom.chm"});
    // No drives were scripted, so this is the backend's default.
    EXPECT_EQ(backend.Drives(), std::vector<std::string>{"/"});
}

}  // namespace
