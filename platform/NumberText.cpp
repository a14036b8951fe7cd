/*
 * Converts between doubles and text using the separators of a NumberLocale. For reading,
 * StrToFloat has ScanNumber check the grammar and rewrite the text for std::from_chars. For
 * writing, FloatToStrF takes the digits from ShortestDigits, and rounding and layout then work on
 * that digit string, not on the double. The overloads without a locale share one process-wide
 * setting, filled from the system at first use and replaced by SetNumberLocale.
 */
#include "platform/NumberText.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <system_error>

#include "platform/CharacterClass.h"
#include "platform/Exceptions.h"

namespace platform {

namespace {

// The first call, even one from SetNumberLocale, runs SystemNumberLocale and so also sets
// LC_NUMERIC to "C".
NumberLocale& LocaleInUse() {
    static NumberLocale locale = SystemNumberLocale();
    return locale;
}

// One byte of a separator text; controls hold 8-bit text, so a separator the C library spells
// with several bytes (a narrow no-break space) is shown as a plain blank.
char SeparatorByte(const char* text, char fallback) {
    if (text == nullptr || text[0] == '\0')
        return fallback;
    if (text[1] != '\0' || static_cast<unsigned char>(text[0]) >= 0x80)
        return ' ';
    return text[0];
}

[[noreturn]] void ThrowNotAFloat(const std::string& text) {
    throw EConvertError("'" + text + "' is not a valid floating point value");
}

// ---- Parsing -------------------------------------------------------------------------------

struct ScannedNumber {
    std::string normalized;      // the same number in the form std::from_chars reads
    long long leadExponent = 0;  // decimal exponent of the first non-zero digit, saturated
    bool negative = false;
};

// Checks the grammar and rewrites the number with '.' as its decimal point; false when the
// text is not a number in this locale.
bool ScanNumber(const std::string& text, char decimalSeparator, ScannedNumber& out) {
    // Only blanks are trimmed; a tab at either end makes the text invalid.
    std::size_t pos = 0;
    std::size_t end = text.size();
    while (pos < end && text[pos] == ' ') ++pos;
    while (end > pos && text[end - 1] == ' ') --end;

    // A plus sign is dropped because from_chars does not accept one before a number.
    if (pos < end && (text[pos] == '+' || text[pos] == '-')) {
        out.negative = text[pos] == '-';
        ++pos;
    }
    if (out.negative)
        out.normalized += '-';

    int integerDigits = 0;  // significant digits before the separator
    int leadingFractionZeros = 0;
    bool sawNonZero = false;
    int mantissaDigits = 0;
    while (pos < end && IsDigit(text[pos])) {
        if (text[pos] != '0')
            sawNonZero = true;
        // Leading zeros do not count: "0012" has two integer digits here.
        if (sawNonZero)
            ++integerDigits;
        out.normalized += text[pos++];
        ++mantissaDigits;
    }
    if (pos < end && text[pos] == decimalSeparator) {
        out.normalized += '.';
        ++pos;
        while (pos < end && IsDigit(text[pos])) {
            if (text[pos] != '0')
                sawNonZero = true;
            if (!sawNonZero)
                ++leadingFractionZeros;
            out.normalized += text[pos++];
            ++mantissaDigits;
        }
    }
    // One digit on either side of the separator is enough, so "5" with a bare separator passes,
    // while a lone sign or separator does not.
    if (mantissaDigits == 0)
        return false;

    long long exponent = 0;
    if (pos < end && (text[pos] == 'e' || text[pos] == 'E')) {
        out.normalized += 'e';
        ++pos;
        bool negativeExponent = false;
        if (pos < end && (text[pos] == '+' || text[pos] == '-')) {
            negativeExponent = text[pos] == '-';
            out.normalized += text[pos++];
        }
        int exponentDigits = 0;
        while (pos < end && IsDigit(text[pos])) {
            // The cap keeps a very long exponent from overflowing. The text itself is copied in
            // full, so from_chars still sees the real digits.
            exponent = std::min(exponent * 10 + (text[pos] - '0'), 1000000LL);
            out.normalized += text[pos++];
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return false;
        if (negativeExponent)
            exponent = -exponent;
    }
    if (pos != end)
        return false;

    // "120" gives 2 and "0.005e-2" gives -3 - 2 = -5. StrToFloat uses just the sign, to tell a
    // number too small from one too large.
    out.leadExponent =
        (integerDigits > 0 ? integerDigits - 1 : -(leadingFractionZeros + 1)) + exponent;
    return true;
}

// ---- Formatting ----------------------------------------------------------------------------

// value = 0.d1 d2 d3 ... x 10^exponent; no leading or trailing zero digits; empty means zero.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

void StripTrailingZeros(DecimalDigits& number) {
    while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
    if (number.digits.empty())
        number.exponent = 0;
}

// The shortest decimal text that reads back as the same double.
DecimalDigits ShortestDigits(double value) {
    // 0.05 prints as "5e-02"; the digits are "5", and the exponent becomes -2 + 1 = -1 because the
    // stored form puts the point before the first digit.
    DecimalDigits number;
    number.negative = std::signbit(value);
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                std::chars_format::scientific);
    std::string text(buffer, result.ptr);
    std::size_t e = text.find('e');
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.')
            number.digits += text[i];
    }
    int exponent = 0;
    const char* exponentText = text.c_str() + e + 1;
    // from_chars rejects a plus sign, which to_chars writes for exponents of zero and above.
    if (*exponentText == '+')
        ++exponentText;
    std::from_chars(exponentText, text.c_str() + text.size(), exponent);
    number.exponent = exponent + 1;
    // Zero is held as an empty digit string, the form that SignOf and FormatGeneral test for.
    if (value == 0.0)
        number.digits.clear();
    StripTrailingZeros(number);
    return number;
}

// Keeps the first `keep` digits, rounding the rest half away from zero.
void RoundDigits(DecimalDigits& number, int keep) {
    // Rounding sees the shortest decimal digits, not the binary value: 2.675 kept to three digits
    // becomes 2.68 although the double lies slightly below 2.675.
    if (keep >= static_cast<int>(number.digits.size()))
        return;
    // A negative count means the value is under a tenth of the last place shown, so it becomes
    // zero: 0.0004 with two decimals asks for -3 + 2 = -1 digits.
    if (keep < 0) {
        number.digits.clear();
        StripTrailingZeros(number);
        return;
    }
    bool roundUp = number.digits[keep] >= '5';
    number.digits.resize(keep);
    if (roundUp) {
        int i = keep - 1;
        while (i >= 0 && number.digits[i] == '9') number.digits[i--] = '0';
        if (i >= 0) {
            ++number.digits[i];
        } else {
            // Reached when all kept digits were 9, or none were kept. 9.996 to three digits turns
            // 999 into 1000 with the exponent raised to 2, which is 10; 0.005 to two decimals
            // keeps no digit and becomes 0.01.
            number.digits.insert(number.digits.begin(), '1');
            ++number.exponent;
        }
    }
    StripTrailingZeros(number);
}

// Positions outside the stored digits read as zero, which supplies the zeros after the point in
// 0.05 as well as padding at the end.
char DigitAt(const DecimalDigits& number, int index) {
    if (index < 0 || index >= static_cast<int>(number.digits.size()))
        return '0';
    return number.digits[index];
}

std::string IntegerPart(const DecimalDigits& number, char thousandSeparator) {
    if (number.exponent <= 0)
        return "0";
    std::string text;
    for (int i = 0; i < number.exponent; ++i) {
        // The separator goes where a multiple of three digits is left: 1234567 has seven, so it
        // falls before positions 1 and 4.
        if (thousandSeparator != '\0' && i > 0 && (number.exponent - i) % 3 == 0) {
            text += thousandSeparator;
        }
        text += DigitAt(number, i);
    }
    return text;
}

// A negative number that was rounded to zero loses its minus sign.
std::string SignOf(const DecimalDigits& number) {
    return number.negative && !number.digits.empty() ? "-" : "";
}

// Needs at least one digit; FormatGeneral has returned "0" for an empty string before calling
// this.
std::string ExponentForm(const DecimalDigits& number, int exponentDigits,
                         const NumberLocale& locale) {
    std::string text = SignOf(number);
    text += number.digits[0];
    if (number.digits.size() > 1) {
        text += locale.decimalSeparator;
        text.append(number.digits, 1);
    }
    // One less than the stored exponent, since a digit now stands before the point: 1500000 has 7
    // stored and shows as 1.5E6 with no minimum width.
    int exponent = number.exponent - 1;
    std::string exponentText = std::to_string(std::abs(exponent));
    if (static_cast<int>(exponentText.size()) < exponentDigits) {
        exponentText.insert(0, exponentDigits - exponentText.size(), '0');
    }
    return text + "E" + (exponent < 0 ? "-" : "") + exponentText;
}

std::string FormatGeneral(DecimalDigits number, int precision, int exponentDigits,
                          const NumberLocale& locale) {
    RoundDigits(number, precision);
    if (number.digits.empty())
        return "0";
    // With precision 15, 1E15 has a stored exponent of 16 and takes the exponent form. At the
    // small end 0.00001 is still written out, and 0.000001 becomes 1E-6.
    if (number.exponent > precision || number.exponent < -4) {
        return ExponentForm(number, exponentDigits, locale);
    }
    std::string text = SignOf(number) + IntegerPart(number, '\0');
    int decimals = static_cast<int>(number.digits.size()) - number.exponent;
    if (decimals > 0) {
        text += locale.decimalSeparator;
        for (int i = 0; i < decimals; ++i) text += DigitAt(number, number.exponent + i);
    }
    return text;
}

std::string FormatFixed(const DecimalDigits& shortest, int precision, int decimals,
                        char thousandSeparator, const NumberLocale& locale) {
    // The copy keeps the unrounded digits for the FormatGeneral fallback, which must round from
    // the original and not a second time.
    DecimalDigits number = shortest;
    // 1234.567 with two decimals keeps 4 + 2 = 6 digits and gives 1234.57. If precision allows
    // fewer, the remaining places are filled with zeros.
    RoundDigits(number, std::min(precision, number.exponent + decimals));
    // Tested after rounding, because a carry can add an integer digit.
    if (number.exponent > precision)
        return FormatGeneral(shortest, precision, 0, locale);
    std::string text = SignOf(number) + IntegerPart(number, thousandSeparator);
    if (decimals > 0) {
        text += locale.decimalSeparator;
        for (int i = 0; i < decimals; ++i) text += DigitAt(number, number.exponent + i);
    }
    return text;
}

}  // namespace

