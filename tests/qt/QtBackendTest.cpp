// The real window kept in step with the model both ways, modal showing, message boxes and the
// translations of filters and edit masks.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "platform/DateTime.h"
#include "platform/Path.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtText.h"
#include "tests/qt/DemoForm.h"
#include "tests/qt/QtTestApp.h"
#include "tests/support/TempFolder.h"

namespace {

// Gives each test a fresh demo form with its real widgets. The constructor realizes the form
// without calling Show, so tests that click rows or count paint events show it themselves first.
class QtBackendTest : public ::testing::Test {
  public:
    QtBackendTest() {
        // CreateForm fills in form_, which is null until then, so it has to come before Realize
        // dereferences the pointer.
        test_.App().CreateForm(form_);
        test_.Backend().Realize(*form_);
    }

    // Finds the widget that stands for a component and casts it to the class the test expects. A
    // wrong or missing widget is recorded under the component's name, but the test runs on and
    // gets the null pointer, because ASSERT_NE can't be used in a function that returns a value.
    // It is public since the lambdas in kModelChanges call it from outside the class.
    template <class W>
    W* View(const TComponent& component) {
        auto* widget = qobject_cast<W*>(test_.Backend().WidgetOf(component));
        EXPECT_NE(widget, nullptr) << component.Name();
        return widget;
    }

  protected:
    // Tells whether the event was logged at least once, at any place in the list. A test that
    // cares how often a handler ran has to count in events itself.
    bool Saw(const std::string& event) const {
        return std::find(form_->events.begin(), form_->events.end(), event) != form_->events.end();
    }

