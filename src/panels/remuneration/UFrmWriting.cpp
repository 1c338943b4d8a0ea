#include "panels/remuneration/UFrmWriting.h"

#include "panels/remuneration/ExpenseDeduction.h"

TFrmWriting::TFrmWriting(QWidget *parent)
    : DeductedIncomePanel(parent, 1280, 744, qinghe::AuthorRemunerationRate, QStringLiteral("14%"),
                          UntaxedReport::Silent)
{
    setObjectName(QStringLiteral("FrmWriting"));
}
