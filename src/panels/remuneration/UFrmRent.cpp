#include "panels/remuneration/UFrmRent.h"

TFrmRent::TFrmRent(QWidget *parent)
    : DeductedIncomePanel(parent, qinghe::IncomeKind::Rent, 684, 511)
{
    setObjectName(QStringLiteral("FrmRent"));
}
