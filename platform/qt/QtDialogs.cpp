/*
 * Translates the model's dialog requests into Qt dialogs and the answers back. Message box flags
 * are split into icon and button set, and the clicked button becomes a modal result. File dialogs
 * get their filters, suffix and starting place from the TFileDialog, whose Windows-form paths are
 * turned into native ones on the way in and back again on acceptance. Each dialog is run with
 * exec, so the call returns when it is closed.
 */
#include "platform/qt/QtDialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "platform/Path.h"
#include "platform/qt/QtText.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Types.h"

namespace qtui {
namespace {

// The low four bits choose the buttons and the next four the icon, so 0x24 splits into 0x04 and
// 0x20 and either part can vary alone.
constexpr int kButtonMask = 0x0F;
constexpr int kIconMask = 0xF0;

QMessageBox::Icon IconOf(int flags) {
    switch (flags & kIconMask) {
        case MB_ICONERROR:
            return QMessageBox::Critical;
        case MB_ICONQUESTION:
            return QMessageBox::Question;
        case MB_ICONWARNING:
            return QMessageBox::Warning;
        case MB_ICONINFORMATION:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

struct ButtonSet {
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton escape;  // what closing the box answers
};

ButtonSet ButtonsOf(int flags) {
    switch (flags & kButtonMask) {
        case MB_OKCANCEL:
            return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel};
        case MB_YESNOCANCEL:
            return {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel};
        case MB_YESNO:
            return {QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
        // A set not listed above is shown with a lone OK, which is also what closing it answers.
        default:
            return {QMessageBox::Ok, QMessageBox::Ok};
    }
}

int ModalResultOf(QMessageBox::StandardButton button) {
    switch (button) {
        case QMessageBox::Ok:
            return mrOk;
        case QMessageBox::Cancel:
            return mrCancel;
        case QMessageBox::Yes:
            return mrYes;
        case QMessageBox::No:
            return mrNo;
        default:
            return mrCancel;
    }
}

// "*.cr2;*.CR2" as Qt's space-separated patterns; "*.*" means every file, with or without a dot.
QString ToQtPatterns(const std::string& patterns) {
    // Empty parts are dropped: "*.cr2; *.*;" gives "*.cr2 *".
    QStringList out;
    for (const QString& pattern : ToQString(patterns).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString trimmed = pattern.trimmed();
        out << (trimmed == QLatin1String("*.*") ? QStringLiteral("*") : trimmed);
    }
    return out.join(QLatin1Char(' '));
}

// Where the dialog opens: the file already chosen, else the initial folder.
QString StartPath(const TFileDialog& dialog) {
    if (!dialog.FileName().empty()) {
        // A name with a backslash counts as a path of its own; a bare "a.txt" with the folder
        // "C:\Data" becomes "C:\Data\a.txt".
        if (dialog.FileName().find('\\') != std::string::npos || dialog.InitialDir().empty())
            return NativePathToQString(platform::ToNativePath(dialog.FileName()));
        return NativePathToQString(
            platform::ToNativePath(dialog.InitialDir() + "\\" + dialog.FileName()));
    }
    if (!dialog.InitialDir().empty())
        return NativePathToQString(platform::ToNativePath(dialog.InitialDir()));
    return {};
}

}  // namespace

int ShowMessageBox(QWidget* parent, const std::string& text, const std::string& caption,
                   int flags) {
    const ButtonSet set = ButtonsOf(flags);
    QMessageBox box(IconOf(flags), ToQString(caption), ToQString(text), set.buttons, parent);
    box.setEscapeButton(set.escape);
    // The sets from ButtonsOf hold either Yes or Ok, so the default button is one the box has.
    box.setDefaultButton(set.buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes
                                                                : QMessageBox::Ok);
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    // With no standard button clicked, the answer is the set's escape button: No for a Yes/No box.
    return ModalResultOf(clicked == QMessageBox::NoButton ? set.escape : clicked);
}

QStringList ToQtNameFilters(const std::string& filter) {
    QStringList filters;
    std::size_t start = 0;
    while (start < filter.size()) {
        const std::size_t descEnd = filter.find('|', start);
        // A description with no pattern after it is dropped.
        if (descEnd == std::string::npos)
            break;
        std::size_t patternEnd = filter.find('|', descEnd + 1);
        if (patternEnd == std::string::npos)
            patternEnd = filter.size();
        const std::string patterns = filter.substr(descEnd + 1, patternEnd - descEnd - 1);
        QString description = ToQString(filter.substr(start, descEnd - start)).trimmed();
        // Qt reads the patterns from the last parentheses: a description that already shows
        // its patterns gives them up to the real ones.
        const QString shown = QStringLiteral("(") + ToQString(patterns) + QStringLiteral(")");
        // For "All Files (*.*)|*.*" the tail "(*.*)" is cut off and "(*)" put in its place, giving
        // "All Files (*)".
        if (description.endsWith(shown))
            description.chop(shown.size());
        filters << description.trimmed() + QStringLiteral(" (") + ToQtPatterns(patterns) +
                       QStringLiteral(")");
        // After the last pair this is one past the end, which stops the loop.
        start = patternEnd + 1;
    }
    return filters;
}

bool RunFileDialog(QWidget* parent, TFileDialog& dialog, bool save) {
    QString title = ToQString(dialog.Title());
    if (title.isEmpty())
        title = save ? QStringLiteral("Save As") : QStringLiteral("Open");
    QFileDialog fileDialog(parent, title);
    fileDialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    fileDialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = ToQtNameFilters(dialog.Filter());
    if (!filters.isEmpty())
        fileDialog.setNameFilters(filters);
    QString defaultExt = ToQString(dialog.DefaultExt());
    while (defaultExt.startsWith(QLatin1Char('.'))) defaultExt.remove(0, 1);
    if (!defaultExt.isEmpty())
        fileDialog.setDefaultSuffix(defaultExt);

    const QString start = StartPath(dialog);
    const QFileInfo startInfo(start);
    // An existing folder is opened as it is; anything else is taken as a file path, whose folder
    // and name are set separately.
    if (!start.isEmpty() && startInfo.isDir()) {
        fileDialog.setDirectory(start);
    } else if (!start.isEmpty()) {
        fileDialog.setDirectory(startInfo.absolutePath());
        fileDialog.selectFile(startInfo.fileName());
    }

    // Cancelling leaves the model's file name untouched.
    if (fileDialog.exec() != QDialog::Accepted || fileDialog.selectedFiles().isEmpty())
        return false;
    dialog.SetFileName(
        platform::FromNativePath(QStringToNativePath(fileDialog.selectedFiles().front())));
    return true;
}

void ShowErrorMessage(QWidget* parent, const std::string& title, const std::string& message) {
    // As the platform did: a message shown as a sentence ends with a full stop.
    std::string text = message;
    // Letters and digits sort above '.', so "Disk full" gains a stop while "Done." and "Stop!"
    // stay as they are. The cast makes the bytes of non-ASCII UTF-8 text compare as large values
    // too, whatever the sign of char.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    QMessageBox box(QMessageBox::Critical, ToQString(title), ToQString(text), QMessageBox::Ok,
                    parent);
    box.exec();
}

}  // namespace qtui