    QtTestApp test_;
    TDemoForm* form_ = nullptr;
};

// ---- model to widget

struct ModelChange {
    const char* name;
    // Acts on the model alone; shown then uses the form just to find the widget, and reads the
    // result from the widget.
    std::function<void(TDemoForm&)> change;
    std::function<bool(QtBackendTest&, TDemoForm&)> shown;
};

// QtBackendTest already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class ModelToWidget : public QtBackendTest, public ::testing::WithParamInterface<ModelChange> {};

TEST_P(ModelToWidget, WidgetFollows) {
    // The event loop gets no turn between the change and the look at the widget, so a setter must
    // bring the widget up to date before it returns.
    GetParam().change(*form_);
    EXPECT_TRUE(GetParam().shown(*this, *form_));
}

// Searches all actions below the window, those of submenus included, and returns the first match
// or null. The whole text has to match, with its & and with the shortcut after the tab, as in
// "&Admin\tCtrl+Alt+A".
QAction* FindAction(QWidget& window, const QString& text) {
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

const ModelChange kModelChanges[] = {
    {"LabelCaption", [](TDemoForm& f) { f.StatusLbl->SetCaption("Done(1 && 2)"); },
     [](QtBackendTest& t, TDemoForm& f) {
         // In a caption a single & marks the access key and && stands for a literal ampersand, so
         // the label has to receive the text with one.
         return t.View<QLabel>(*f.StatusLbl)->text() == "Done(1 & 2)";
     }},
    {"EditText", [](TDemoForm& f) { f.NameEdit->SetText("Shirt.cr2"); },
     [](QtBackendTest& t, TDemoForm& f) {
         // Shown from its start: a long number must not show only its last digits.
         auto* edit = t.View<QLineEdit>(*f.NameEdit);
         // QLineEdit::setText leaves the cursor behind the last character, here at 9, so position
         // 0 shows that the backend moved it back.
         return edit->text() == "Shirt.cr2" && edit->cursorPosition() == 0;
     }},
    {"MaskedEditText", [](TDemoForm& f) { f.WeightEdit->SetText("1.25"); },
     [](QtBackendTest& t, TDemoForm& f) {
         auto* edit = t.View<QLineEdit>(*f.WeightEdit);
         // In a Qt input mask 0 is a digit that may be left out, and the character after the
         // semicolon fills the blanks. text() returns the content without those blanks.
         return edit->text() == "1.25" && edit->inputMask() == "0.00;_";
     }},
    {"CheckBox", [](TDemoForm& f) { f.WeldCheck->SetChecked(false); },
     [](QtBackendTest& t, TDemoForm& f) { return !t.View<QCheckBox>(*f.WeldCheck)->isChecked(); }},
    {"RadioPartners", [](TDemoForm& f) { f.HighRadio->SetChecked(true); },
     [](QtBackendTest& t, TDemoForm& f) {
         // The change touches HighRadio alone; its partner has to go off in the widgets as well.
         return t.View<QRadioButton>(*f.HighRadio)->isChecked() &&
                !t.View<QRadioButton>(*f.LowRadio)->isChecked();
     }},
    {"ComboIndex", [](TDemoForm& f) { f.QualityCombo->SetItemIndex(2); },
     [](QtBackendTest& t, TDemoForm& f) {
         return t.View<QComboBox>(*f.QualityCombo)->currentText() == "High";
     }},
    {"ComboItems",
     [](TDemoForm& f) {
         f.QualityCombo->SetItems({"A", "B"});
     },
     [](QtBackendTest& t, TDemoForm& f) {
         auto* combo = t.View<QComboBox>(*f.QualityCombo);
         return combo->count() == 2 && combo->itemText(1) == "B";
     }},
    {"ListSelection", [](TDemoForm& f) { f.MorphList->SetSelected(3, true); },
     [](QtBackendTest& t, TDemoForm& f) {
         auto* list = t.View<QListWidget>(*f.MorphList);
         // Row 1 is not part of the change: it is selected by the form's own set-up and must stay
         // so, because SetSelected adds to the selection of this list.
         return list->item(3)->isSelected() && list->item(1)->isSelected() &&
                !list->item(0)->isSelected();
     }},
    {"ListItems", [](TDemoForm& f) { f.MorphList->DeleteItem(0); },
     [](QtBackendTest& t, TDemoForm& f) {
         auto* list = t.View<QListWidget>(*f.MorphList);
         // Four rows less the first leave three, and the old row 1 moves up to row 0.
         return list->count() == 3 && list->item(0)->text() == "Breasts";
     }},
    {"Enabled", [](TDemoForm& f) { f.OkBtn->SetEnabled(false); },
     [](QtBackendTest& t, TDemoForm& f) { return !t.View<QPushButton>(*f.OkBtn)->isEnabled(); }},
    {"Visible", [](TDemoForm& f) { f.WeldCheck->SetVisible(false); },
     [](QtBackendTest& t, TDemoForm& f) { return t.View<QCheckBox>(*f.WeldCheck)->isHidden(); }},
    {"HintAsToolTip", [](TDemoForm& f) { f.OkBtn->SetHint("convert"); },
     [](QtBackendTest& t, TDemoForm& f) {
         return t.View<QPushButton>(*f.OkBtn)->toolTip() == "convert";
     }},
    {"Font",
     [](TDemoForm& f) {
         // This is a copy, so the button learns of the new style and size through SetFont. The
         // size is in points, as the comparison with pointSize() needs.
         TFont font = f.OkBtn->Font();
         font.italic = true;
         font.size = 14;
         f.OkBtn->SetFont(font);
     },
     [](QtBackendTest& t, TDemoForm& f) {
         const QFont font = t.View<QPushButton>(*f.OkBtn)->font();
         return font.italic() && font.pointSize() == 14 && !font.bold();
     }},
    {"FontColour", [](TDemoForm& f) { f.NameEdit->SetFontColor(clRed); },
     [](QtBackendTest& t, TDemoForm& f) {
         // A line edit draws its characters in the palette's Text colour and the field behind them
         // in Base, which the next row checks.
         return t.View<QLineEdit>(*f.NameEdit)->palette().color(QPalette::Text) ==
                QColor(255, 0, 0);
     }},
    {"Colour", [](TDemoForm& f) { f.NameEdit->SetColor(0x00FF00); },
     [](QtBackendTest& t, TDemoForm& f) {
         return t.View<QLineEdit>(*f.NameEdit)->palette().color(QPalette::Base) ==
                QColor(0, 255, 0);
     }},
    {"Bounds", [](TDemoForm& f) { f.OkBtn->SetBounds(10, 20, 90, 30); },
     [](QtBackendTest& t, TDemoForm& f) {
         return t.View<QPushButton>(*f.OkBtn)->geometry() == QRect(10, 20, 90, 30);
     }},
    {"ProgressPosition", [](TDemoForm& f) { f.Progress->SetPosition(75); },
     [](QtBackendTest& t, TDemoForm& f) {
         return t.View<QProgressBar>(*f.Progress)->value() == 75;
     }},
    {"GridCell", [](TDemoForm& f) { f.WeightGrid->SetCell(1, 2, "0.25"); },
     [](QtBackendTest& t, TDemoForm& f) {
         // The model names a cell by column and then row, Qt by row and then column: Cell(1, 2) is
         // item(2, 1).
         auto* item = t.View<QTableWidget>(*f.WeightGrid)->item(2, 1);
         // OnDrawCell colours a weight that is not zero.
         return item->text() == "0.25" && item->background().color() == QColor(0xC0, 0xFF, 0xC0);
     }},
    {"GridShape",
     [](TDemoForm& f) {
         f.WeightGrid->SetRowCount(6);
         f.WeightGrid->SetColWidth(1, 44);
     },
     [](QtBackendTest& t, TDemoForm& f) {
         auto* grid = t.View<QTableWidget>(*f.WeightGrid);
         // Row 5 is the last of the six, so its height shows that the setting holds to the end of
         // a grid whose row count has changed.
         return grid->rowCount() == 6 && grid->columnWidth(1) == 44 && grid->rowHeight(5) == 20;
     }},
    {"ListViewRows",
     [](TDemoForm& f) {
         f.FigureList->AddItem({"Gamma", {"gamma"}});
     },
     [](QtBackendTest& t, TDemoForm& f) {
         auto* list = t.View<QTreeWidget>(*f.FigureList);
         // The caption goes to column 0 and the further texts follow from column 1, so "gamma"
         // stands in column 1 of the third row.
         return list->topLevelItemCount() == 3 && list->topLevelItem(2)->text(1) == "gamma";
     }},
    {"RichTextRuns",
     [](TDemoForm& f) {
         RichTextRun run;
         run.text = "Caf\xC3\xA9";
         run.italic = true;
         f.TopicView->SetRuns({run});
     },
     [](QtBackendTest& t, TDemoForm& f) {
         return t.View<QTextEdit>(*f.TopicView)->toPlainText() == QString::fromUtf8("Caf\xC3\xA9");
     }},
    {"MemoLines",
     [](TDemoForm& f) {
         f.LogMemo->SetLines({"one", "two", "three"});
     },
     [](QtBackendTest& t, TDemoForm& f) {
         // The lines are joined with a newline between them and none after the last.
         return t.View<QPlainTextEdit>(*f.LogMemo)->toPlainText() == "one\ntwo\nthree";
     }},
    {"ActivePage", [](TDemoForm& f) { f.Pages->SetActivePageIndex(1); },
     [](QtBackendTest& t, TDemoForm& f) {
         return t.View<QTabWidget>(*f.Pages)->currentIndex() == 1;
     }},
    {"TabCaption", [](TDemoForm& f) { f.SecondPage->SetCaption("Jobs"); },
     [](QtBackendTest& t, TDemoForm& f) {
         return t.View<QTabWidget>(*f.Pages)->tabText(1) == "Jobs";
     }},
    {"MenuItemEnabled", [](TDemoForm& f) { f.ConvertItem->SetEnabled(false); },
     [](QtBackendTest& t, TDemoForm& f) {
         // The text after the tab is the shortcut as the menu shows it. It belongs to the action's
         // text, so the search has to include it.
         QAction* action = FindAction(*t.View<QWidget>(f), "&Convert Clothing\tCtrl+K");
         return action != nullptr && !action->isEnabled();
     }},
    {"FormCaption", [](TDemoForm& f) { f.SetCaption("Renamed"); },
     [](QtBackendTest& t, TDemoForm& f) { return t.View<QWidget>(f)->windowTitle() == "Renamed"; }},
    {"ImagePixels",
     [](TDemoForm& f) {
         // Width, height and then the pixels from left to right as 0xAARRGGBB: the first is opaque
         // red, the second opaque blue.
         f.Picture->SetPicture(2, 1, {0xFFFF0000u, 0xFF0000FFu});
     },
     [](QtBackendTest& t, TDemoForm& f) {
         const QImage image = t.View<QLabel>(*f.Picture)->pixmap().toImage();
         return image.size() == QSize(2, 1) && image.pixel(0, 0) == qRgb(255, 0, 0) &&
                image.pixel(1, 0) == qRgb(0, 0, 255);
     }},
};

// Names each test after its row, as in QtBackend/ModelToWidget.WidgetFollows/CheckBox. GoogleTest
// needs these names to be unique and made of letters, digits and underscores, so a new row's name
// must keep to that.
INSTANTIATE_TEST_SUITE_P(QtBackend, ModelToWidget, ::testing::ValuesIn(kModelChanges),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// Changes from code run no handler of a person's action.
TEST_F(QtBackendTest, ModelChangesRunNoUserHandlers) {
    form_->QualityCombo->SetItemIndex(1);
    form_->Pages->SetActivePageIndex(1);
    form_->FigureList->SetItemIndex(1);
    form_->NameEdit->SetText("Same.cr2");  // the edit's own rule: OnChange runs
    EXPECT_FALSE(Saw("QualityCombo.OnChange"));
    EXPECT_FALSE(Saw("Pages.OnChange"));
    EXPECT_FALSE(Saw("FigureList.OnChange"));
    // Counted, because Saw would also be content if OnChange had run twice for one SetText.
    EXPECT_EQ(std::count(form_->events.begin(), form_->events.end(), "NameEdit.OnChange"), 1);
}

// ---- widget to model

// A real click, through the view's own mouse handling.
void ClickAt(QWidget& target, QPoint position, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // sendEvent returns after the handlers have run, so whatever the press causes has happened
    // before the release is sent. The position is in the target's own coordinates.
    const QPointF local(position), global(target.mapToGlobal(position));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      modifiers);
    QApplication::sendEvent(&target, &press);
    // LeftButton is the button that goes up; the next argument holds the buttons still down, and
    // by now there are none.
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        modifiers);
    QApplication::sendEvent(&target, &release);
}

// An item view takes its mouse events in the viewport, and visualItemRect is measured there too,
// so the click goes to the viewport and not to the list. The modifiers decide between a plain
// click, a toggle with Ctrl and a range with Shift.
void ClickRow(QListWidget& list, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    ClickAt(*list.viewport(), list.visualItemRect(list.item(row)).center(), modifiers);
}

// Sends the key straight to the target, whether or not it has the focus. The events carry no text,
// so this suits keys such as Enter and Home, while typed letters go through QTest::keyClicks. The
// target must outlive the press, even one that ends a dialog, since the release goes to it as
// well.
void PressKey(QWidget& target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(&target, &release);
}

// One entry for each row, so a comparison also catches a row that is selected and should not be.
std::vector<bool> ShownSelection(QListWidget& list) {
    std::vector<bool> rows;
    for (int row = 0; row < list.count(); ++row) rows.push_back(list.item(row)->isSelected());
    return rows;
}

TEST_F(QtBackendTest, ButtonsAndBoxesReachTheModel) {
    View<QPushButton>(*form_->OkBtn)->click();
    EXPECT_TRUE(Saw("OkBtn.OnClick"));

    View<QCheckBox>(*form_->WeldCheck)->click();
    // The box starts checked, so one click turns it off.
    EXPECT_FALSE(form_->WeldCheck->Checked());
    EXPECT_TRUE(Saw("WeldCheck.OnClick"));

    View<QRadioButton>(*form_->HighRadio)->click();
    EXPECT_TRUE(form_->HighRadio->Checked());
    EXPECT_FALSE(form_->LowRadio->Checked());
    // The model's partner button went off in the line above; its widget has to agree.
    EXPECT_FALSE(View<QRadioButton>(*form_->LowRadio)->isChecked());
    EXPECT_TRUE(Saw("HighRadio.OnClick"));
}

TEST_F(QtBackendTest, ClickingAnEnabledButtonOfADisabledModelDoesNothing) {
    form_->WeldCheck->SetEnabled(false);
    auto* box = View<QCheckBox>(*form_->WeldCheck);
    box->setEnabled(true);  // as if the widget were out of step
    // Qt toggles the box before it emits clicked. The widget is therefore already off when the
    // backend finds the model disabled, and it has to be checked again.
    box->click();
    EXPECT_TRUE(form_->WeldCheck->Checked());
    EXPECT_TRUE(box->isChecked()) << "the widget is put back in step with the model";
}

TEST_F(QtBackendTest, ChoicesAndTextReachTheModel) {
    // Qt sends activated for a person's choice and not for setCurrentIndex from code. Emitting it
    // leaves the combo's own index as it was, so the model must take the 1 from the signal.
    emit View<QComboBox>(*form_->QualityCombo)->activated(1);
    EXPECT_EQ(form_->QualityCombo->ItemIndex(), 1);
    EXPECT_TRUE(Saw("QualityCombo.OnChange"));

    // textEdited is likewise kept for a person's typing, and the new text comes with the signal.
    emit View<QLineEdit>(*form_->NameEdit)->textEdited("Coat.cr2");
    EXPECT_EQ(form_->NameEdit->Text(), "Coat.cr2");
    EXPECT_TRUE(Saw("NameEdit.OnChange"));

    // A tab widget emits currentChanged for code and person alike, so changing the widget directly
    // stands for a click on the tab. The model's own changes must be told apart from this, as
    // ModelChangesRunNoUserHandlers checks.
    View<QTabWidget>(*form_->Pages)->setCurrentIndex(1);
    EXPECT_EQ(form_->Pages->ActivePageIndex(), 1);
    EXPECT_TRUE(Saw("Pages.OnChange"));

    auto* figures = View<QTreeWidget>(*form_->FigureList);
    figures->setCurrentItem(figures->topLevelItem(1));
    EXPECT_EQ(form_->FigureList->ItemIndex(), 1);
    EXPECT_TRUE(Saw("FigureList.OnChange"));
}

TEST_F(QtBackendTest, TypingInsideAnEditKeepsTheCursorWhereItIs) {
    form_->NameEdit->SetText("Shirt.cr2");
    auto* edit = View<QLineEdit>(*form_->NameEdit);
    // Text set from code is shown from its start, with the cursor at 0. Typing must not get that
    // treatment: an "s" put in at 5 turns "Shirt.cr2" into "Shirts.cr2" and leaves the cursor at
    // 6.
    edit->setCursorPosition(5);
    QTest::keyClicks(edit, "s");
    EXPECT_EQ(form_->NameEdit->Text(), "Shirts.cr2");
    EXPECT_EQ(edit->cursorPosition(), 6);
}

TEST_F(QtBackendTest, MultiSelectListTakesClicksWithModifiersAndKeys) {
    form_->Show();
    auto* list = View<QListWidget>(*form_->MorphList);
    int clicks = 0;
    // This takes the place of the form's own OnClick for the list, so the changes below are
    // counted here.
    form_->MorphList->OnClick = [&clicks](TObject*) { ++clicks; };

    ClickRow(*list, 2);
    EXPECT_EQ(ShownSelection(*list), (std::vector<bool>{false, false, true, false}))
        << "a plain click selects one row";
    ClickRow(*list, 0, Qt::ControlModifier);
    EXPECT_EQ(ShownSelection(*list), (std::vector<bool>{true, false, true, false}));
    // A second Ctrl click on a selected row takes it out again and leaves row 0 alone.
    ClickRow(*list, 2, Qt::ControlModifier);
    EXPECT_EQ(ShownSelection(*list), (std::vector<bool>{true, false, false, false}));
    // The range starts at row 2, although the last click there turned that row off. It covers rows
    // 2 and 3, and row 0 drops out because it lies outside.
    ClickRow(*list, 3, Qt::ShiftModifier);
    EXPECT_EQ(ShownSelection(*list), (std::vector<bool>{false, false, true, true}))
        << "the range runs from the last row clicked without Shift";
    EXPECT_EQ(clicks, 4);

    // Home selects row 0, Shift+Down stretches the selection to rows 0 and 1, and a plain Down
    // goes on from row 1 to select row 2 alone. These three changes bring the count from 4 to 7.
    PressKey(*list, Qt::Key_Home);
    PressKey(*list, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(ShownSelection(*list), (std::vector<bool>{true, true, false, false}));
    PressKey(*list, Qt::Key_Down);
    EXPECT_EQ(ShownSelection(*list), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(form_->MorphList->ItemIndex(), 2);
    EXPECT_EQ(clicks, 7) << "every change reaches the click handler";
    // The model must agree with the widget on each row, the unselected ones included.
    for (int row = 0; row < 4; ++row) EXPECT_EQ(form_->MorphList->Selected(row), row == 2);
}

TEST_F(QtBackendTest, HandlersMayRefillTheListTheyWereClickedIn) {
    form_->Show();
    // The view is still handling the mouse event when this runs. One row goes and one comes, so
    // the count stays at four while every row's place shifts.
    form_->MorphList->OnClick = [this](TObject*) {
        form_->MorphList->DeleteItem(0);
        form_->MorphList->AddItem("Neck");
    };
    form_->FigureList->OnChange = [this](TObject*) {
        // This removes the very item whose selection is being reported, so nothing may use that
        // item once the handler has returned.
        form_->FigureList->ClearItems();
        form_->FigureList->AddItem({"Delta", {"delta"}});
    };

    auto* list = View<QListWidget>(*form_->MorphList);
    ClickAt(*list->viewport(), list->visualItemRect(list->item(2)).center());
    // ASSERT stops the test on a wrong count, because item(3) would be null in a shorter list and
    // the lines below dereference it.
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->item(0)->text(), "Breasts");
    EXPECT_EQ(list->item(3)->text(), "Neck");

    auto* figures = View<QTreeWidget>(*form_->FigureList);
    ClickAt(*figures->viewport(), figures->visualItemRect(figures->topLevelItem(1)).center());
    ASSERT_EQ(figures->topLevelItemCount(), 1);
    EXPECT_EQ(figures->topLevelItem(0)->text(1), "delta");
    // Clearing the rows must leave the columns in place.
    EXPECT_EQ(figures->columnCount(), 2);
}

TEST_F(QtBackendTest, GridEditsReachTheModelOnlyInEditableCells) {
    auto* grid = View<QTableWidget>(*form_->WeightGrid);
    // setText on the item makes the table report a changed cell, as it does when an editor closes.
    // The new weight has to reach the model, and the cell has to be coloured again.
    grid->item(2, 1)->setText("0.75");
    EXPECT_EQ(form_->WeightGrid->Cell(1, 2), "0.75");
    EXPECT_EQ(grid->item(2, 1)->background().color(), QColor(0xC0, 0xFF, 0xC0));

    EXPECT_FALSE(grid->item(0, 1)->flags() & Qt::ItemIsEditable) << "headings are fixed";
    // The missing flag keeps a person from editing the heading but does not stop setText. The
    // backend has to turn down the change and write the model's "Weight" back into the item.
    grid->item(0, 1)->setText("Renamed");
    EXPECT_EQ(form_->WeightGrid->Cell(1, 0), "Weight");
    EXPECT_EQ(grid->item(0, 1)->text(), "Weight");
}

TEST_F(QtBackendTest, GridEditorTakesTheCellsMask) {
    auto* grid = View<QTableWidget>(*form_->WeightGrid);
    // Asks the grid's delegate for the editor it would open in row 1, column 1. The viewport is
    // its parent, yet unique_ptr may own it: a widget that is deleted first takes itself off its
    // parent's list of children.
    const std::unique_ptr<QWidget> editor(grid->itemDelegate()->createEditor(
        grid->viewport(), QStyleOptionViewItem(), grid->model()->index(1, 1)));
    auto* line = qobject_cast<QLineEdit*>(editor.get());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->inputMask(), "0.00;_");
}

TEST_F(QtBackendTest, MenuItemsAndShortcutsReachTheModel) {
    QWidget& window = *View<QWidget>(*form_);
    QAction* convert = FindAction(window, "&Convert Clothing\tCtrl+K");
    ASSERT_NE(convert, nullptr);
    convert->trigger();
    EXPECT_TRUE(Saw("ConvertItem.OnClick"));

    QAction* hidden = FindAction(window, "&Admin\tCtrl+Alt+A");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->isVisible());
    bool found = false;
    // Qt does not fire the shortcut of an invisible action, so the keys of a hidden item need a
    // QShortcut of their own on the window.
    for (QShortcut* shortcut : window.findChildren<QShortcut*>()) {
        if (shortcut->key() == QKeySequence(QStringLiteral("Ctrl+Alt+A"))) {
            EXPECT_TRUE(shortcut->isEnabled());
            emit shortcut->activated();
            found = true;
        }
    }
    // Without this check the loop would also pass if no shortcut had the wanted keys.
    EXPECT_TRUE(found);
    EXPECT_TRUE(Saw("HiddenItem.OnClick")) << "a shortcut works for an item the menu hides";

