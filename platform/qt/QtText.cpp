/*
 * Translates model values into Qt's and text back again, without keeping any state of its own.
 * Display text and file paths take separate routes: display text is first turned into UTF-8, while
 * paths go through Qt's file name encoding, so the two pairs of functions must not be mixed.
 * Captions and font names end in ToQString; edit masks are rewritten character by character into
 * Qt's mask language.
 */
#include "platform/qt/QtText.h"

#include <QFile>
#include <string_view>

#include "platform/TextEncoding.h"

namespace qtui {

QString ToQString(const std::string& text) {
    // fromStdString reads its input as UTF-8, so the bytes must pass through DisplayTextFromBytes
    // first.
    return QString::fromStdString(platform::DisplayTextFromBytes(text));
}

std::string FromQString(const QString& text) {
    // The result is UTF-8, even for text that first came in as code page bytes.
    return text.toStdString();
}

QString NativePathToQString(const std::string& nativePath) {
    return QFile::decodeName(QByteArray::fromStdString(nativePath));
}

std::string QStringToNativePath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// Qt consults a substitution list only when the named family is not installed, and tries the names
// in the order given, so the preferred replacement must come first.
void InstallFontSubstitutes() {
    for (const char* narrowSans : {"MS Sans Serif", "Microsoft Sans Serif", "Tahoma"}) {
        QFont::insertSubstitutions(QString::fromLatin1(narrowSans),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                    QStringLiteral("DejaVu Sans Condensed")});
    }
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"),
                                QStringLiteral("DejaVu Serif Condensed")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("DejaVu Sans Condensed")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"),
                               {QStringLiteral("Liberation Mono"), QStringLiteral("Cousine"),
                                QStringLiteral("DejaVu Sans Mono")});
}

// Red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, so 0xFF8000 gives 255, 128, 0.
// The masks drop higher bits.
QColor ToQColor(TColor color) {
    return QColor(static_cast<int>((color >> 16) & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>(color & 0xFF));
}

QFont ToQFont(const TFont& font) {
    QFont result(ToQString(font.name));
    // Qt requires a point size above zero, so zero and negative sizes become 8. The font's colour
    // is not carried over, as QFont has none.
    result.setPointSize(font.size > 0 ? font.size : 8);
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    return result;
}

// Scans left to right and consumes a doubled mark as a pair: "&Save && Exit" becomes "Save &
// Exit", and "&&&x" becomes "&x". A lone mark at the very end is dropped too.
QString WithoutAccessKey(const std::string& caption) {
    std::string plain;
    plain.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != '&') {
            plain += caption[i];
        } else if (i + 1 < caption.size() && caption[i + 1] == '&') {
            plain += '&';
            ++i;
        }
    }
    return ToQString(plain);
}

namespace {

// Qt mask characters that stand for themselves only when escaped.
constexpr std::string_view kQtMaskMeta = "AaNnXx90Dd#HhBb><!;\\[]{}";

void AppendLiteral(QString& out, char c) {
    if (kQtMaskMeta.find(c) != std::string_view::npos)
        out += QLatin1Char('\\');
    out += QLatin1Char(c);
}

}  // namespace

// Only the first and third fields are used. For example "!99/99/00;1;_" becomes "00/00/99;_": the
// "!" goes, the digit codes swap, and the slashes stay as literals.
QString ToQtInputMask(const std::string& editMask) {
    const std::size_t fieldEnd = editMask.find(';');
    const std::string mask = editMask.substr(0, fieldEnd);
    if (mask.empty())
        return {};
    char blank = '_';
    if (fieldEnd != std::string::npos) {
        const std::size_t blankStart = editMask.find(';', fieldEnd + 1);
        // An absent or empty third field keeps the default, so "00" and "00;1;" both use "_".
        if (blankStart != std::string::npos && blankStart + 1 < editMask.size())
            blank = editMask[blankStart + 1];
    }

    QString out;
    for (std::size_t i = 0; i < mask.size(); ++i) {
        const char c = mask[i];
        switch (c) {
            case '\\':
                // The escaped character is consumed here so that the loop does not read it as a
                // mask code. A backslash at the very end yields nothing.
                if (i + 1 < mask.size())
                    AppendLiteral(out, mask[++i]);
                break;
            case '!':
                break;  // leading blanks trimmed: Qt has no such switch
            case '<':
                // "<>" ends case conversion, which Qt writes as "!". It must be recognised as a
                // pair, or the text after it would be forced to lower and then upper case.
                if (i + 1 < mask.size() && mask[i + 1] == '>') {
                    out += QLatin1Char('!');
                    ++i;
                } else {
                    out += QLatin1Char('<');
                }
                break;
            case '>':
                out += QLatin1Char('>');
                break;
            // The digit codes have opposite meanings: here "0" is a required digit and "9" an
            // optional one, while Qt uses "9" for required and "0" for optional.
            case '0':
                out += QLatin1Char('9');
                break;
            case '9':
                out += QLatin1Char('0');
                break;
            case '#':
                out += QLatin1Char('#');
                break;
            case 'L':
                out += QLatin1Char('A');
                break;
            case 'l':
                out += QLatin1Char('a');
                break;
            case 'A':
                out += QLatin1Char('N');
                break;
            case 'a':
                out += QLatin1Char('n');
                break;
            case 'C':
                out += QLatin1Char('X');
                break;
            case 'c':
                out += QLatin1Char('x');
                break;
            case '_':
                out += QLatin1Char(' ');
                break;
            default:
                AppendLiteral(out, c);
                break;
        }
    }
    out += QLatin1Char(';');
    out += QLatin1Char(blank);
    return out;
}

}  // namespace qtui
