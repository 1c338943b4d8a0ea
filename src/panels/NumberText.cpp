#include "panels/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>

namespace qinghe {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A positive finite value as decimal digits: value = 0.d0d1d2... × 10^(exponent + 1),
// that is d0 stands at the place of 10^exponent.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// The exact value rounded to 18 significant digits, halves to even.
Decimal ToDecimal18(double magnitude)
{
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, 17);
    // "d.ddddddddddddddddde±xx"
    Decimal decimal;
    const char *p = buffer;
    for (; p != result.ptr && *p != 'e'; ++p) {
        if (IsDigit(*p))
            decimal.digits.push_back(*p);
    }
    if (p != result.ptr && *++p == '+')
        ++p;
    std::from_chars(p, result.ptr, decimal.exponent);
    return decimal;
}

// Keeps the first `keep` digits, rounding halves away from zero. A result of
// zero comes back with no digits.
Decimal RoundHalfUp(Decimal decimal, int keep)
{
    if (keep >= static_cast<int>(decimal.digits.size()))
        return decimal;
    if (keep < 0)
        return {};
    const bool up = decimal.digits[static_cast<std::size_t>(keep)] >= '5';
    decimal.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        for (; i >= 0; --i) {
            char &digit = decimal.digits[static_cast<std::size_t>(i)];
            if (digit == '9') {
                digit = '0';
            } else {
                ++digit;
                break;
            }
        }
        if (i < 0) {
            decimal.digits.insert(decimal.digits.begin(), '1');
            ++decimal.exponent;
        }
    }
    while (!decimal.digits.empty() && decimal.digits.back() == '0')
        decimal.digits.pop_back();
    if (decimal.digits.empty())
        return {};
    return decimal;
}

char DigitAt(const Decimal &decimal, int index)
{
    if (index < 0 || index >= static_cast<int>(decimal.digits.size()))
        return '0';
    return decimal.digits[static_cast<std::size_t>(index)];
}

// "1.5E-5", "1E18": first digit, the remaining digits behind the separator
// if there are any, the exponent without "+" or leading zeros.
std::string ExponentForm(bool negative, Decimal decimal, std::string_view separator)
{
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0')
        decimal.digits.pop_back();
    std::string text;
    if (negative)
        text += '-';
    text += decimal.digits.front();
    if (decimal.digits.size() > 1) {
        text += separator;
        text.append(decimal.digits, 1, std::string::npos);
    }
    text += 'E';
    text += std::to_string(decimal.exponent);
    return text;
}

std::string NonFiniteText(double value)
{
    if (std::isnan(value))
        return "NAN";
    return value < 0 ? "-INF" : "INF";
}

} // namespace

namespace {

template <typename Char> std::basic_string<Char> Trim(std::basic_string_view<Char> text)
{
    using Unsigned = std::make_unsigned_t<Char>;
    auto isBlank = [](Char c) { return static_cast<Unsigned>(c) <= 32; };
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isBlank(text[first]))
        ++first;
    while (last > first && isBlank(text[last - 1]))
        --last;
    return std::basic_string<Char>(text.substr(first, last - first));
}

} // namespace

std::string TrimText(std::string_view text)
{
    return Trim(text);
}

std::u16string TrimText(std::u16string_view text)
{
    return Trim(text);
}

namespace {

// An amount's text taken apart: its sign, its significant digits (no leading
// zeros; none for zero) and the power of ten of the last one.
struct ScannedAmount {
    bool negative = false;
    std::string digits;
    long long lastPlace = 0;
};

// Optional sign, ASCII digits, one decimal separator with digits, an optional
// exponent (digits taken only while it stays below 500), blanks around it.
std::optional<ScannedAmount> ScanAmount(std::string_view text, std::string_view decimalSeparator)
{
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && text[i] == ' ')
        ++i;

