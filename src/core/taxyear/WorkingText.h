#pragma once
// The working (计算过程) of the tax year and the settlement: a line at a
// time, each line made whole from a pattern a translator sees
// (QH_TR("…", "累计收入 %1 − …")) and its amounts in whole cents, so that the
// English catalogue translates each line by its pattern.

#include "core/text/Language.h"
#include "panels/NumberText.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace qinghe {

/// Lines joined by "\n": "累计收入 30000.00 − …".
struct WorkingText {
    std::string_view separator;
    std::string text;

    std::string Amount(Cents value) const { return FormatCents(value, separator); }
    std::string Rate(double rate) const { return FormatRate(rate, separator); }
    /// Adds the line `pattern` with its arguments (text::Format).
    WorkingText &Line(std::string_view pattern, std::initializer_list<std::string_view> args)
    {
        if (!text.empty())
            text += "\n";
        text += text::Format(pattern, args);
        return *this;
    }
    /// Adds a line as it is.
    WorkingText &Line(std::string_view line)
    {
        if (!text.empty())
            text += "\n";
        text += line;
        return *this;
    }
};

} // namespace qinghe
