#pragma once
// The small pieces every window shares: the core's UTF-8 texts as Qt strings
// and back, fonts at a pixel size, and the system's decimal separator.

#include <QFont>
#include <QLocale>
#include <QString>

#include <string>
#include <string_view>

/// A text of the rules (UTF-8) as the widgets show it, as it is: a number, or
/// a text a person typed. (Translated: ShownText.h.)
inline QString PanelText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// A text the widgets show, as the rules read it (UTF-8). (A text of the
/// rules shown in the interface's language: ShownText.h.)
inline std::string CoreText(const QString &text)
{
    return text.toStdString();
}

/// `base` at a size in pixels, bold or not.
inline QFont PixelFont(const QFont &base, int pixels, bool bold = false)
{
    QFont font = base;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

/// The application's font at a size in pixels, bold or not.
inline QFont PixelFont(int pixels, bool bold = false)
{
    return PixelFont(QFont(), pixels, bold);
}

/// The separator the system's regional settings write amounts with.
inline QString SystemDecimalSeparator()
{
    return QLocale::system().decimalPoint();
}

/// The thousands separator of the system's regional settings ("," in "20,000").
inline QString SystemGroupSeparator()
{
    return QLocale::system().groupSeparator();
}