NumberLocale NumberLocaleFromSeparators(const char* decimalPoint, const char* thousandsSep) {
    NumberLocale locale;
    locale.decimalSeparator = SeparatorByte(decimalPoint, '.');
    // A blank cannot serve as the decimal separator, so the point takes its place.
    if (locale.decimalSeparator == ' ')
        locale.decimalSeparator = '.';
    char usual = locale.decimalSeparator == ',' ? '.' : ',';
    locale.thousandSeparator = SeparatorByte(thousandsSep, usual);
    // The two separators must differ, or grouped numbers could not be read unambiguously.
    if (locale.thousandSeparator == locale.decimalSeparator)
        locale.thousandSeparator = usual;
    return locale;
}

NumberLocale SystemNumberLocale() {
    NumberLocale locale;
    if (std::setlocale(LC_NUMERIC, "") != nullptr) {
        // The conventions are copied before the locale is set back, since a later setlocale call
        // may overwrite what localeconv returned.
        const std::lconv* conventions = std::localeconv();
        locale = NumberLocaleFromSeparators(conventions->decimal_point, conventions->thousands_sep);
    }
    // Everything else in the program reads and writes numbers in the "C" format.
    std::setlocale(LC_NUMERIC, "C");
    return locale;
}

NumberLocale CurrentNumberLocale() {
    return LocaleInUse();
}

