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
    return after == '_' || after == '.' || after == '@' || after == '-';
}

bool TakenBy(const LanguageEntry &language, std::string_view locale)
{
    std::string_view rest = language.locales;
    while (!rest.empty()) {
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

#ifndef QINGHE_TEXT_STRICT
LanguageEntry::operator Language() const
{
    if (code == "en")
        return Language::English;
    return code == "zh_TW" ? Language::TraditionalChinese : Language::Chinese;
}
#endif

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
    return List[0];
}

std::string_view MessagesLocale(const char *lcAll, const char *lcMessages, const char *lang,
                                const char *language)
{
    const char *messages = IsSet(lcAll) ? lcAll : IsSet(lcMessages) ? lcMessages : lang;
    if (!IsSet(messages) || IsCLocale(messages))
        return {};
    if (IsSet(language)) {
        const std::string_view list(language);
        return list.substr(0, list.find(':'));
    }
    return messages;
}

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

#ifndef QINGHE_TEXT_STRICT
namespace {

/// The number of the argument a pattern names at `at` ("%1" to "%9"), or 0.
int ArgumentAt(std::string_view pattern, std::size_t at)
{
    if (pattern[at] != '%' || at + 1 >= pattern.size())
        return 0;
    const char digit = pattern[at + 1];
    return digit >= '1' && digit <= '9' ? digit - '0' : 0;
}

} // namespace

std::string FormatFinished(std::string_view pattern, std::initializer_list<std::string_view> args)
{
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const int number = ArgumentAt(pattern, i);
        if (number == 0 || static_cast<std::size_t>(number) > args.size()) {
            out += pattern[i];
            continue;
        }
        out += *(args.begin() + (number - 1));
        ++i;
    }
    return out;
}

namespace {

/// A pattern cut at its arguments: literals[0] %arguments[0] literals[1] ...
struct Pattern {
    std::vector<std::string_view> literals;
    std::vector<int> arguments;
    std::size_t literalLength = 0;
};

/// False when `source` has no argument, or two arguments side by side (which
/// a text cannot be cut back into).
bool Cut(std::string_view source, Pattern &pattern)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const int number = ArgumentAt(source, i);
        if (number == 0)
            continue;
        if (!pattern.arguments.empty() && i == start)
            return false;
        pattern.literals.push_back(source.substr(start, i - start));
        pattern.arguments.push_back(number);
        start = i + 2;
        ++i;
    }
    if (pattern.arguments.empty())
        return false;
    pattern.literals.push_back(source.substr(start));
    for (const std::string_view literal : pattern.literals)
        pattern.literalLength += literal.size();
    return pattern.literalLength > 0;
}

/// Fills `values` with the texts standing for the arguments from the
/// `index`th on, with the text's rest starting at `at`.
bool Match(const Pattern &pattern, std::string_view text, std::size_t index, std::size_t at,
           std::vector<std::string_view> &values)
{
    const std::string_view next = pattern.literals[index + 1];
    const bool last = index + 1 == pattern.arguments.size();
    if (last) {
        if (text.size() < at + 1 + next.size() || text.substr(text.size() - next.size()) != next)
            return false;
        values[index] = text.substr(at, text.size() - next.size() - at);
        return true;
    }
    for (std::size_t found = text.find(next, at + 1); found != std::string_view::npos;
         found = text.find(next, found + 1)) {
        values[index] = text.substr(at, found - at);
        if (Match(pattern, text, index + 1, found + next.size(), values))
            return true;
    }
    return false;
}

const std::string_view *Exact(std::string_view text, const PatternCatalogue &catalogue)
{
    const Entry *found = std::lower_bound(
            catalogue.first, catalogue.last, text,
            [](const Entry &entry, std::string_view key) { return entry.source < key; });
    return found != catalogue.last && found->source == text ? &found->translation : nullptr;
}

