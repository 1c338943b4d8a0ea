#include "panels/wage/BlindZoneWarning.h"

#include "config/Settings.h"
#include "panels/CalcPanel.h"
#include "panels/wage/BlindZone.h"
#include "widgets/CoreText.h"

#include <QLabel>
#include <QMessageBox>

void CheckBonusBlindZone(QLabel *info, const qinghe::Calculation &calc)
{
    if (!calc.blindZone)
        return;

    CalcPanel::SetText(info, CoreText(calc.message));

    QMessageBox box(
            QMessageBox::Warning, CoreText(qinghe::BlindZoneWarningCaption),
            PanelText(qinghe::BlindZoneWarning(qinghe::SupportContact, "\n", CurrentLanguage())),
            QMessageBox::Ok, info->window());
    box.setObjectName(QStringLiteral("BlindZoneWarning"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
