/*
 * Chooses a language from one fixed table, by exact code or by the name of a locale. For the
 * environment, MessagesLocale reduces the variables to one locale name and LanguageOfLocale
 * matches it against the table's prefixes, falling back to the first entry. The entries handed out
 * live in the static table, while MessagesLocale's view points into the strings it was given.
 */
#include "core/text/Language.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace qinghe::text {

namespace {

// The languages. scripts/translations.py reads this table: one language a
// line, as {code, name, locales}.
// clang-format off
constexpr LanguageEntry List[] = {
    {"zh_CN", "简体中文", "zh"},
    {"en", "English", "en"},
    {"zh_TW", "繁體中文", "zh_TW zh_HK zh_MO zh_Hant"},
};
// clang-format on

char Folded(char c)
{
    // Makes "zh-tw" and "zh_TW" compare equal; only ASCII letters are folded.
    if (c == '-')
        return '_';
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

/// Whether `locale` begins with `prefix` and goes on with nothing or a separator.
bool Takes(std::string_view prefix, std::string_view locale)
{
    if (locale.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (Folded(prefix[i]) != Folded(locale[i]))
            return false;
    if (locale.size() == prefix.size())
        return true;
    const char after = locale[prefix.size()];
    // A separator must follow, so "en" takes "en_GB.UTF-8" but not "eng".
    return after == '_' || after == '.' || after == '@' || after == '-';
}

bool TakenBy(const LanguageEntry &language, std::string_view locale)
{
    std::string_view rest = language.locales;
    while (!rest.empty()) {
        // At the last prefix `space` is npos: substr then takes all that is left, and `rest` is
        // emptied to end the loop.
        const std::size_t space = rest.find(' ');
        if (Takes(rest.substr(0, space), locale))
            return true;
        rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    }
    return false;
}

bool IsSet(const char *value)
{
    return value != nullptr && *value != '\0';
}

bool IsCLocale(std::string_view locale)
{
    return locale == "C" || locale == "POSIX" || locale.substr(0, 2) == "C.";
}

} // namespace

bool LanguageEntry::IsSource() const
{
    return code == List[0].code;
}

const LanguageList &Languages()
{
    static const LanguageList list{std::begin(List), std::end(List)};
    return list;
}

const LanguageEntry &SourceLanguage()
{
    return List[0];
}

const LanguageEntry *LanguageOfCode(std::string_view code)
{
    for (const LanguageEntry &language : List)
        if (language.code == code)
            return &language;
    return nullptr;
}

const LanguageEntry &LanguageOfLocale(std::string_view locale)
{
    // The languages after the first, whose locales are the narrower ones
    // ("zh_TW" before the first's "zh").
    for (auto it = std::begin(List) + 1; it != std::end(List); ++it)
        if (TakenBy(*it, locale))
            return *it;
    // An empty locale and "fr_FR" end here, and so does plain "zh", which is shorter than the
    // prefixes tried above.
    return List[0];
}

std::string_view MessagesLocale(const char *lcAll, const char *lcMessages, const char *lang,
                                const char *language)
{
    const char *messages = IsSet(lcAll) ? lcAll : IsSet(lcMessages) ? lcMessages : lang;
    // Returns before LANGUAGE is looked at, so the C locale wins over it.
    if (!IsSet(messages) || IsCLocale(messages))
        return {};
    if (IsSet(language)) {
        const std::string_view list(language);
        // "zh_TW:en" gives "zh_TW"; later entries are not tried, even when the first is no
        // language of the table.
        return list.substr(0, list.find(':'));
    }
    return messages;
}

// The view points into the environment's own storage, so use or copy it before the environment is
// changed.
std::string_view MessagesLocale()
{
    return MessagesLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"),
                          std::getenv("LANGUAGE"));
}

const LanguageEntry &LanguageOfEnvironment(const char *lcAll, const char *lcMessages,
                                           const char *lang, const char *language)
{
    return LanguageOfLocale(MessagesLocale(lcAll, lcMessages, lang, language));
}

const LanguageEntry &LanguageOfEnvironment()
{
    return LanguageOfLocale(MessagesLocale());
}

} // namespace qinghe::text
