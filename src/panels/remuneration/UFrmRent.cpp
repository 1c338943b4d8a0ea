#include "panels/remuneration/UFrmRent.h"

#include "panels/remuneration/ExpenseDeduction.h"

TFrmRent::TFrmRent(QWidget *parent)
    : DeductedIncomePanel(parent, 684, 511, qinghe::PropertyLeaseRate, QStringLiteral("20%"),
                          UntaxedReport::Silent)
{
    setObjectName(QStringLiteral("FrmRent"));
}
