#include "cli/Speech.h"

#include "core/text/Language.h"

namespace qinghe::cli {

namespace {

std::string &Chosen()
{
    static std::string code;
    return code;
}

// The code of the catalogue a language speaks by.
std::string CodeOf(text::Language language)
{
    return language == text::Language::English ? "en" : "";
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

std::string ShownFinished(std::string_view finished)
{
#ifdef QINGHE_TEXT_STRICT
    return std::string(finished);
#else
    // Transitional: the one place a finished text of the core is still
    // translated by its words.
    return text::Translated(finished,
                            Chosen() == "en" ? text::Language::English : text::Language::Chinese);
#endif
}

text::Text Labelled(const text::Text &caption, const text::Text &text)
{
    return text::Format(QH_TR("Cli", "%1：%2"), {caption, text});
}

std::string WithoutRetype(std::string message)
{
    // Until the core gives the messages' bare forms, the one place their
    // request to type again is taken off, in either language: at the end of
    // each message of several joined by "/".
    for (std::string_view retype :
         {std::string_view("，请重新输入"), std::string_view(", please re-enter")}) {
        for (std::size_t at = message.find(retype); at != std::string::npos;
             at = message.find(retype, at)) {
            const std::size_t end = at + retype.size();
            if (end == message.size() || message[end] == '/')
                message.erase(at, retype.size());
            else
                at = end;
        }
    }
    return message;
}

} // namespace qinghe::cli