    // Disabling the item must reach its QShortcut too, or the keys would still run an item that is
    // switched off.
    form_->HiddenItem->SetEnabled(false);
    for (QShortcut* shortcut : window.findChildren<QShortcut*>()) {
        if (shortcut->key() == QKeySequence(QStringLiteral("Ctrl+Alt+A"))) {
            EXPECT_FALSE(shortcut->isEnabled());
        }
    }
}

TEST_F(QtBackendTest, MenuGrowsWithItemsAddedLater) {
    TMenuItem* extra = form_->MakeComponent<TMenuItem>("Extra");
    extra->SetCaption("&Extra");
    // The form was realized in the fixture's constructor, so the window has to take notice of an
    // item that joins its menu afterwards.
    form_->FileItem->Add(extra);
    QCoreApplication::processEvents();  // the bar is rebuilt from the event loop
    EXPECT_NE(FindAction(*View<QWidget>(*form_), "&Extra"), nullptr);
}

TEST_F(QtBackendTest, FolderListOpensSubFolders) {
    TempFolder temp;
    const std::filesystem::path root = temp.Native();
    std::filesystem::create_directories(root / "Runtime" / "Geometries");
    // The model holds paths in Windows form, so the native temporary path is converted on the way
    // in, and the expected paths below are converted the same way.
    form_->FolderList->SetDirectory(platform::FromNativePath(root.string()));

    auto* list = View<QListWidget>(*form_->FolderList);
    QListWidgetItem* sub = nullptr;
    for (int row = 0; row < list->count(); ++row) {
        // trimmed() keeps blanks around a row's text out of the comparison.
        if (list->item(row)->text().trimmed() == "Runtime")
            sub = list->item(row);
    }
    ASSERT_NE(sub, nullptr);
    emit list->itemActivated(sub);
    EXPECT_EQ(form_->FolderList->Directory(),
              platform::FromNativePath((root / "Runtime").string()));

    // The folder's own path is listed from the root; its first row goes back there.
    emit list->itemActivated(list->item(0));
    EXPECT_EQ(form_->FolderList->Directory(), "\\");
}

