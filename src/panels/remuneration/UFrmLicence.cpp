#include "panels/remuneration/UFrmLicence.h"

TFrmLicence::TFrmLicence(QWidget *parent)
    : DeductedIncomePanel(parent, qinghe::IncomeKind::Licence, 1280, 744)
{
    setObjectName(QStringLiteral("FrmLicence"));
}
