#pragma once
// Conversions between the control model's values and Qt's: text, colours, fonts, captions with
// access keys and edit masks.
#include <QColor>
#include <QFont>
#include <QString>
#include <string>

#include "platform/ui/Types.h"

namespace qtui {

// Model text is 8-bit: UTF-8 where it is valid, otherwise the Windows code page of the
// files it came from.
QString ToQString(const std::string& text);
std::string FromQString(const QString& text);

// A native path from the file system (the model's paths go through platform/Path.h).
QString NativePathToQString(const std::string& nativePath);
std::string QStringToNativePath(const QString& path);

// The forms name the Windows fonts they were designed with; where those are missing, fonts of
// the same metrics, else narrow ones, keep captions inside their controls.
void InstallFontSubstitutes();

QColor ToQColor(TColor color);
QFont ToQFont(const TFont& font);

// A caption shown as plain text: "&&" becomes "&", a single "&" (the access key mark) goes.
QString WithoutAccessKey(const std::string& caption);

// An edit mask of the model ("mask;keepLiterals;blank", characters 0 9 # L l A a C c < > !)
// in Qt's input-mask syntax; "" for no mask.
QString ToQtInputMask(const std::string& editMask);

}  // namespace qtui
