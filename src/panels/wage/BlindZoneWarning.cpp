#include "panels/wage/BlindZoneWarning.h"

#include "config/Settings.h"
#include "panels/CalcPanel.h"
#include "panels/wage/BlindZone.h"
#include "widgets/ShownText.h"

#include <QLabel>
#include <QMessageBox>

void CheckBonusBlindZone(QLabel *info, const qinghe::Calculation &calc)
{
    if (!calc.blindZone)
        return;

    CalcPanel::SetText(info, Shown(calc.message));

    QMessageBox box(QMessageBox::Warning, Shown(qinghe::BlindZoneWarningCaption),
                    Shown(qinghe::BlindZoneWarning(qinghe::SupportContact)), QMessageBox::Ok,
                    info->window());
    box.setObjectName(QStringLiteral("BlindZoneWarning"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
