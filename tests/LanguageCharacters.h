#pragma once
// Whether a text a person reads holds another language's words, by the
// characters each language writes its words in: those of its translations
// in the translators' files of i18n/ (the folder comes from the build as
// QINGHE_I18N), or, for the program's own Chinese, of the texts' Chinese. A
// character of another language's words that none of this language's words
// has is another language's: a Chinese character in English, a simplified
// one (资) in Traditional Chinese, a traditional one (資) in the program's
// Chinese. ASCII, which every language writes (digits, signs, the Latin
// letters of names, options and the command line's words), and characters of
// no language's words are not.

#include "LanguageRows.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QString>
#include <QXmlStreamReader>

#include <map>
#include <utility>

namespace languages {

/// The characters of the words of the language of `code`.
inline const QSet<QChar> &CharactersOf(const QString &code)
{
    static std::map<QString, QSet<QChar>> known; // whose values stay where they are
    if (const auto found = known.find(code); found != known.end())
        return found->second;
    const bool source = code == CodeOf(qinghe::text::SourceLanguage());
    QSet<QChar> characters;
    const QDir folder(QStringLiteral(QINGHE_I18N));
    for (const QString &name : folder.entryList({QStringLiteral("qinghe_*.ts")}, QDir::Files)) {
        if (!source && !name.endsWith(u'_' + code + QStringLiteral(".ts")))
            continue;
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(file.fileName()));
        QXmlStreamReader xml(&file);
        const QString element = source ? QStringLiteral("source") : QStringLiteral("translation");
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == element) {
                for (const QChar c : xml.readElementText())
                    characters.insert(c);
            }
        }
        if (xml.hasError())
            qFatal("%s: %s", qPrintable(file.fileName()), qPrintable(xml.errorString()));
    }
    if (characters.isEmpty())
        qFatal("no words of %s in %s", qPrintable(code), QINGHE_I18N);
    return known.emplace(code, std::move(characters)).first->second;
}

/// The characters of `text` that are another language's than that of
/// `code`, each once, in the order they come; empty when none is.
inline QString ForeignCharacters(const QString &code, const QString &text)
{
    const QSet<QChar> &own = CharactersOf(code);
    QString foreign;
    for (const QChar c : text) {
        if (c.unicode() < 0x80 || own.contains(c) || foreign.contains(c))
            continue;
        for (const QString &other : Codes()) {
            if (other != code && CharactersOf(other).contains(c)) {
                foreign += c;
                break;
            }
        }
    }
    return foreign;
}

} // namespace languages
