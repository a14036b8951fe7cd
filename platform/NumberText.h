#pragma once
// Number text for controls: what the user types and sees follows the user's locale (decimal and
// thousands separators). Data files never come through here; they use the "C" format.
//
// The locale is read once from the C library at first use and can be replaced, so tests run
// under a comma locale whatever the machine's.
#include <string>

namespace platform {

struct NumberLocale {
    char decimalSeparator = '.';
    char thousandSeparator = ',';
};

enum class FloatFormat {
    General,  // shortest text of at most `precision` significant digits; exponent form when the
              // integer part has more digits than that or the value is below 0.00001
    Fixed,    // exactly `digits` decimals, no thousands separators
    Number,   // as Fixed, with thousands separators in the integer part
};

// The locale in use: the user's, unless a test set another.
NumberLocale CurrentNumberLocale();
void SetNumberLocale(NumberLocale locale);

// The user's locale as the C library reports it; LC_NUMERIC is left at "C" afterwards.
NumberLocale SystemNumberLocale();

// The separators from the C library's texts: an empty text gets the usual partner of the other
// separator, a text of several bytes (a narrow no-break space) becomes a blank.
NumberLocale NumberLocaleFromSeparators(const char* decimalPoint, const char* thousandsSep);

char DecimalSeparator();
char ThousandSeparator();

// Leading and trailing blanks, an optional sign, digits with at most one decimal separator, and
// an optional exponent ("e" or "E", optional sign, digits). Thousands separators are not taken.
// Throws EConvertError "'<text>' is not a valid floating point value" otherwise, and when the
// value is too large for a double.
double StrToFloat(const std::string& text);
double StrToFloat(const std::string& text, const NumberLocale& locale);

// `precision` counts significant digits (1 to 17). Fixed and Number round to whichever of
// `precision` significant digits or `digits` decimals (0 to 18) keeps fewer, then pad with zeros
// to `digits` decimals; a value whose integer part has more than `precision` digits falls back to
// General. In General `digits` is the least number of exponent digits (0 to 4). Halves round away
// from zero on the shortest decimal text of the value, so 2.5 gives "3" and 0.125 gives "0.13".
std::string FloatToStrF(double value, FloatFormat format, int precision, int digits);
std::string FloatToStrF(double value, FloatFormat format, int precision, int digits,
                        const NumberLocale& locale);

// General with 15 significant digits.
std::string FloatToStr(double value);

// Sets a locale for the life of a scope, then puts the previous one back (for tests).
class ScopedNumberLocale {
  public:
    explicit ScopedNumberLocale(NumberLocale locale) : previous_(CurrentNumberLocale()) {
        SetNumberLocale(locale);
    }
    ~ScopedNumberLocale() { SetNumberLocale(previous_); }
    ScopedNumberLocale(const ScopedNumberLocale&) = delete;
    ScopedNumberLocale& operator=(const ScopedNumberLocale&) = delete;

  private:
    NumberLocale previous_;
};

}  // namespace platform
