#pragma once
// What the tax year window and its settlement tab show alike: the bonus
// treatments and which is better; and how both read their rows of the
// year's file.

#include "core/law/TaxLaw.h"
#include "widgets/Controls.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

/// The bonus treatments' captions, in the order of BonusTreatment, as the choices list them.
inline QStringList TreatmentCaptions()
{
    return {PanelText(qinghe::BonusTreatmentCaption(qinghe::BonusTreatment::Separate)),
            PanelText(qinghe::BonusTreatmentCaption(qinghe::BonusTreatment::Combined))};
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
    return QStringLiteral("剪贴板中没有可粘贴的金额。");
}

/// The value after `key` in a row of the year's file written as key, value,
/// key, value…; empty when the row has no such key.
inline QString FileValue(const std::vector<std::string> &row, const QString &key)
{
    for (std::size_t i = 0; i + 1 < row.size(); i += 2) {
        if (PanelText(row[i]).trimmed() == key)
            return PanelText(row[i + 1]).trimmed();
    }
    return QString();
}

/// The month of a text such as "3月" or "3"; 0 when it is none.
inline int MonthOf(const std::string &text)
{
    const QString month = PanelText(text).trimmed();
    bool ok = false;
    const int number = (month.endsWith(QStringLiteral("月")) ? month.chopped(1) : month).toInt(&ok);
    return ok && number >= 1 && number <= 12 ? number : 0;
}
