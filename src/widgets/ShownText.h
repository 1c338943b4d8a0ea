#pragma once
// The rules' texts in the interface's language: each text's words translated
// by the catalogues the application has installed (shell/InterfaceLanguage.h),
// as the windows' own texts are, its arguments put in as they are shown.

#include "core/text/Text.h"

#include <QString>

#include <string>

/// Translates words as QCoreApplication::translate does.
class InstalledTranslations final : public qinghe::text::Translator
{
public:
    std::string Translate(const qinghe::text::Source &words) const override;
};

/// `text` in the interface's language.
QString Shown(const qinghe::text::Text &text);
