#include "panels/remuneration/UFrmWriting.h"

TFrmWriting::TFrmWriting(QWidget *parent)
    : DeductedIncomePanel(parent, qinghe::IncomeKind::Writing, 1280, 744)
{
    setObjectName(QStringLiteral("FrmWriting"));
}
