/*
 * Keeps one language code for the whole process and renders texts through the catalogue it
 * selects. Until ChooseLanguage runs the code is empty, which means Chinese and no catalogue.
 * Shown and Told follow the choice, while both Chinese overloads ignore it.
 */
#include "cli/Speech.h"

#include "core/rules/PanelMessages.h"
#include "core/text/Language.h"

namespace qinghe::cli {

namespace {

std::string &Chosen()
{
    // Built at the first call, so it is ready whenever it is asked for. LanguageCode gives a view
    // into this string, which another ChooseLanguage may leave dangling.
    static std::string code;
    return code;
}

// The code of the catalogue a language speaks by; empty for the program's own.
std::string CodeOf(const text::LanguageEntry &language)
{
    return language.IsSource() ? std::string() : std::string(language.code);
}

} // namespace

void ChooseLanguage(const std::string *given)
{
    Chosen() = CodeOf(given ? text::LanguageOfLocale(*given) : text::LanguageOfEnvironment());
}

std::string_view LanguageCode()
{
    return Chosen();
}

const text::Catalogue *CliCatalogue()
{
    return Chosen().empty() ? nullptr : text::CatalogueOf(Chosen());
}

std::string Shown(const text::Text &text)
{
    return text::Rendered(text, CliCatalogue());
}

std::string Chinese(const text::Text &said)
{
    return said.Chinese();
}

std::vector<std::string> Chinese(const std::vector<text::Text> &said)
{
    std::vector<std::string> texts;
    texts.reserve(said.size());
    for (const text::Text &one : said)
        texts.push_back(one.Chinese());
    return texts;
}

text::Text Labelled(const text::Text &caption, const text::Text &text)
{
    return text::Format(QH_TR("Cli", "%1：%2"), {caption, text});
}

std::string Told(const text::Text &message)
{
    return Shown(messages::Bare(message));
}

} // namespace qinghe::cli