/// Whether `text` holds a Chinese character or punctuation (U+3000 to U+9FFF,
/// U+FF00 to U+FFEF), read from its UTF-8.
bool HasChinese(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0xE3 && byte <= 0xE9)
            return true;
        if (byte == 0xEF && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0xBC)
            return true;
    }
    return false;
}

std::string TranslatedWithin(std::string_view text, const PatternCatalogue &catalogue, int depth);

/// `english` with its arguments put in.
std::string Filled(std::string_view english, const std::vector<std::string> &arguments)
{
    std::string out;
    for (std::size_t i = 0; i < english.size(); ++i) {
        const int number = ArgumentAt(english, i);
        if (number == 0) {
            out += english[i];
            continue;
        }
        out += arguments[static_cast<std::size_t>(number - 1)];
        ++i;
    }
    return out;
}

std::string TranslatedWithin(std::string_view text, const PatternCatalogue &catalogue, int depth)
{
    if (const std::string_view *exact = Exact(text, catalogue))
        return std::string(*exact);
    // Numbers, names in Latin letters and English need nothing.
    if (depth == 0 || !HasChinese(text))
        return std::string(text);
    // A text of several lines (a working, a list) that is not known whole is
    // translated line by line.
    if (const std::size_t newline = text.find('\n'); newline != std::string_view::npos)
        return TranslatedWithin(text.substr(0, newline), catalogue, depth) + '\n'
                + TranslatedWithin(text.substr(newline + 1), catalogue, depth);
    // Of the patterns the text fits, the one whose fixed words cover most of
    // it and whose arguments all have their English. A text that fits only
    // with an argument left in Chinese (a name, or words of no known text)
    // takes a pattern of at least two characters of its own: a pattern like
    // "%1月" must not take any text that ends in 月.
    constexpr std::size_t ShortestLoosePattern = 6; // two Chinese characters in UTF-8
    std::string best;
    std::size_t bestLength = 0;
    bool bestClean = false;
    for (const Entry *entry = catalogue.first; entry != catalogue.last; ++entry) {
        Pattern pattern;
        if (entry->source.find('%') == std::string_view::npos || !Cut(entry->source, pattern)
            || text.size() <= pattern.literalLength)
            continue;
        if (bestClean && pattern.literalLength <= bestLength)
            continue;
        const std::string_view head = pattern.literals.front();
        if (text.substr(0, head.size()) != head)
            continue;
        std::vector<std::string_view> values(pattern.arguments.size());
        if (!Match(pattern, text, 0, head.size(), values))
            continue;
        // Arguments in the order of their numbers, as Format took them.
        std::vector<std::string> arguments(9);
        bool clean = true;
        for (std::size_t i = 0; i < values.size(); ++i) {
            std::string argument = TranslatedWithin(values[i], catalogue, depth - 1);
            clean = clean && !HasChinese(argument);
            arguments[static_cast<std::size_t>(pattern.arguments[i] - 1)] = std::move(argument);
        }
        if (!clean && pattern.literalLength < ShortestLoosePattern)
            continue;
        const bool better = clean ? !bestClean || pattern.literalLength > bestLength
                                  : !bestClean && pattern.literalLength > bestLength;
        if (!better)
            continue;
        best = Filled(entry->translation, arguments);
        bestLength = pattern.literalLength;
        bestClean = clean;
    }
    return bestLength == 0 ? std::string(text) : best;
}

} // namespace

std::string Translated(std::string_view text, const PatternCatalogue &catalogue)
{
    // An argument is itself looked up, and its own arguments; a list of the
    // twelve months is made of a pattern within a pattern eleven times.
    return TranslatedWithin(text, catalogue, 16);
}

std::string Translated(std::string_view text, Language language)
{
    const PatternCatalogue *catalogue = language == Language::English ? &EnglishCatalogue()
            : language == Language::TraditionalChinese                ? PatternCatalogueOf("zh_TW")
                                                                      : nullptr;
    return catalogue != nullptr ? Translated(text, *catalogue) : std::string(text);
}

#endif

} // namespace qinghe::text
