#pragma once
// Amount texts out of a fuzzer's bytes, and the check that no text shows a
// figure that is not finite.

#include "FuzzInput.h"
#include "panels/NumberText.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace fuzz {

/// A byte chooses the kind: empty, an ordinary amount (eight bytes of a
/// double, below 1E7, two decimals), any double as the general format writes
/// it, up to eleven raw bytes, or any count of cents an amount may hold
/// (below 10^17, so up to the largest amount).
inline std::string AmountText(Input &input)
{
    switch (input.byte() % 5) {
    case 0:
        return {};
    case 1: {
        const double v = std::fmod(std::fabs(input.rawDouble()), 1e7);
        return std::isfinite(v) ? qinghe::FormatAmount(v) : "0";
    }
    case 2: {
        const double v = input.rawDouble();
        return std::isfinite(v) ? qinghe::FormatGeneral(v) : "1e308";
    }
    case 4: {
        std::uint64_t cents = 0;
        for (int k = 0; k < 8; ++k)
            cents = cents << 8 | input.byte();
        return qinghe::FormatCents(static_cast<qinghe::Cents>(cents % 100000000000000000u));
    }
    default: {
        std::string text;
        const int length = input.byte() % 12;
        for (int k = 0; k < length; ++k)
            text += static_cast<char>(input.byte());
        return text;
    }
    }
}

/// The count of cents a figure shows ("-1234.56"), at any size; fails when
/// the text is not written so.
inline qinghe::Cents ShownCents(const std::string &text)
{
    std::size_t i = text.size() > 0 && text[0] == '-' ? 1 : 0;
    const std::size_t point = text.size() >= 3 ? text.size() - 3 : 0;
    if (text.size() < i + 4 || text[point] != '.')
        Fail("a figure is not written with two decimals:", text.c_str());
    qinghe::Cents cents = 0;
    for (; i < text.size(); ++i) {
        if (i == point)
            continue;
        if (text[i] < '0' || text[i] > '9')
            Fail("a figure is not written with two decimals:", text.c_str());
        cents = cents * 10 + (text[i] - '0');
    }
    return text[0] == '-' ? -cents : cents;
}

/// Fails when `text` shows inf or nan.
inline void CheckFinite(const std::string &text)
{
    for (const char *bad : {"inf", "nan", "INF", "NAN"}) {
        if (text.find(bad) != std::string::npos)
            Fail("a figure is not finite:", text.c_str());
    }
}

} // namespace fuzz
