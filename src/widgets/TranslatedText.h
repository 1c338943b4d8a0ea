#pragma once
// The rules' texts (field names, messages, captions) in the interface's
// language. The rules write them in Chinese; the interface speaks English
// where English was chosen at start (shell/InterfaceLanguage.h), as the
// windows' own texts do.

#include "core/text/Language.h"
#include "widgets/ShownLanguage.h"

#include <QString>

#include <string_view>

#ifndef QINGHE_TEXT_STRICT
/// The language the interface speaks now.
inline qinghe::text::Language CurrentLanguage()
{
    return ShownLanguage();
}

/// `text`, as the rules wrote it, in the interface's language.
inline QString TranslatedText(std::string_view text)
{
    return QString::fromStdString(qinghe::text::Translated(text, CurrentLanguage()));
}
#endif
