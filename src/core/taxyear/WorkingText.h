#pragma once
// The working (计算过程) of the tax year and the settlement: a line at a
// time, each line a text of a pattern a translator sees
// (QH_TR("…", "累计收入 %1 − …")) and its amounts in whole cents, which
// whatever shows the working translates line by line.

#include "core/text/Text.h"
#include "panels/NumberText.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qinghe {

/// What stands between two lines of a working.
inline const text::Text &LineBreak()
{
    static const text::Text lineBreak{std::string_view("\n")};
    return lineBreak;
}

/// `lines` one under the other.
inline text::Text JoinedLines(std::vector<text::Text> lines)
{
    return text::Text::Joined(std::move(lines), LineBreak());
}

/// Lines: "累计收入 30000.00 − …".
struct WorkingText {
    std::string_view separator;
    std::vector<text::Text> lines;

    std::string Amount(Cents value) const { return FormatCents(value, separator); }
    std::string Rate(double rate) const { return FormatRate(rate, separator); }
    /// Adds the line `pattern` with its arguments (text::Format).
    WorkingText &Line(text::Source pattern, std::initializer_list<text::Text> args)
    {
        lines.push_back(text::Format(pattern, args));
        return *this;
    }
    /// Adds a line as it is (a working of several lines stays whole).
    WorkingText &Line(text::Text line)
    {
        if (!line.Empty())
            lines.push_back(std::move(line));
        return *this;
    }
    /// The lines one under the other.
    text::Text Text() const { return JoinedLines(lines); }
};

} // namespace qinghe
