// Builds every form under Qt's offscreen platform and keeps a picture of each.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/qt/DemoForm.h"
#include "tests/qt/QtTestApp.h"

namespace {

void ExpectPicture(QtBackend& backend, TForm& form) {
    const QImage picture = PictureOf(backend, form);
    const std::string path = SaveScreenshot(picture, form.Name());
    EXPECT_FALSE(IsBlank(picture)) << form.Name() << " drew nothing";
    EXPECT_GE(picture.width(), form.ClientWidth()) << form.Name();
    EXPECT_GE(picture.height(), form.ClientHeight()) << form.Name();
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
}

TEST(QtSmoke, DemoFormOfEveryControlKind) {
    QtTestApp test;
    TDemoForm* form = nullptr;
    test.App().CreateForm(form);
    ExpectPicture(test.Backend(), *form);
}

}  // namespace
