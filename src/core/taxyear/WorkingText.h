#pragma once
// The working (计算过程) of the tax year and the settlement: words and
// amounts in whole cents, built a step at a time.

#include "panels/NumberText.h"

#include <string>
#include <string_view>

namespace qinghe {

/// A text with its words: "累计收入 30000.00".
struct WorkingText {
    std::string_view separator;
    std::string text;

    WorkingText &Add(std::string_view words) { return text += words, *this; }
    WorkingText &Amount(Cents value) { return text += FormatCents(value, separator), *this; }
    WorkingText &Named(std::string_view words, Cents value)
    {
        return Add(words).Add(" ").Amount(value);
    }
};

} // namespace qinghe
