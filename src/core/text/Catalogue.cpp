/*
 * Finds a translation by binary search, which needs the entries sorted by the same context and
 * source pair it compares, and gives back the source text where there is none.
 */
#include "core/text/Catalogue.h"

#include <algorithm>
#include <tuple>

namespace qinghe::text {

const std::string_view *Catalogue::Find(std::string_view context, std::string_view source) const
{
    const auto key = std::make_tuple(context, source);
    const CatalogueEntry *found
            = std::lower_bound(first_, last_, key, [](const CatalogueEntry &entry, const auto &k) {
                  return std::make_tuple(entry.context, entry.source) < k;
              });
    // The search may stop at the end or at a neighbouring entry, so the end is tested before the
    // entry is read.
    return found != last_ && found->context == context && found->source == source
            ? &found->translation
            : nullptr;
}

std::string Catalogue::Translate(const Source &words) const
{
    const std::string_view *found = Find(words.context, words.text);
    return std::string(found != nullptr ? *found : std::string_view(words.text));
}

} // namespace qinghe::text
