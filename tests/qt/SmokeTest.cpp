// Builds every form under Qt's offscreen platform and keeps a picture of each.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/MainForm.h"
#include "app/Startup.h"
#include "app/forms/AboutForm.h"
#include "app/forms/AdminForm.h"
#include "app/forms/ErrorForm.h"
#include "app/forms/FixMorphForm.h"
#include "app/forms/HelpForm.h"
#include "app/forms/MorphForm.h"
#include "app/forms/SettingsForm.h"
#include "tests/qt/DemoForm.h"
#include "tests/qt/QtTestApp.h"
#include "tests/support/WorkingFolder.h"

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

TEST(QtSmoke, EveryFitloomFormAsStartUpCreatesThem) {
    QtFitloomForms test;
    const std::vector<TForm*> forms = {MainForm,  SettingsForm, HelpForm,  AboutForm,
                                       AdminForm, FixMorphForm, ErrorForm, MorphForm};
    for (TForm* form : forms) {
        ASSERT_NE(form, nullptr);
        ExpectPicture(test.Backend(), *form);
    }
}

// The lines of a memo as the real window lays them out, whether each line but the last is full
// (the next line's first word would not have fitted on it) and whether they fit without
// scrolling.
struct MemoLayout {
    std::vector<std::string> lines;
    std::vector<bool> full;
    bool fits = false;
};

MemoLayout LayoutOf(QtBackend& backend, TMemo& memo) {
    auto* view = qobject_cast<QPlainTextEdit*>(backend.WidgetOf(memo));
    MemoLayout layout;
    if (view == nullptr)
        return layout;
    view->window()->grab();  // lays the text out at the widget's size
    std::vector<QString> texts;
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            texts.push_back(block.text().mid(line.textStart(), line.textLength()).trimmed());
        }
    }
    const QFontMetrics metrics(view->font());
    const int room = view->viewport()->width() - 2 * int(view->document()->documentMargin());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        layout.lines.push_back(texts[i].toStdString());
        if (i + 1 < texts.size()) {
            const QString next = texts[i + 1].section(QLatin1Char(' '), 0, 0);
            layout.full.push_back(metrics.horizontalAdvance(texts[i] + " " + next) > room);
        }
    }
    layout.fits = view->verticalScrollBar()->maximum() == 0;
    return layout;
}

// The note reads in both groups: in the wide one as its four lines, none wrapped; in the narrow
// one as running text, no line ending early; neither needs scrolling.
TEST(QtSmoke, TheAdministrationFormsNotesRead) {
    WorkingFolder folder;  // the main window opens its debug log there
    ForgetFormsAtEnd forget;
    QtTestApp test;
    CreateFitloomForms(test.App());
    test.Backend().Realize(*AdminForm);
    const MemoLayout wide = LayoutOf(test.Backend(), *AdminForm->Memo1);
    EXPECT_TRUE(wide.fits);
    EXPECT_EQ(wide.lines.size(), AdminForm->Memo1->Lines().size());

    const MemoLayout narrow = LayoutOf(test.Backend(), *AdminForm->Memo2);
    ASSERT_FALSE(narrow.lines.empty());
    EXPECT_TRUE(narrow.fits);
    for (std::size_t i = 0; i < narrow.full.size(); ++i)
        EXPECT_TRUE(narrow.full[i]) << "line " << i << " ends early: " << narrow.lines[i];
}

void WriteStartData() {
    // Without a figure in the catalogue start-up ends before the window appears.
    std::ofstream("figure_list.txt", std::ios::binary)
        << "Figure A\r\n\r\nFigureA^Figure A^FigA\r\n1 1 1\r\n0 0 0\r\n";
    // With settings that load, start-up asks for none.
    std::ofstream("settings.ini", std::ios::binary)
        << "<Blank>\r\n<Blank>\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
}

// Where the administration form's window is while it is up, shown modally.
QRect AdminWindowWhileShown(QtBackend& backend) {
    QRect shown;
    QTimer::singleShot(0, [&] {
        shown = backend.WidgetOf(*AdminForm)->frameGeometry();
        AdminForm->CloseBtn->UserClick();
    });
    AdminForm->ShowModal();
    return shown;
}

// The forms' placements are computed from the model's geometry, which must be the real
// window's: centred by the window system, moved by the person. The form opens beside the main
// window where it fits on the screen's work area (the offscreen screen is 800 by 600), and
// otherwise moved so that all of it lies there.
TEST(QtSmoke, TheAdministrationFormOpensBesideTheMainWindowOrWhollyOnTheScreen) {
    WorkingFolder folder;  // the main window opens its debug log there
    WriteStartData();
    ForgetFormsAtEnd forget;
    QtTestApp test;
    CreateFitloomForms(test.App());
    MainForm->Show();
    QWidget* main = test.Backend().WidgetOf(*MainForm);
    ASSERT_TRUE(main != nullptr && main->isVisible());
    const QRect mainFrame = main->frameGeometry();
    EXPECT_EQ(QRect(MainForm->Left(), MainForm->Top(), MainForm->Width(), MainForm->Height()),
              mainFrame)
        << "the model learns where the window system put the window";
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();

    // Centred, the main window leaves no room on its right.
    const QRect centred = AdminWindowWhileShown(test.Backend());
    ASSERT_GT(mainFrame.right() + centred.width(), area.right());
    EXPECT_TRUE(area.contains(centred)) << "the whole form lies on the screen";
    EXPECT_EQ(centred.topLeft(), QPoint(area.right() + 1 - centred.width(), mainFrame.y()));

    main->move(area.left() + 20 - mainFrame.width() / 2, 30);  // as a person drags it
    EXPECT_EQ(MainForm->Top(), 30);
    EXPECT_EQ(AdminWindowWhileShown(test.Backend()).topLeft(),
              QPoint(area.left() + 20 - mainFrame.width() / 2 + mainFrame.width(), 30))
        << "where it fits, beside the main window; a later showing moves the window placed";

    main->move(20, area.bottom() - 100);
    const QRect low = AdminWindowWhileShown(test.Backend());
    EXPECT_TRUE(area.contains(low));
    EXPECT_EQ(low.bottom(), area.bottom());
    MainForm->Hide();
}

// The program's own start over the real window: it shows the main window and runs until a
// person closes it (any box or dialog that start-up puts up is closed first).
TEST(QtSmoke, StartUpRunsUntilTheMainWindowIsClosed) {
    WorkingFolder folder;  // the main window opens its debug log there
    WriteStartData();
    QtBackend& backend = SharedQtBackend();
    bool mainWindowShown = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
            return;
        }
        QWidget* window = MainForm != nullptr ? backend.WidgetOf(*MainForm) : nullptr;
        if (window == nullptr || !window->isVisible())
            return;
        mainWindowShown = true;
        EXPECT_EQ(window->windowTitle().toStdString(), MainForm->Caption());
        window->close();
    });
    closer.start(10);
    EXPECT_EQ(RunFitloom(backend), 0);
    closer.stop();
    backend.DiscardWindows();
    EXPECT_TRUE(mainWindowShown);
    EXPECT_EQ(MainForm, nullptr) << "start-up forgets its forms at the end";
}

}  // namespace
