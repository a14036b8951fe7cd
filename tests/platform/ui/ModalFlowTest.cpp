// Forms shown modally and the application object's loop, through the scripted backend.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/ui/Vcl.h"
#include "tests/support/HeadlessApp.h"

namespace {

// A dialog with one button for each outcome. It records how often it was shown, how often Ok was
// clicked and whether it was already visible inside OnShow. The handlers hold `this`, so a form
// object must stay where it was made.
class DialogForm : public TForm {
  public:
    DialogForm() : TForm("DialogForm") {
        ok = Make<TButton>(this, "OkBtn");
        ok->SetCaption("Ok");
        ok->SetModalResult(mrOk);
        ok->OnClick = [this](TObject*) { ++okClicks; };
        cancel = Make<TButton>(this, "CancelBtn");
        cancel->SetModalResult(mrCancel);
        OnShow = [this](TObject*) {
            ++shows;
            visibleInShow = Visible();
        };
    }
    TButton* ok;
    TButton* cancel;
    int okClicks = 0;
    int shows = 0;
    bool visibleInShow = false;
};

// Stands in the main form's place and counts its showings and closings, so a test can tell that
// the loop opened and ended it once.
class MainWindow : public TForm {
  public:
    MainWindow() : TForm("MainWindow") {
        OnShow = [this](TObject*) { ++shows; };
        OnClose = [this](TObject*) { ++closes; };
    }
    int shows = 0;
    int closes = 0;
};

TEST(ModalFlowTest, ShowModalReturnsTheResultOfTheButtonClicked) {
    HeadlessApp headless;
    DialogForm* dialog = nullptr;
    headless.App().CreateForm(dialog);

    // The action is only stored here and runs inside ShowModal below, so it has to be queued
    // first. ExpectModalAs hands over the form as a DialogForm, which gives direct access to its
    // buttons.
    headless.Backend().ExpectModalAs<DialogForm>("DialogForm", [](DialogForm& form) {
        EXPECT_TRUE(form.ShowingModal());
        form.ok->UserClick();
    });
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_EQ(dialog->okClicks, 1);
    EXPECT_EQ(dialog->shows, 1);
    EXPECT_TRUE(dialog->visibleInShow);
    EXPECT_FALSE(dialog->Visible());
    EXPECT_FALSE(dialog->ShowingModal());

    // The same form is shown a second time. Closing it sets no result of its own, and the Ok from
    // the first showing must not come back.
    headless.Backend().ExpectModal("DialogForm", [](TForm& form) { form.Close(); });
    EXPECT_EQ(dialog->ShowModal(), mrCancel) << "a modal form closed without a result cancels";
    EXPECT_EQ(dialog->shows, 2);
    EXPECT_EQ(headless.Backend().ModalForms(),
              (std::vector<std::string>{"DialogForm", "DialogForm"}));
}

TEST(ModalFlowTest, RunShowsTheMainFormAndEndsWhenItCloses) {
    HeadlessApp headless;
    MainWindow* main = nullptr;
    DialogForm* dialog = nullptr;
    // The first form created becomes the main form, so this order decides which form Run shows and
    // whose closing ends the loop.
    headless.App().CreateForm(main);
    headless.App().CreateForm(dialog);
    EXPECT_EQ(headless.App().MainForm(), main);

    // Nothing in this action runs until Run is called. It then opens the dialog from within the
    // loop, as a handler of the main window would.
    headless.Backend().QueueLoopAction([&] {
        EXPECT_TRUE(main->Visible());
        EXPECT_EQ(main->shows, 1);
        EXPECT_EQ(dialog->ShowModal(), mrCancel);
    });
    // Taken by the ShowModal call in the first action. It needs to be queued only before Run, not
    // before that action.
    headless.Backend().ExpectModal(
        "DialogForm", [](TForm& form) { static_cast<DialogForm&>(form).cancel->UserClick(); });
    headless.Backend().QueueLoopAction([&] { main->UserClose(); });
    // Closing the main form in the action before ends the loop, so this one stays queued. The
    // check at the end of the test expects it to be reported as never run.
    headless.Backend().QueueLoopAction([] { ADD_FAILURE() << "the loop went on after closing"; });

    headless.App().Run();
    EXPECT_TRUE(headless.App().Terminated());
    EXPECT_EQ(main->closes, 1);
    EXPECT_FALSE(main->Visible());
    EXPECT_NONFATAL_FAILURE(headless.Backend().VerifyAllUsed(), "never ran");
}

TEST(ModalFlowTest, DispatchShowsAnExceptionAndTheLoopGoesOn) {
    HeadlessApp headless;
    MainWindow* main = nullptr;
    headless.App().CreateForm(main);
    auto* button = main->Make<TButton>(main, "Go");
    int after = 0;
    button->OnClick = [](TObject*) { throw std::runtime_error("Something went wrong."); };
    // The three actions run in order: the click raises, the second proves that the loop survived
    // by setting `after` to 1, and the third closes the main form to end the loop.
    headless.Backend().QueueLoopAction([&] { button->UserClick(); });
    headless.Backend().QueueLoopAction([&] { ++after; });
    headless.Backend().QueueLoopAction([&] { main->Close(); });

    headless.App().Run();
    EXPECT_EQ(headless.Backend().Exceptions(), std::vector<std::string>{"Something went wrong."});
    EXPECT_EQ(after, 1);
}

TEST(ModalFlowTest, AnExceptionInOnShowEndsTheShowingBeforeTheModalLoop) {
    HeadlessApp headless;
    DialogForm* dialog = nullptr;
    headless.App().CreateForm(dialog);
    // This replaces the handler set in the constructor. No modal answer is queued, because the
    // showing must end before the backend is asked for one.
    dialog->OnShow = [](TObject*) { throw std::runtime_error("Cannot open file"); };

    // ShowModal was called from code, so the exception reaches the caller. The form must be hidden
    // and no longer modal by then, or a later showing would start from a wrong state.
    EXPECT_THROW(dialog->ShowModal(), std::runtime_error);
    EXPECT_FALSE(dialog->Visible());
    EXPECT_FALSE(dialog->ShowingModal());
    EXPECT_TRUE(headless.Backend().ModalForms().empty());
}

TEST(ModalFlowTest, AMainFormClosedWhileItIsFirstShownRunsNoLoop) {
    HeadlessApp headless;
    MainWindow* main = nullptr;
    headless.App().CreateForm(main);
    // Run shows the main form before it starts the loop, so the message box and the close both
    // happen in that first step. LoopRan staying false shows that the loop was not entered.
    main->OnShow = [&](TObject*) {
        headless.App().MessageBox("No figures", "Fitloom", MB_OK);
        main->Close();
    };
    headless.Backend().ExpectMessageBox(IDOK);

    headless.App().Run();
    EXPECT_TRUE(headless.App().Terminated());
    EXPECT_FALSE(headless.Backend().LoopRan());
    EXPECT_FALSE(main->Visible());
}

TEST(ModalFlowTest, AButtonWhoseClickRaisesStillGivesItsResult) {
    HeadlessApp headless;
    DialogForm* dialog = nullptr;
    headless.App().CreateForm(dialog);
    // The handler raises before the button's result is known to have been used. The message is
    // recorded, the result is still applied, and ShowModal returns mrOk instead of throwing.
    dialog->ok->OnClick = [](TObject*) { throw std::runtime_error("'x' is not a number"); };
    headless.Backend().ExpectModalAs<DialogForm>("DialogForm",
                                                 [](DialogForm& form) { form.ok->UserClick(); });

    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_EQ(headless.Backend().Exceptions(), std::vector<std::string>{"'x' is not a number"});
}

}  // namespace