    ScannedAmount scanned;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        scanned.negative = text[i] == '-';
        ++i;
    }

    const std::size_t integerStart = i;
    while (i < n && IsDigit(text[i]))
        ++i;
    const std::string_view integerDigits = text.substr(integerStart, i - integerStart);

    bool hasSeparator = false;
    std::string_view fractionDigits;
    if (!decimalSeparator.empty() && text.substr(i, decimalSeparator.size()) == decimalSeparator) {
        hasSeparator = true;
        i += decimalSeparator.size();
        const std::size_t fractionStart = i;
        while (i < n && IsDigit(text[i]))
            ++i;
        fractionDigits = text.substr(fractionStart, i - fractionStart);
    }
    if (integerDigits.empty() && !hasSeparator)
        return std::nullopt;

    int exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        while (i < n && IsDigit(text[i]) && exponent < 500) {
            exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        if (negativeExponent)
            exponent = -exponent;
    }

    while (i < n && text[i] == ' ')
        ++i;
    if (i != n)
        return std::nullopt;

    scanned.digits.reserve(integerDigits.size() + fractionDigits.size());
    for (std::string_view part : {integerDigits, fractionDigits}) {
        for (char c : part) {
            if (!scanned.digits.empty() || c != '0')
                scanned.digits.push_back(c);
        }
    }
    scanned.lastPlace
            = static_cast<long long>(exponent) - static_cast<long long>(fractionDigits.size());
    return scanned;
}

} // namespace

std::optional<double> ParseAmount(std::string_view text, std::string_view decimalSeparator)
{
    std::optional<ScannedAmount> scanned = ScanAmount(text, decimalSeparator);
    if (!scanned)
        return std::nullopt;
    std::string &digits = scanned->digits;
    if (digits.empty())
        return 0.0;
    const long long lastPlace = scanned->lastPlace;
    const long long leadingPlace = lastPlace + static_cast<long long>(digits.size()) - 1;
    if (leadingPlace > 310)
        return std::nullopt; // beyond the largest double
    if (leadingPlace < -400)
        return 0.0; // below the smallest subnormal

    digits += 'e';
    digits += std::to_string(lastPlace);
    double value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        if (leadingPlace > 0)
            return std::nullopt;
        value = 0;
    } else if (result.ec != std::errc()) {
        return std::nullopt;
    }
    if (!std::isfinite(value))
        return std::nullopt;
    return scanned->negative ? -value : value;
}

CentsReading ParseCents(std::string_view text, std::string_view decimalSeparator)
{
    std::optional<ScannedAmount> scanned = ScanAmount(text, decimalSeparator);
    if (!scanned)
        return {CentsReading::NotAnAmount, 0};
    std::string &digits = scanned->digits;
    long long lastPlace = scanned->lastPlace;
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
        ++lastPlace;
    }
    if (digits.empty())
        return {CentsReading::Read, 0};
    // The count of cents has digits.size() + lastPlace + 2 digits before its point.
    const long long centDigits = static_cast<long long>(digits.size()) + lastPlace + 2;
    if (centDigits > MaxCentsDigits)
        return {CentsReading::TooLarge, 0};
    if (lastPlace < -2)
        return {CentsReading::FinerThanCents, 0};
    Cents value = 0;
    for (char c : digits)
        value = value * 10 + (c - '0');
    for (long long k = 0; k < lastPlace + 2; ++k)
        value *= 10;
    return {CentsReading::Read, scanned->negative ? -value : value};
}

std::optional<std::string> WithoutThousandsSeparators(std::string_view text,
                                                      std::string_view groupSeparator,
                                                      std::string_view decimalSeparator)
{
    if (groupSeparator.empty() || groupSeparator == decimalSeparator
        || text.find(groupSeparator) == std::string_view::npos)
        return std::string(text);
    // The digits before the decimal separator (or an exponent, or the end)
    // after blanks and a sign: one to three, then groups of three.
    std::size_t start = 0;
    while (start < text.size() && text[start] == ' ')
        ++start;
    if (start < text.size() && (text[start] == '+' || text[start] == '-'))
        ++start;
    std::size_t end = start;
    std::string integer;
    std::size_t groupDigits = 0;
    bool grouped = false;
    while (end < text.size()) {
        if (IsDigit(text[end])) {
            integer += text[end];
            ++groupDigits;
            ++end;
        } else if (text.substr(end, groupSeparator.size()) == groupSeparator) {
            if (groupDigits == 0 || groupDigits > 3 || (grouped && groupDigits != 3))
                return std::nullopt;
            grouped = true;
            groupDigits = 0;
            end += groupSeparator.size();
        } else {
            break;
        }
    }
    if (groupDigits != 3)
        return std::nullopt;
    const std::string_view rest = text.substr(end);
    if (rest.find(groupSeparator) != std::string_view::npos)
        return std::nullopt;
    return std::string(text.substr(0, start)) + integer + std::string(rest);
}

