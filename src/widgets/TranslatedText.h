#pragma once
// The rules' texts (field names, messages, captions) in the interface's
// language. The rules write them in Chinese; the interface speaks English
// where the program's English translations are installed (at start, by
// shell/InterfaceLanguage.h), as the windows' own texts do.

#include "core/text/Language.h"

#include <QCoreApplication>
#include <QString>

#include <string_view>

#ifndef QINGHE_TEXT_STRICT
/// The language the interface speaks now.
inline qinghe::text::Language CurrentLanguage()
{
    // The name of the language, translated as every text is: "English" when
    // the English translations are in.
    static const char *const name = QT_TRANSLATE_NOOP("TranslatedText", "中文");
    return QCoreApplication::translate("TranslatedText", name) == QLatin1String("English")
            ? qinghe::text::Language::English
            : qinghe::text::Language::Chinese;
}

/// `text`, as the rules wrote it, in the interface's language.
inline QString TranslatedText(std::string_view text)
{
    return QString::fromStdString(qinghe::text::Translated(text, CurrentLanguage()));
}
#endif
