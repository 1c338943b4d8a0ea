#include "panels/remuneration/UFrmInterest.h"

TFrmInterest::TFrmInterest(QWidget *parent)
    : FlatRatePanel(parent, qinghe::IncomeKind::Interest, "FrmInterest", 642, 465)
{ }
