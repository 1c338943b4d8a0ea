#include "core/batch/DecimalSum.h"

#include <algorithm>

namespace qinghe {

namespace {

using Magnitude = std::vector<std::uint32_t>;
constexpr std::uint32_t LimbBase = 1'000'000'000;
constexpr int LimbDigits = 9;
// The finest decimals and the largest exponent a text may carry (ParseAmount
// reads an exponent below 500).
constexpr int MaxScale = 1100;

void Trim(Magnitude &m)
{
    while (!m.empty() && m.back() == 0)
        m.pop_back();
}

// m × 10^digits.
void Shift(Magnitude &m, int digits)
{
    if (m.empty() || digits <= 0)
        return;
    m.insert(m.begin(), static_cast<std::size_t>(digits / LimbDigits), 0);
    std::uint32_t factor = 1;
    for (int k = 0; k < digits % LimbDigits; ++k)
        factor *= 10;
    if (factor == 1)
        return;
    std::uint64_t carry = 0;
    for (std::uint32_t &limb : m) {
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product % LimbBase);
        carry = product / LimbBase;
    }
    if (carry > 0)
        m.push_back(static_cast<std::uint32_t>(carry));
}

void AddTo(Magnitude &sum, const Magnitude &m)
{
    if (sum.size() < m.size())
        sum.resize(m.size(), 0);
    std::uint32_t carry = 0;
    for (std::size_t k = 0; k < sum.size(); ++k) {
        const std::uint32_t next = sum[k] + (k < m.size() ? m[k] : 0) + carry;
        carry = next >= LimbBase ? 1 : 0;
        sum[k] = next - carry * LimbBase;
        if (k >= m.size() && carry == 0)
            break;
    }
    if (carry > 0)
        sum.push_back(carry);
}

int Compare(const Magnitude &a, const Magnitude &b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (std::size_t k = a.size(); k-- > 0;) {
        if (a[k] != b[k])
            return a[k] < b[k] ? -1 : 1;
    }
    return 0;
}

// a − b, for a ≥ b.
Magnitude Difference(Magnitude a, const Magnitude &b)
{
    std::int64_t borrow = 0;
    for (std::size_t k = 0; k < a.size(); ++k) {
        std::int64_t next = std::int64_t{a[k]} - (k < b.size() ? b[k] : 0) - borrow;
        borrow = next < 0 ? 1 : 0;
        a[k] = static_cast<std::uint32_t>(next + borrow * LimbBase);
    }
    Trim(a);
    return a;
}

std::string Digits(const Magnitude &m)
{
    if (m.empty())
        return "0";
    std::string text = std::to_string(m.back());
    for (std::size_t k = m.size() - 1; k-- > 0;) {
        const std::string limb = std::to_string(m[k]);
        text.append(static_cast<std::size_t>(LimbDigits) - limb.size(), '0');
        text += limb;
    }
    return text;
}

Magnitude OfDigits(std::string_view digits)
{
    Magnitude m;
    for (std::size_t end = digits.size(); end > 0;) {
        const std::size_t begin = end > LimbDigits ? end - LimbDigits : 0;
        std::uint32_t limb = 0;
        for (std::size_t k = begin; k < end; ++k)
            limb = limb * 10 + static_cast<std::uint32_t>(digits[k] - '0');
        m.push_back(limb);
        end = begin;
    }
    Trim(m);
    return m;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

void DecimalSum::Rescale(int scale)
{
    Shift(m_positive, scale - m_scale);
    Shift(m_negative, scale - m_scale);
    m_scale = scale;
}

bool DecimalSum::Add(std::string_view text, std::string_view decimalSeparator)
{
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ')
        text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ')
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::string digits;
    std::size_t at = 0;
    while (at < text.size() && IsDigit(text[at]))
        digits += text[at++];
    const std::size_t whole = digits.size();
    int fraction = 0;
    if (!decimalSeparator.empty() && text.substr(at, decimalSeparator.size()) == decimalSeparator) {
        at += decimalSeparator.size();
        while (at < text.size() && IsDigit(text[at])) {
            digits += text[at++];
            ++fraction;
        }
        if (fraction == 0)
            return false;
    }
    if (whole == 0 && fraction == 0)
        return false;
    int exponent = 0;
    if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
        ++at;
        bool below = false;
        if (at < text.size() && (text[at] == '-' || text[at] == '+'))
            below = text[at++] == '-';
        if (at == text.size())
            return false;
        for (; at < text.size() && IsDigit(text[at]); ++at) {
            exponent = exponent * 10 + (text[at] - '0');
            if (exponent >= MaxScale / 2)
                return false;
        }
        exponent = below ? -exponent : exponent;
    }
    if (at != text.size())
        return false;
    // digits × 10^(exponent − fraction), in units of 10^−scale.
    const int power = exponent - fraction;
    if (-power > MaxScale)
        return false;
    if (-power > m_scale)
        Rescale(-power);
    Magnitude amount = OfDigits(digits);
    Shift(amount, power + m_scale);
    AddTo(negative ? m_negative : m_positive, amount);
    return true;
}

std::string DecimalSum::Text(std::string_view decimalSeparator) const
{
    const bool negative = Compare(m_negative, m_positive) > 0;
    Magnitude sum
            = negative ? Difference(m_negative, m_positive) : Difference(m_positive, m_negative);
    std::string digits = Digits(sum);
    // To hundredths, half away from zero.
    if (m_scale > 2) {
        const auto dropped = static_cast<std::size_t>(m_scale - 2);
        if (digits.size() <= dropped)
            digits.insert(0, dropped + 1 - digits.size(), '0');
        const bool up = digits[digits.size() - dropped] >= '5';
        digits.resize(digits.size() - dropped);
        if (up) {
            std::size_t k = digits.size();
            while (k > 0 && digits[k - 1] == '9')
                digits[--k] = '0';
            if (k == 0)
                digits.insert(0, 1, '1');
            else
                ++digits[k - 1];
        }
    }
    if (digits.size() < 3)
        digits.insert(0, 3 - digits.size(), '0');
    const std::size_t first = digits.find_first_not_of('0');
    const bool zero = first == std::string::npos;
    std::string text = negative && !zero ? "-" : "";
    const std::size_t units = digits.size() - 2;
    const std::size_t lead = std::min(first == std::string::npos ? units - 1 : first, units - 1);
    text.append(digits, lead, units - lead);
    text += decimalSeparator;
    text.append(digits, units, 2);
    return text;
}

} // namespace qinghe
