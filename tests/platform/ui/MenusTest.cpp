// Menu shortcuts: a shortcut works while its item is enabled, shown or not.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/Exceptions.h"
#include "platform/ui/Vcl.h"
#include "tests/support/HeadlessApp.h"

namespace {

// Builds a menu of one top item with two entries below it, so a shortcut is found only if the
// search goes down into the submenu.
class MenusTest : public ::testing::Test {
  protected:
    HeadlessApp headless;
    TForm form{"MenuForm"};
    TMainMenu* menu = form.MakeComponent<TMainMenu>("MainMenu");
    TMenuItem* file = form.MakeComponent<TMenuItem>("FileMenu");
    TMenuItem* exit = form.MakeComponent<TMenuItem>("ExitItem");
    TMenuItem* admin = form.MakeComponent<TMenuItem>("AdminItem");
    int exitClicks = 0;
    int adminClicks = 0;

    void SetUp() override {
        // `exit` and `admin` hang below `file`, not directly below the menu. FindShortCut and
        // UserShortCut start at the menu, so both Add steps are needed to reach them.
        form.SetMenu(menu);
        menu->Add(file);
        file->Add(exit);
        file->Add(admin);
        exit->SetShortCut("Ctrl+Q");
        admin->SetShortCut("Ctrl+Alt+A");
        exit->OnClick = [this](TObject* sender) {
            EXPECT_EQ(sender, exit);
            ++exitClicks;
        };
        admin->OnClick = [this](TObject*) { ++adminClicks; };
    }
};

TEST_F(MenusTest, ShortCutOfEachItemState) {
    struct Case {
        const char* name;
        bool visible;
        bool enabled;
        bool works;
    };
    // The cases cover each pairing of the two flags. `works` equals `enabled` in all four, which
    // is the rule: visibility has no say.
    const Case cases[] = {
        {"shown and enabled", true, true, true},
        {"hidden but enabled", false, true, true},
        {"shown but disabled", true, false, false},
        {"hidden and disabled", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        admin->SetVisible(c.visible);
        admin->SetEnabled(c.enabled);
        // The fixture lives through the whole loop, so the count is reset to make each case stand
        // alone.
        adminClicks = 0;
        // Looking up an item must not click it. A lookup that ran the handler would push the count
        // below to 2 in the working cases.
        EXPECT_EQ(menu->FindShortCut("Ctrl+Alt+A"), c.works ? admin : nullptr);
        EXPECT_EQ(menu->UserShortCut("Ctrl+Alt+A"), c.works);
        EXPECT_EQ(adminClicks, c.works ? 1 : 0);
    }
    EXPECT_EQ(exitClicks, 0);
}

TEST_F(MenusTest, ShortCutsAreMatchedWholeAndWithoutRegardToCase) {
    EXPECT_TRUE(menu->UserShortCut("ctrl+q"));
    EXPECT_EQ(exitClicks, 1);
    // "Ctrl+A" uses only part of "Ctrl+Alt+A", and part of a shortcut is no match.
    EXPECT_FALSE(menu->UserShortCut("Ctrl+A"));
    EXPECT_FALSE(menu->UserShortCut(""));
    EXPECT_EQ(adminClicks, 0);
}

TEST_F(MenusTest, AClickThatRaisesIsShownAndTheMenuGoesOn) {
    exit->OnClick = [](TObject*) {
        throw platform::EConvertError("'x' is not a valid floating point value");
    };
    // The result is still true, since the item was found and clicked. The exception goes to the
    // backend and does not leave the call.
    EXPECT_TRUE(menu->UserShortCut("Ctrl+Q"));
    exit->UserClick();
    // One message comes from the shortcut and one from the direct click. The round brackets build
    // two copies of the text.
    EXPECT_EQ(headless.Backend().Exceptions(),
              (std::vector<std::string>(2, "'x' is not a valid floating point value")));

    exit->SetEnabled(false);
    exit->UserClick();
    EXPECT_EQ(headless.Backend().Exceptions().size(), 2u) << "a disabled item cannot be clicked";
}

}  // namespace
