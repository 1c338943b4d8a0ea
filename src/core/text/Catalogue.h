#pragma once
// The translations of the program's texts into one language, for what shows
// texts without Qt (the command line): made at build time from the
// translators' files in i18n/, the files Qt's windows read, keyed as Qt keys
// them, by context and Chinese.

#include "core/text/Text.h"

#include <string>
#include <string_view>

namespace qinghe::text {

/// One text of a context and its translation.
struct CatalogueEntry {
    std::string_view context;
    std::string_view source;
    std::string_view translation;
};

/// A language's translations, sorted by context, then by Chinese (by bytes).
class Catalogue final : public Translator
{
public:
    constexpr Catalogue(const CatalogueEntry *first, const CatalogueEntry *last)
        : first_(first), last_(last)
    { }
    std::string Translate(const Source &words) const override;
    /// The translation of `source` in `context`; null where there is none.
    const std::string_view *Find(std::string_view context, std::string_view source) const;

private:
    const CatalogueEntry *first_;
    const CatalogueEntry *last_;
};

/// The catalogue of the language of code `code` (as i18n/ names it: "en",
/// "zh_TW"); null for the program's own Chinese and for a language it does
/// not have.
const Catalogue *CatalogueOf(std::string_view code);

} // namespace qinghe::text
