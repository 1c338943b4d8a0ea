#pragma once
// The languages the program speaks, one list. Every text a person reads is
// written in Chinese; a language is the translators' files in i18n/ of its
// code (qinghe_<area>_<code>.ts), which the windows load as Qt's catalogues
// and the command line reads as the catalogues of core/text/Catalogue.h.

#include "core/text/Text.h"

#include <string_view>

namespace qinghe::text {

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

} // namespace qinghe::text
