#pragma once
// The language the interface shows, as the start chose it
// (shell/InterfaceLanguage.h): what a window asks when it lays itself out
// for the length of its language's words.

#include "core/text/Language.h"

#include <QString>

/// The language the interface shows: the program's own Chinese until one
/// is chosen.
const qinghe::text::LanguageEntry &ShownLanguage();

/// Its code, as the translators' files name it ("zh_CN", "en", "zh_TW").
QString InterfaceLanguageCode();

/// Records `language` as the one shown (called by UseInterfaceLanguage).
void SetShownLanguage(const qinghe::text::LanguageEntry &language);
