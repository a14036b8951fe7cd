#pragma once
// Qt's own message boxes and file dialogs for the model's message box, open and save dialogs
// and exception display.
#include <QStringList>
#include <string>

class QWidget;
class TFileDialog;

namespace qtui {

// flags: a button set and an icon of Types.h; the answer is the modal result of the button.
int ShowMessageBox(QWidget* parent, const std::string& text, const std::string& caption, int flags);

// The model's "Desc|*.a;*.b|All Files (*.*)|*.*" as Qt name filters "Desc (*.a *.b)".
QStringList ToQtNameFilters(const std::string& filter);

// Runs an open or save dialog; on acceptance the chosen path goes into the dialog in Windows
// form.
bool RunFileDialog(QWidget* parent, TFileDialog& dialog, bool save);

void ShowErrorMessage(QWidget* parent, const std::string& title, const std::string& message);

}  // namespace qtui
