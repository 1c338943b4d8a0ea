#include "widgets/ShownLanguage.h"

namespace {

const qinghe::text::LanguageEntry *shown = nullptr;

} // namespace

const qinghe::text::LanguageEntry &ShownLanguage()
{
    return shown != nullptr ? *shown : qinghe::text::SourceLanguage();
}

QString InterfaceLanguageCode()
{
    const std::string_view code = ShownLanguage().code;
    return QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size()));
}

void SetShownLanguage(const qinghe::text::LanguageEntry &language)
{
    shown = &language;
}