// ---- modal showing

TEST_F(QtBackendTest, ModalFormEndsWithItsButtonsResult) {
    // ShowModal does not return until the form ends, so the click is queued beforehand; the zero
    // timer fires inside the modal event loop. The other modal tests work the same way.
    QTimer::singleShot(0, [this] { View<QPushButton>(*form_->OkBtn)->click(); });
    EXPECT_EQ(form_->ShowModal(), mrOk);
    EXPECT_FALSE(View<QWidget>(*form_)->isVisible());
    EXPECT_TRUE(Saw("OkBtn.OnClick"));
}

TEST_F(QtBackendTest, EnterPressesTheDefaultButtonAndEscTheCancelButton) {
    form_->OkBtn->SetDefault(true);
    form_->CancelBtn->SetCancel(true);
    // The form is shown three times with this one pointer, so ending a modal showing may hide the
    // widgets but not delete them.
    auto* edit = View<QLineEdit>(*form_->NameEdit);
    QTimer::singleShot(0, [edit] { PressKey(*edit, Qt::Key_Return); });
    EXPECT_EQ(form_->ShowModal(), mrOk) << "an edit lets Enter through to the dialog";
    EXPECT_TRUE(Saw("OkBtn.OnClick"));

    form_->CancelBtn->SetEnabled(true);
    QTimer::singleShot(0, [edit] { PressKey(*edit, Qt::Key_Escape); });
    EXPECT_EQ(form_->ShowModal(), mrCancel);

    // A disabled cancel button cannot be pressed: Esc leaves the dialog open.
    form_->CancelBtn->SetEnabled(false);
    // Esc changes nothing here, so the timer also presses OK; without that click ShowModal would
    // not return.
    QTimer::singleShot(0, [this, edit] {
        PressKey(*edit, Qt::Key_Escape);
        EXPECT_TRUE(View<QWidget>(*form_)->isVisible());
        View<QPushButton>(*form_->OkBtn)->click();
    });
    EXPECT_EQ(form_->ShowModal(), mrOk);
}

