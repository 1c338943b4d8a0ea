#pragma once
// The texts of the law's tables (core/law/TaxLaw.h, each QH_TR("TaxLaw", …);
// a blind zone's QH_TR("BlindZone", …)) as words a translator sees, whether
// a table holds them as words or, as some still do, as the Chinese alone:
// then the words are named by the context the table marks them in.

#include "core/text/Text.h"

#include <string_view>

namespace qinghe {

inline text::Text LawText(text::Source words)
{
    return words;
}

/// `words`: a text the law's tables hold, a whole literal of `context`.
inline text::Text LawText(std::string_view words, const char *context = "TaxLaw")
{
    if (words.empty())
        return {};
    return text::Source{context, words.data()};
}

} // namespace qinghe
