#pragma once
// The languages the program speaks. Every text a person reads is written in
// Chinese; its English is looked up in a catalogue made at build time from
// the translators' files in i18n/, the same files Qt's windows read.

#include "core/text/Text.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace qinghe::text {

#ifndef QINGHE_TEXT_STRICT
/// The languages as the code that tells them apart by a value names them.
enum class Language { Chinese, English, TraditionalChinese };
#endif

/// One language the program speaks.
struct LanguageEntry {
    /// Its code as the translators' files name it: "zh_CN" (the Chinese the
    /// program is written in), "en", "zh_TW".
    std::string_view code;
    /// Its name in itself, as a list of languages shows it.
    std::string_view name;
    /// The locales it is chosen by, separated by spaces: a locale is this
    /// language's when its name begins with one of them and goes on with
    /// nothing or with one of _ . @ - ("zh_TW" takes "zh_TW.UTF-8", "zh_Hant"
    /// takes "zh_Hant_HK"; "-" and "_" are the same, letters of either case).
    /// The first language takes every locale no other one takes.
    std::string_view locales;

    /// Whether this is the program's own Chinese, which needs no translation.
    bool IsSource() const;

#ifndef QINGHE_TEXT_STRICT
    /// The language as the code that tells English by a value names it.
    operator Language() const; // NOLINT(google-explicit-constructor)
#endif
};

inline bool operator==(const LanguageEntry &a, const LanguageEntry &b)
{
    return a.code == b.code;
}
inline bool operator!=(const LanguageEntry &a, const LanguageEntry &b)
{
    return !(a == b);
}

/// The languages, the program's own Chinese first.
struct LanguageList {
    const LanguageEntry *first;
    const LanguageEntry *last;
    const LanguageEntry *begin() const { return first; }
    const LanguageEntry *end() const { return last; }
};
const LanguageList &Languages();

/// The program's own Chinese (simplified characters, as written in mainland China).
const LanguageEntry &SourceLanguage();

/// The language of code `code` exactly ("en", "zh_TW"); null for none.
const LanguageEntry *LanguageOfCode(std::string_view code);

/// The language of a locale's name as the environment gives it ("en_GB.UTF-8",
/// "zh_TW", "zh_Hant_HK", "C"), or as a person names one (a code of the list):
/// the language whose locales take it, the program's own Chinese otherwise.
const LanguageEntry &LanguageOfLocale(std::string_view locale);

/// The locale of the messages by the environment, as Qt reads it on Unix:
/// the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty; then,
/// unless that is the C locale, the first entry of LANGUAGE. Takes the
/// variables' values (null when unset); empty for none and for the C locale.
std::string_view MessagesLocale(const char *lcAll, const char *lcMessages, const char *lang,
                                const char *language);
/// The same, read from this process's environment.
std::string_view MessagesLocale();

/// The language of the messages by the environment: that of MessagesLocale.
const LanguageEntry &LanguageOfEnvironment(const char *lcAll, const char *lcMessages,
                                           const char *lang, const char *language);
/// The same, read from this process's environment.
const LanguageEntry &LanguageOfEnvironment();

/// `pattern` with %1 to %9 replaced by `args` in order; a number past the
/// arguments, and any other %, stay as they are.
#ifndef QINGHE_TEXT_STRICT
std::string FormatFinished(std::string_view pattern, std::initializer_list<std::string_view> args);
template <typename Pattern,
          typename = std::enable_if_t<!std::is_same_v<std::decay_t<Pattern>, Source>>>
std::string Format(const Pattern &pattern, std::initializer_list<std::string_view> args)
{
    return FormatFinished(pattern, args);
}

/// One translated text: the Chinese and its English.
struct Entry {
    std::string_view source;
    std::string_view translation;
};

/// The program's translations, sorted by their Chinese.
struct PatternCatalogue {
    const Entry *first;
    const Entry *last;
};

/// Every English translation the program has, made from i18n/*.ts.
const PatternCatalogue &EnglishCatalogue();
/// The same of the language of code `code`; null for the program's Chinese.
const PatternCatalogue *PatternCatalogueOf(std::string_view code);

/// `text` in `language`. In Chinese the text itself. In English the
/// catalogue's translation of the whole text; else, where the text was made by
/// Format from a pattern of the catalogue, that pattern's translation with
/// each argument translated in turn; else the text itself.
std::string Translated(std::string_view text, Language language);

/// The same, looked up in `catalogue` (for the tests).
std::string Translated(std::string_view text, const PatternCatalogue &catalogue);

#endif

} // namespace qinghe::text
