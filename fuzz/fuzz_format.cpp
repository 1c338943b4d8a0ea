// FormatAmount and FormatGeneral on arbitrary finite doubles (subnormals, ±0,
// values near 1E15 and 1E18 included): the texts keep their shapes and read
// back as the value rounded as they promise.

#include "FuzzInput.h"
#include "panels/NumberText.h"

#include <cmath>
#include <string>

namespace {

bool AllDigits(const std::string &s, size_t from, size_t to)
{
    if (from >= to)
        return false;
    for (size_t i = from; i < to; ++i) {
        if (s[i] < '0' || s[i] > '9')
            return false;
    }
    return true;
}

// "-1.25E-7": a first digit 1-9, optionally the separator and digits ending in
// 1-9, "E", an optional "-", an exponent without leading zeros.
bool IsExponentForm(const std::string &s, size_t maxDigits)
{
    size_t i = s[0] == '-' ? 1 : 0;
    const size_t e = s.find('E');
    if (e == std::string::npos || i >= e || s[i] < '1' || s[i] > '9')
        return false;
    size_t digits = 1;
    if (e > i + 1) {
        if (s[i + 1] != '.' || !AllDigits(s, i + 2, e) || s[e - 1] == '0')
            return false;
        digits += e - i - 2;
    }
    size_t x = e + 1;
    if (x < s.size() && s[x] == '-')
        ++x;
    return digits <= maxDigits && AllDigits(s, x, s.size()) && s[x] != '0';
}

void CheckAmount(double value)
{
    const std::string text = qinghe::FormatAmount(value);
    if (std::fabs(value) >= 1e18) {
        if (!IsExponentForm(text, 18))
            fuzz::Fail("FormatAmount exponent form:", text.c_str());
    } else {
        const size_t dot = text.find('.');
        const size_t start = text[0] == '-' ? 1 : 0;
        if (dot == std::string::npos || dot + 3 != text.size() || !AllDigits(text, start, dot)
            || !AllDigits(text, dot + 1, text.size()))
            fuzz::Fail("FormatAmount fixed form:", text.c_str());
        if (dot > start + 1 && text[start] == '0')
            fuzz::Fail("FormatAmount leading zero:", text.c_str());
        if (text == "-0.00")
            fuzz::Fail("FormatAmount signed zero");
    }
    const std::optional<double> back = qinghe::ParseAmount(text);
    if (!back)
        fuzz::Fail("FormatAmount text does not read back:", text.c_str());
    const double tolerance = std::fabs(value) >= 1e18 ? std::fabs(value) * 1e-17
                                                      : 0.005 + std::fabs(value) * 1e-16;
    if (std::fabs(*back - value) > tolerance)
        fuzz::Fail("FormatAmount is not the value to the cent:", text.c_str());
}

void CheckGeneral(double value)
{
    const std::string text = qinghe::FormatGeneral(value);
    if (value == 0) {
        if (text != "0")
            fuzz::Fail("FormatGeneral zero:", text.c_str());
        return;
    }
    if (text.find('E') != std::string::npos) {
        if (!IsExponentForm(text, 15))
            fuzz::Fail("FormatGeneral exponent form:", text.c_str());
    } else {
        const size_t start = text[0] == '-' ? 1 : 0;
        const size_t dot = text.find('.');
        const size_t end = dot == std::string::npos ? text.size() : dot;
        if (!AllDigits(text, start, end) || (end > start + 1 && text[start] == '0'))
            fuzz::Fail("FormatGeneral integer part:", text.c_str());
        if (dot != std::string::npos
            && (!AllDigits(text, dot + 1, text.size()) || text.back() == '0'))
            fuzz::Fail("FormatGeneral fraction:", text.c_str());
        size_t significant = 0;
        bool leading = true;
        for (char c : text) {
            if (c >= '1' && c <= '9')
                leading = false;
            if (c >= '0' && c <= '9' && !leading)
                ++significant;
        }
        if (significant > 15)
            fuzz::Fail("FormatGeneral more than 15 digits:", text.c_str());
        if (std::fabs(value) >= 1e15 || std::fabs(value) < 0.99999999999999e-4)
            fuzz::Fail("FormatGeneral plain out of its range:", text.c_str());
    }
    if (std::fabs(value) < 1.79769313486231e308) {
        const std::optional<double> back = qinghe::ParseAmount(text);
        if (!back || !fuzz::SameTo15Digits(*back, value))
            fuzz::Fail("FormatGeneral does not read back:", text.c_str());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    const uint8_t mode = input.byte();
    double value = input.rawDouble();
    // Bring some values near the places where the formats change shape.
    switch (mode % 4) {
    case 1:
        value = 1e15 + std::fmod(value, 1e3);
        break;
    case 2:
        value = 1e18 + std::fmod(value, 1e5);
        break;
    case 3:
        value = std::ldexp(1.0, -1074) * (mode >> 2);
        break; // subnormals
    default:
        break;
    }
    if (!std::isfinite(value))
        return 0;
    if (mode & 0x80)
        value = -value;
    CheckAmount(value);
    CheckGeneral(value);
    if (std::isfinite(value * 100))
        CheckGeneral(value * 100); // as a rate is shown
    return 0;
}