TEST_F(QtBackendTest, EnterOnAFocusedButtonPressesThatButton) {
    form_->OkBtn->SetDefault(true);
    form_->CancelBtn->SetEnabled(true);
    QTimer::singleShot(0, [this] {
        auto* cancel = View<QPushButton>(*form_->CancelBtn);
        // The focus is set inside the modal loop, when the window is up. The focused button then
        // takes Enter ahead of the default one, and the result is mrCancel.
        cancel->setFocus();
        PressKey(*cancel, Qt::Key_Return);
    });
    EXPECT_EQ(form_->ShowModal(), mrCancel);
    EXPECT_FALSE(Saw("OkBtn.OnClick"));
}

TEST_F(QtBackendTest, EnterInTheFolderListOpensTheFolderOnly) {
    TempFolder temp;
    const std::filesystem::path root = temp.Native();
    std::filesystem::create_directories(root / "Runtime");
    form_->FolderList->SetDirectory(platform::FromNativePath(root.string()));
    // With a default button on the form, an Enter that got past the list would press OK, and the
    // last check would catch it.
    form_->OkBtn->SetDefault(true);
    form_->Show();
    auto* list = View<QListWidget>(*form_->FolderList);
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->text().trimmed() == "Runtime")
            list->setCurrentRow(row);
    }
    PressKey(*list, Qt::Key_Return);
    EXPECT_EQ(form_->FolderList->Directory(),
              platform::FromNativePath((root / "Runtime").string()));
    EXPECT_FALSE(Saw("OkBtn.OnClick"));
    form_->Hide();
}

