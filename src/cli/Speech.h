#pragma once
// The language the command line speaks: chosen once, by --language or else
// by the environment, and every text a person reads rendered in it. What is
// written for programs (JSON, CSV) is the same in every language and never
// passes through here.

#include "core/text/Catalogue.h"
#include "core/text/Text.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace qinghe::cli {

/// Chooses the language: `given` is the value of --language, null when it
/// is not given (then the environment's LC_ALL, LC_MESSAGES, LANG and
/// LANGUAGE choose). Called once, before anything is said.
void ChooseLanguage(const std::string *given);

/// The code of the language chosen, as i18n/ names it ("en"); empty for the
/// program's own Chinese.
std::string_view LanguageCode();

/// The translations of the language chosen; null for Chinese.
const text::Catalogue *CliCatalogue();

/// `text` in the language chosen.
std::string Shown(const text::Text &text);

/// A text of the core still given as a finished Chinese string, in the
/// language chosen where its words can be found (until the core gives
/// texts as values; then Said takes those).
std::string ShownFinished(std::string_view finished);

/// What the core says, as a value or as a finished string, in the language chosen.
template <typename Said> std::string Say(const Said &said)
{
    if constexpr (std::is_same_v<Said, text::Text> || std::is_same_v<Said, text::Source>)
        return Shown(said);
    else
        return ShownFinished(said);
}

/// The same as a text: a value as it is, a finished string by its translation.
template <typename Said> text::Text AsText(const Said &said)
{
    if constexpr (std::is_same_v<Said, text::Text> || std::is_same_v<Said, text::Source>)
        return said;
    else
        return text::Text(ShownFinished(said));
}

/// What the core says in the program's own Chinese, for what is written for
/// programs (JSON): as a value or a finished string alike.
template <typename Said> std::string Chinese(const Said &said)
{
    if constexpr (std::is_same_v<Said, text::Text> || std::is_same_v<Said, text::Source>)
        return std::string(said.Chinese());
    else
        return std::string(said);
}

/// The same of a list of texts.
template <typename Said> std::vector<std::string> Chinese(const std::vector<Said> &said)
{
    std::vector<std::string> texts;
    texts.reserve(said.size());
    for (const Said &one : said)
        texts.push_back(Chinese(one));
    return texts;
}

/// "税前工资：" or "Wage: ": a caption and a text as a message joins them.
text::Text Labelled(const text::Text &caption, const text::Text &text);

/// The calculator panels' messages end by asking to type the amount again;
/// the command line says them without it.
std::string WithoutRetype(std::string message);

} // namespace qinghe::cli
