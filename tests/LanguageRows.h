#pragma once
// The program's languages as the suites go through them, and a message as
// each of them says it. Every language of the list is a row of a suite's
// table, by its code, so a language added to the list is tested as the
// others are; what a window or the command line says in it is compared with
// the message's words as that language's catalogue has them, each text of
// the user's put in as it is: then nothing of the message is in another
// language, and the user's text is there whole and as often as the words
// put it in.

#include "core/text/Catalogue.h"
#include "core/text/Language.h"
#include "core/text/Text.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <string>
#include <utility>
#include <vector>

namespace languages {

using qinghe::text::Text;

inline QString CodeOf(const qinghe::text::LanguageEntry &language)
{
    return QString::fromUtf8(language.code.data(), static_cast<qsizetype>(language.code.size()));
}

/// The code of each language of the list, the program's own Chinese first.
inline QStringList Codes()
{
    QStringList codes;
    for (const qinghe::text::LanguageEntry &language : qinghe::text::Languages())
        codes << CodeOf(language);
    return codes;
}

/// A user's text in a message: shown as it is.
inline Text Users(const QString &text)
{
    return Text(text.toStdString());
}

/// The words `words` of `context` as the program writes them, %1 to %9
/// standing for `args`.
inline Text Words(const char *context, const char *words, std::vector<Text> args = {})
{
    return qinghe::text::Format(qinghe::text::Source{context, words}, std::move(args));
}

/// `text` in the language of `code`, as its catalogue has the words.
inline QString Said(const QString &code, const Text &text)
{
    return QString::fromStdString(
            qinghe::text::Rendered(text, qinghe::text::CatalogueOf(code.toStdString())));
}

/// A year file's line `line` refused by `words` of the year file's rules,
/// %1 in them standing for the user's `cell` in the language's quotation
/// marks: as the year window and the command line say it.
inline Text YearLineRefused(int line, const char *words, const QString &cell)
{
    return Words("YearFile", "第%1行%2",
                 {std::to_string(line),
                  Words("YearFile", words, {Words("YearFile", "“%1”", {Users(cell)})})});
}

} // namespace languages

// A message a table's row expects.
Q_DECLARE_METATYPE(qinghe::text::Text)