TEST_F(QtBackendTest, AHintKeptFromTheEyeShowsNoToolTip) {
    form_->OkBtn->SetHint("gen_poke_fix");
    // The hint is already set when showing it is turned off, so the tool tip has to be taken back.
    form_->OkBtn->SetShowHint(false);
    EXPECT_EQ(View<QPushButton>(*form_->OkBtn)->toolTip(), "");
}

TEST_F(QtBackendTest, AMenuSeparatorShowsNoText) {
    TMenuItem* separator = form_->MakeComponent<TMenuItem>("N1");
    // A caption of a single dash makes the item a separator, and the dash itself must not show up
    // as text.
    separator->SetCaption("-");
    form_->FileItem->Add(separator);
    QCoreApplication::processEvents();  // the bar is rebuilt from the event loop
    int separators = 0;
    for (QAction* action : View<QWidget>(*form_)->findChildren<QAction*>()) {
        if (action->isSeparator()) {
            ++separators;
            EXPECT_EQ(action->text(), "");
        }
    }
    // The count covers the whole window, so it also relies on the demo form's own menu having no
    // separator.
    EXPECT_EQ(separators, 1);
}

TEST_F(QtBackendTest, ClosingAModalWindowCancels) {
    // Closing the window presses no button, yet ShowModal must still come back with a result.
    QTimer::singleShot(0, [this] { View<QWidget>(*form_)->close(); });
    EXPECT_EQ(form_->ShowModal(), mrCancel);
    EXPECT_FALSE(View<QWidget>(*form_)->isVisible());
}

TEST_F(QtBackendTest, ShowAndHideFollowTheModel) {
    form_->Show();
    EXPECT_TRUE(View<QWidget>(*form_)->isVisible());
    form_->Hide();
    EXPECT_FALSE(View<QWidget>(*form_)->isVisible());
}

// Counts the paint events a widget receives (a window's: each drawing of it).
class PaintCounter : public QObject {
  public:
    // As an event filter this sees the widget's events before the widget does. Qt drops the filter
    // when the counter is destroyed, so a counter may live on the stack.
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The comparison adds 1 for a paint event and 0 for any other. Returning false passes the
        // event on, so the widget is still drawn.
        count += event->type() == QEvent::Paint;
        return false;
    }
};

