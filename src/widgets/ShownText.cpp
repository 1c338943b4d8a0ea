#include "widgets/ShownText.h"

#include <QCoreApplication>

std::string InstalledTranslations::Translate(const qinghe::text::Source &words) const
{
    return QCoreApplication::translate(words.context, words.text).toStdString();
}

QString Shown(const qinghe::text::Text &text)
{
    static const InstalledTranslations translations;
    return QString::fromStdString(qinghe::text::Rendered(text, &translations));
}