CentsReading ParseGroupedCents(std::string_view text, std::string_view groupSeparator,
                               std::string_view decimalSeparator)
{
    const std::optional<std::string> plain
            = WithoutThousandsSeparators(text, groupSeparator, decimalSeparator);
    if (!plain)
        return {CentsReading::NotAnAmount, 0};
    return ParseCents(*plain, decimalSeparator);
}

std::string FormatCents(Cents value, std::string_view decimalSeparator)
{
    // The magnitude as an unsigned count, so that the most negative count has one too.
    const bool negative = value < 0;
    const std::uint64_t magnitude
            = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string text = std::to_string(magnitude / 100);
    if (negative)
        text.insert(text.begin(), '-');
    const auto cents = static_cast<unsigned>(magnitude % 100);
    text += decimalSeparator;
    text += static_cast<char>('0' + cents / 10);
    text += static_cast<char>('0' + cents % 10);
    return text;
}

std::string FormatAmount(double value, std::string_view decimalSeparator)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);
    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    if (magnitude == 0)
        return std::string("0") + std::string(decimalSeparator) + "00";
    if (magnitude >= 1e18)
        return ExponentForm(negative, ToDecimal18(magnitude), decimalSeparator);

    Decimal decimal = ToDecimal18(magnitude);
    decimal = RoundHalfUp(decimal, decimal.exponent + 3); // keep down to the hundredths
    std::string text;
    if (negative && !decimal.digits.empty())
        text += '-';
    if (decimal.digits.empty() || decimal.exponent < 0) { // below one, or rounded to zero
        text += '0';
    } else {
        for (int i = 0; i <= decimal.exponent; ++i)
            text += DigitAt(decimal, i);
    }
    text += decimalSeparator;
    text += DigitAt(decimal, decimal.exponent + 1);
    text += DigitAt(decimal, decimal.exponent + 2);
    return text;
}

std::string FormatGeneral(double value, std::string_view decimalSeparator)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);
    if (value == 0)
        return "0";
    const bool negative = value < 0;
    const Decimal decimal = RoundHalfUp(ToDecimal18(std::fabs(value)), 15);
    if (decimal.exponent < -4 || decimal.exponent >= 15)
        return ExponentForm(negative, decimal, decimalSeparator);

    std::string text;
    if (negative)
        text += '-';
    const int digitCount = static_cast<int>(decimal.digits.size());
    if (decimal.exponent >= 0) {
        for (int i = 0; i <= decimal.exponent; ++i)
            text += DigitAt(decimal, i);
        if (digitCount > decimal.exponent + 1) {
            text += decimalSeparator;
            text.append(decimal.digits, static_cast<std::size_t>(decimal.exponent) + 1,
                        std::string::npos);
        }
    } else {
        text += '0';
        text += decimalSeparator;
        text.append(static_cast<std::size_t>(-decimal.exponent - 1), '0');
        text += decimal.digits;
    }
    return text;
}

bool ReadsBackInGeneralFormat(double value)
{
    // Written with 15 significant digits, only a figure next to the largest
    // double can round past it: below 1e300 every figure reads back, and the
    // text is made only for the few above (the reverse calculations ask this
    // of every figure they give).
    if (std::fabs(value) <= 1e300)
        return true;
    return std::isfinite(value) && ParseAmount(FormatGeneral(value)).has_value();
}

std::string FormatRate(double rate, std::string_view decimalSeparator)
{
    return FormatGeneral(rate * 100, decimalSeparator) + "%";
}

} // namespace qinghe