// Long work moves the bar far more often than a screen shows: the window is drawn at most once
// per interval while only the bar moved, a new status text at once, and each time as the model
// stands. The model keeps every value it is given.
TEST_F(QtBackendTest, LongWorkDrawsTheBarWithinAnIntervalAndNewTextAtOnce) {
    form_->Show();
    // Lets the drawing that Show causes take place before the counters exist, so that they start
    // from a window already drawn.
    QCoreApplication::processEvents();
    double now = platform::MonotonicSeconds();
    // The clock now stands still until the test moves it. The function refers to the local
    // variable now, so it has to be removed before the test ends.
    platform::SetMonotonicSourceForTesting([&now] { return now; });
    auto* bar = View<QProgressBar>(*form_->Progress);
    auto* label = View<QLabel>(*form_->StatusLbl);
    PaintCounter windowPaints(*View<QWidget>(*form_)), labelPaints(*label);

    form_->StatusLbl->SetCaption("Welding");
    // The count is checked without a turn of the event loop, so Repaint has to draw before it
    // returns.
    form_->Repaint();
    EXPECT_EQ(windowPaints.count, 1);
    EXPECT_EQ(labelPaints.count, 1);
    // Fifty positions and a hundred Repaint calls at one and the same moment: the model takes each
    // value, but the window keeps the single drawing it had.
    for (int position = 1; position <= 50; ++position) {
        form_->Progress->SetPosition(position);
        EXPECT_EQ(form_->Progress->Position(), position);
        form_->Progress->Repaint();
        form_->Repaint();
    }
    EXPECT_EQ(windowPaints.count, 1);

    // After 31 milliseconds the next drawing is due. The bar then shows 50, the latest position,
    // and the ones before it are skipped.
    now += 0.031;
    form_->Progress->Repaint();
    EXPECT_EQ(windowPaints.count, 2);
    EXPECT_EQ(bar->value(), 50);

    // The clock has not moved since the last drawing, so it is the new text alone that makes the
    // window draw again.
    form_->StatusLbl->SetCaption("Regrouping");
    form_->Repaint();
    EXPECT_EQ(labelPaints.count, 2);
    EXPECT_EQ(label->text(), "Regrouping");
    // An empty function takes the test clock out again. The checks above are EXPECTs, which do not
    // leave the test early, so this line is reached even when one of them fails.
    platform::SetMonotonicSourceForTesting({});
}

TEST_F(QtBackendTest, ClosingTheMainWindowEndsTheLoop) {
    form_->Show();
    // Queued before the loop starts, since RunMessageLoop holds the test until the application is
    // terminated.
    QTimer::singleShot(0, [this] { View<QWidget>(*form_)->close(); });
    test_.Backend().RunMessageLoop();  // returns: the model terminated the application
    EXPECT_TRUE(test_.App().Terminated());
    EXPECT_FALSE(View<QWidget>(*form_)->isVisible());
}

// ---- message boxes

struct BoxAnswer {
    const char* name;
    int flags;
    QMessageBox::StandardButton press;  // NoButton: the box is closed
    int expected;
};

class MessageBoxAnswers : public ::testing::TestWithParam<BoxAnswer> {};

TEST_P(MessageBoxAnswers, ModalResultOfTheButton) {
    QtTestApp test;
    // Presses the button (or closes the box) as soon as the box is up.
    QTimer poll;
    const auto press = GetParam().press;
    QObject::connect(&poll, &QTimer::timeout, [&poll, press] {
        // The cast gives null when no modal widget is up and also when it is of another kind; the
        // timer then tries again 5 milliseconds later.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        // Stopped before the press, so the timer cannot fire again and answer a second time.
        poll.stop();
        if (press == QMessageBox::NoButton) {
            box->close();
        } else {
            box->button(press)->click();
        }
    });
    poll.start(5);
    // MessageBox blocks here and runs the event loop in which the timer fires, so the timer has to
    // be started first.
    EXPECT_EQ(test.App().MessageBox("Overwrite?", "Fitloom", GetParam().flags),
              GetParam().expected);
}

// A box closed without a button still gives an answer it offers: mrOk with OK alone, mrNo with Yes
// and No, mrCancel where there is a Cancel button. The icon flags have no influence on the result.
const BoxAnswer kBoxAnswers[] = {
    {"Ok", MB_OK | MB_ICONINFORMATION, QMessageBox::Ok, mrOk},
    {"OkClosed", MB_OK, QMessageBox::NoButton, mrOk},
    {"Cancel", MB_OKCANCEL | MB_ICONWARNING, QMessageBox::Cancel, mrCancel},
    {"Yes", MB_YESNO | MB_ICONQUESTION, QMessageBox::Yes, mrYes},
    {"No", MB_YESNO, QMessageBox::No, mrNo},
    {"YesNoClosed", MB_YESNO, QMessageBox::NoButton, mrNo},
    {"YesNoCancelClosed", MB_YESNOCANCEL | MB_ICONERROR, QMessageBox::NoButton, mrCancel},
};

INSTANTIATE_TEST_SUITE_P(QtBackend, MessageBoxAnswers, ::testing::ValuesIn(kBoxAnswers),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// ---- file dialogs

// Chooses a file name in the file dialog as soon as it is up.
class FileDialogAnswer {
  public:
    // Has to exist before Execute is called, because Execute blocks until the dialog is answered.
    // The lambda holds this, so the object must stay alive until then; the timer is a member and
    // ends with it.
    explicit FileDialogAnswer(QString fileName) {
        QObject::connect(&poll_, &QTimer::timeout, [this, fileName] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            poll_.stop();
            // Directory and filters are read before the answer is given, while the dialog is still
            // open, so the test can check them after Execute has returned.
            directory_ = dialog->directory().absolutePath();
            filters_ = dialog->nameFilters();
            AnswerFileDialog(*dialog, fileName);
        });
        poll_.start(5);
    }
    const QString& Directory() const { return directory_; }
    const QStringList& Filters() const { return filters_; }

  private:
    QTimer poll_;
    QString directory_;
    QStringList filters_;
};

