#pragma once
// The language the command line speaks: chosen once, by --language or else
// by the environment, and every text a person reads rendered in it. What is
// written for programs (JSON, CSV) is the same in every language and never
// passes through here.

#include "core/text/Catalogue.h"
#include "core/text/Text.h"

#include <string>
#include <string_view>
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

/// What the core says in the program's own Chinese, for what is written for
/// programs (JSON).
std::string Chinese(const text::Text &said);

/// The same of a list of texts.
std::vector<std::string> Chinese(const std::vector<text::Text> &said);

/// "税前工资：" or "Wage: ": a caption and a text as a message joins them.
text::Text Labelled(const text::Text &caption, const text::Text &text);

/// A message in the language chosen, as a script is told it: the
/// calculator panels' refusals in it without their request to type the
/// amount again.
std::string Told(const text::Text &message);

} // namespace qinghe::cli
