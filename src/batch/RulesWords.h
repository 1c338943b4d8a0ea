#pragma once
// The words of an income type's name and captions (core/rules/IncomeTypes),
// as a text shown in the interface's language: the rules mark them with
// QH_TR("IncomeTypes", …), whether they hand them over as words or still as
// their Chinese.

#include "core/text/Text.h"

#include <string_view>

[[maybe_unused]] inline qinghe::text::Source RulesWords(qinghe::text::Source words)
{
    return words;
}

[[maybe_unused]] inline qinghe::text::Source RulesWords(std::string_view chinese)
{
    return {"IncomeTypes", chinese.data()};
}