TEST(QtFileDialogs, ChosenPathsComeBackInWindowsForm) {
    QtTestApp test;
    TempFolder temp;
    const std::filesystem::path folder = temp.Native();
    std::ofstream(folder / "Dress.cr2") << "{\n}\n";
    TForm owner("Owner");
    TOpenDialog* open = owner.MakeComponent<TOpenDialog>("Open");
    open->SetInitialDir(platform::FromNativePath(folder.string()));
    open->SetFilter("Poser Figure|*.cr2|All Files (*.*)|*.*");
    {
        // The inner block ends this answer and its timer before the save dialog gets one of its
        // own.
        FileDialogAnswer answer(QString::fromStdString((folder / "Dress.cr2").string()));
        ASSERT_TRUE(open->Execute());
        EXPECT_EQ(answer.Directory().toStdString(), folder.string());
        // The pattern in the description is not repeated, and *.* becomes *, because in Qt *.*
        // would leave out names without a dot.
        EXPECT_EQ(answer.Filters(), QStringList({"Poser Figure (*.cr2)", "All Files (*)"}));
    }
    EXPECT_EQ(open->FileName(), platform::FromNativePath((folder / "Dress.cr2").string()));

    TSaveDialog* save = owner.MakeComponent<TSaveDialog>("Save");
    save->SetInitialDir(platform::FromNativePath(folder.string()));
    save->SetDefaultExt("obj");
    {
        // The name is given without an extension, so "Shirt" has to come back as "Shirt.obj".
        FileDialogAnswer answer(QString::fromStdString((folder / "Shirt").string()));
        ASSERT_TRUE(save->Execute());
    }
    EXPECT_EQ(save->FileName(), platform::FromNativePath((folder / "Shirt.obj").string()))
        << "the default extension is added";
}

// ---- translations

struct FilterCase {
    const char* name;
    const char* filter;
    QStringList expected;
};

class FileFilters : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FileFilters, AsQtNameFilters) {
    EXPECT_EQ(qtui::ToQtNameFilters(GetParam().filter), GetParam().expected);
}

// A filter alternates descriptions and patterns between bars. Several patterns for one description
// are split by semicolons and come out split by blanks: "*.obj;*.OBJ" gives "(*.obj *.OBJ)". A
// description with no pattern after it yields no filter at all.
const FilterCase kFilterCases[] = {
    {"Empty", "", {}},
    {"One", "Poser Figure|*.cr2", {"Poser Figure (*.cr2)"}},
    {"PatternsInDescription", "Poser Figure (*.cr2)|*.cr2", {"Poser Figure (*.cr2)"}},
    {"SeveralAndAll",
     "Wavefront OBJ|*.obj;*.OBJ|All Files (*.*)|*.*",
     {"Wavefront OBJ (*.obj *.OBJ)", "All Files (*)"}},
    {"MissingPattern", "Text files", {}},
};

INSTANTIATE_TEST_SUITE_P(QtBackend, FileFilters, ::testing::ValuesIn(kFilterCases),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

struct MaskCase {
    const char* name;
    // Up to three parts split by semicolons: the mask itself, a field that leaves no trace in Qt's
    // mask, and the blank character, which is _ when not given.
    const char* mask;
    const char* expected;
};

class EditMasks : public ::testing::TestWithParam<MaskCase> {};

TEST_P(EditMasks, AsQtInputMask) {
    EXPECT_EQ(qtui::ToQtInputMask(GetParam().mask), GetParam().expected);
}

// The digits change meaning: 0 is required and 9 optional here, the reverse of Qt, so "!000;1; "
// becomes "999; " with a space as the blank. L turns into A, and A into N. A plain h is a literal
// here but a hexadecimal digit in Qt, so it gets a backslash, and <> turns into !, which ends case
// conversion.
const MaskCase kMaskCases[] = {
    {"None", "", ""},
    {"OptionalDigits", "9.99", "0.00;_"},
    {"RequiredDigitsAndBlank", "!000;1; ", "999; "},
    {"Letters", "LLll", "AAaa;_"},
    {"Alphanumerics", ">AAaa", ">NNnn;_"},
    {"EscapedLiteral", "\\A99", "\\A00;_"},
    {"QtMetaAsLiteral", "99h", "00\\h;_"},
    {"CaseOff", "<>cc", "!xx;_"},
};

INSTANTIATE_TEST_SUITE_P(QtBackend, EditMasks, ::testing::ValuesIn(kMaskCases),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(QtBackendDrives, RootComesFirstInWindowsForm) {
    const auto drives = SharedQtBackend().Drives();
    // front() on an empty list is undefined, so the test has to stop here if there are no drives.
    ASSERT_FALSE(drives.empty());
    EXPECT_EQ(drives.front(), "\\");
    for (const auto& drive : drives) EXPECT_EQ(drive.find('/'), std::string::npos) << drive;
}

TEST(QtText, CaptionsAndBytes) {
    EXPECT_EQ(qtui::WithoutAccessKey("&File && more"), "File & more");
    // The byte E9 on its own is not valid UTF-8 and is read as code page 1252, while C3 A9 is
    // valid UTF-8 and is read as such. Both give the same é.
    EXPECT_EQ(qtui::ToQString("caf\xE9"), QString::fromUtf8("caf\xC3\xA9")) << "code page 1252";
    EXPECT_EQ(qtui::ToQString("caf\xC3\xA9"), QString::fromUtf8("caf\xC3\xA9"));
}

}  // namespace
