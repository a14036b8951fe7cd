#include "app/FigureListText.h"

#include <charconv>
#include <cstddef>

#include "geometry/TextCursor.h"
#include "geometry/TextUtils.h"

namespace {

constexpr std::size_t kMaxLineLength = 254;
constexpr int kShortPrecision = 6;
constexpr int kFullPrecision = 17;  // enough for every double to read back exactly

// Reads the catalogue as a line-limited text stream does: once a read fails, every later read
// fails too and yields nothing, so a damaged record ends the list.
class CatalogueReader {
  public:
    explicit CatalogueReader(std::string_view text) : text_(text) {}

    bool Failed() const { return failed_; }

    // The next line without its LF or CR LF. A line over the limit yields its first
    // kMaxLineLength characters and fails the reader.
    std::string Line() {
        if (failed_ || pos_ >= text_.size())
            return Fail();
        std::size_t end = text_.find('\n', pos_);
        if (end == std::string_view::npos)
            end = text_.size();
        std::string_view line = text_.substr(pos_, end - pos_);
        pos_ = end < text_.size() ? end + 1 : end;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.size() > kMaxLineLength) {
            failed_ = true;
            line = line.substr(0, kMaxLineLength);
        }
        return std::string(line);
    }

    // The next whitespace-separated number as a stream in the classic locale reads it (a value
    // too small for a double is 0); 0 once the reader has failed.
    double Number() {
        if (failed_)
            return 0.0;
        TextCursor cursor(text_.substr(pos_));
        double value = 0.0;
        if (!cursor.ExtractDouble(value)) {
            Fail();
            return 0.0;
        }
        pos_ += cursor.Position();
        return value;
    }

  private:
    std::string Fail() {
        failed_ = true;
        return {};
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};

Vector ReadVector(CatalogueReader& in) {
    Vector v;
    v.x = in.Number();
    v.y = in.Number();
    v.z = in.Number();
    return v;
}

FigureInfo ReadRecordAfterName(CatalogueReader& in, std::string name) {
    FigureInfo figure;
    figure.name = std::move(name);
    in.Line();  // reserved
    const std::string names = in.Line();
    figure.folder = GetField(names, '^', 1);
    figure.intermediateName = GetField(names, '^', 2);
    figure.fixPrefix = GetField(names, '^', 3);
    figure.scale = ReadVector(in);
    figure.translation = ReadVector(in);
    in.Line();  // whatever follows the sixth number
    return figure;
}

std::string FormatVector(const Vector& v) {
    return FormatCatalogueNumber(v.x) + " " + FormatCatalogueNumber(v.y) + " " +
           FormatCatalogueNumber(v.z);
}

}  // namespace

std::vector<FigureInfo> ParseFigureList(std::string_view text) {
    CatalogueReader in(text);
    std::vector<FigureInfo> figures;
    // An empty name line is no figure: it would misread the lines after it, and a blank line at
    // the end of a hand-edited file would otherwise become a figure without a name.
    for (std::string name = in.Line(); !in.Failed() && !name.empty(); name = in.Line())
        figures.push_back(ReadRecordAfterName(in, std::move(name)));
    return figures;
}

std::string FormatCatalogueNumber(double value) {
    char buffer[64];
    for (int precision = kShortPrecision;; ++precision) {
        auto written = std::to_chars(buffer, buffer + sizeof buffer, value,
                                     std::chars_format::general, precision);
        double back = 0.0;
        std::from_chars(buffer, written.ptr, back);
        if (back == value || precision >= kFullPrecision)
            return std::string(buffer, written.ptr);
    }
}

std::string FormatFigureList(const std::vector<FigureInfo>& figures) {
    std::string text;
    for (const FigureInfo& f : figures) {
        text += f.name + "\r\n";
        text += "\r\n";
        text += f.folder + "^" + f.intermediateName + "^" + f.fixPrefix + "\r\n";
        text += FormatVector(f.scale) + "\r\n";
        text += FormatVector(f.translation) + "\r\n";
    }
    return text;
}
