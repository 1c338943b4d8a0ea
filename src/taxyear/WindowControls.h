#pragma once
// What the tax year window's parts show alike: the bonus treatments and
// which is better, a figure named for screen readers, a field shown and a
// field refused.

#include "core/law/TaxLaw.h"
#include "widgets/Controls.h"
#include "widgets/ShownText.h"
#include "widgets/TextAndFont.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

/// The bonus treatments' captions, in the order of BonusTreatment, as the choices list them.
inline QStringList TreatmentCaptions()
{
    return {Shown(qinghe::text::Text(
                    qinghe::BonusTreatmentCaption(qinghe::BonusTreatment::Separate))),
            Shown(qinghe::text::Text(
                    qinghe::BonusTreatmentCaption(qinghe::BonusTreatment::Combined)))};
}

/// The year's whole tax by each bonus treatment, in the order of BonusTreatment.
inline QStringList YearTaxCaptions()
{
    return {QCoreApplication::translate("TaxYearWindow", "单独计税时全年应纳税额"),
            QCoreApplication::translate("TaxYearWindow", "并入综合所得时全年应纳税额")};
}

/// What follows a bonus treatment's figure: "（较优）" on the cheaper one, or,
/// when both cost the same, a note that they do after the second one.
inline QString ComparisonMark(const std::optional<qinghe::BonusComparison> &better,
                              qinghe::BonusComparison treatment)
{
    if (better == treatment)
        return QCoreApplication::translate("TaxYearWindow", "（较优）");
    if (better == qinghe::BonusComparison::Equal && treatment == qinghe::BonusComparison::Combined)
        return QCoreApplication::translate("TaxYearWindow", "（两种方式税额相同）");
    return {};
}

/// What a paste without an amount in the clipboard says.
inline QString NothingToPaste()
{
    return QCoreApplication::translate("TaxYearWindow", "剪贴板中没有可粘贴的金额。");
}

/// A figure's text, and its name for screen readers: the caption with the figure.
inline void ShowFigure(QLabel *figure, const QString &caption, const QString &text)
{
    figure->setText(text);
    figure->setAccessibleName(text.isEmpty() ? caption : caption + QLatin1Char(' ') + text);
}

/// A field's text red with `message` as its tooltip, or as usual.
inline void MarkRefused(QLineEdit *edit, const QString &message)
{
    QPalette colours = edit->palette();
    colours.setColor(QPalette::Text,
                     message.isEmpty() ? QApplication::palette().color(QPalette::Text)
                                       : QColor(Qt::red));
    edit->setPalette(colours);
    edit->setToolTip(message);
}

/// A text into a field that does not show it already, where it is typed kept.
inline void ShowText(QLineEdit *edit, const std::string &text)
{
    if (CoreText(edit->text()) != text)
        edit->setText(PanelText(text));
}
