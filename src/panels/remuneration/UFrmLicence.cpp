#include "panels/remuneration/UFrmLicence.h"

#include "panels/remuneration/ExpenseDeduction.h"

TFrmLicence::TFrmLicence(QWidget *parent)
    : DeductedIncomePanel(parent, 1280, 744, qinghe::RoyaltyRate, QStringLiteral("20%"),
                          UntaxedReport::Notice)
{
    setObjectName(QStringLiteral("FrmLicence"));
}
