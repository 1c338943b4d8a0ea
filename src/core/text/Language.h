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

enum class Language { Chinese, English };

/// The language of a locale's name as the environment gives it ("en_GB.UTF-8",
/// "zh_CN", "C"): English where its language is English, Chinese otherwise.
Language LanguageOfLocale(std::string_view locale);

/// The language of the messages by the environment, as Qt reads it on Unix:
/// the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty; then,
/// unless that is the C locale, the first entry of LANGUAGE. Takes the
/// variables' values (null when unset).
Language LanguageOfEnvironment(const char *lcAll, const char *lcMessages, const char *lang,
                               const char *language);
/// The same, read from this process's environment.
Language LanguageOfEnvironment();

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

/// `text` in `language`. In Chinese the text itself. In English the
/// catalogue's translation of the whole text; else, where the text was made by
/// Format from a pattern of the catalogue, that pattern's translation with
/// each argument translated in turn; else the text itself.
std::string Translated(std::string_view text, Language language);

/// The same, looked up in `catalogue` (for the tests).
std::string Translated(std::string_view text, const PatternCatalogue &catalogue);

#endif

} // namespace qinghe::text