void SetNumberLocale(NumberLocale locale) {
    LocaleInUse() = locale;
}

char DecimalSeparator() {
    return LocaleInUse().decimalSeparator;
}

char ThousandSeparator() {
    return LocaleInUse().thousandSeparator;
}

double StrToFloat(const std::string& text) {
    return StrToFloat(text, LocaleInUse());
}

double StrToFloat(const std::string& text, const NumberLocale& locale) {
    ScannedNumber scanned;
    if (!ScanNumber(text, locale.decimalSeparator, scanned))
        ThrowNotAFloat(text);

    double value = 0.0;
    const char* first = scanned.normalized.data();
    const char* last = first + scanned.normalized.size();
    auto [ptr, error] = std::from_chars(first, last, value, std::chars_format::general);
    // from_chars reports the same error for both ends of the range. 1e-400 returns zero with its
    // sign kept, while 1e400 goes on to throw.
    if (error == std::errc::result_out_of_range && scanned.leadExponent < 0) {
        return scanned.negative ? -0.0 : 0.0;  // below the smallest double: it is zero
    }
    if (error != std::errc() || ptr != last)
        ThrowNotAFloat(text);
    return value;
}

std::string FloatToStrF(double value, FloatFormat format, int precision, int digits) {
    return FloatToStrF(value, format, precision, digits, LocaleInUse());
}

std::string FloatToStrF(double value, FloatFormat format, int precision, int digits,
                        const NumberLocale& locale) {
    // These values have no decimal digits, so they are answered before ShortestDigits, which
    // expects an exponent in the text.
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    // Seventeen significant digits are enough to tell any two doubles apart.
    precision = std::clamp(precision, 1, 17);
    DecimalDigits shortest = ShortestDigits(value);
    switch (format) {
        case FloatFormat::General:
            // For General, digits is the least width of the exponent; for the other two formats it
            // is the number of decimals.
            return FormatGeneral(shortest, precision, std::clamp(digits, 0, 4), locale);
        case FloatFormat::Fixed:
            return FormatFixed(shortest, precision, std::clamp(digits, 0, 18), '\0', locale);
        case FloatFormat::Number:
            return FormatFixed(shortest, precision, std::clamp(digits, 0, 18),
                               locale.thousandSeparator, locale);
    }
    return {};
}

std::string FloatToStr(double value) {
    // Fifteen digits hide binary noise: 0.1 + 0.2 is shown as 0.3.
    return FloatToStrF(value, FloatFormat::General, 15, 0);
}

}  // namespace platform
