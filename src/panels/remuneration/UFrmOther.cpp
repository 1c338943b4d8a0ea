#include "panels/remuneration/UFrmOther.h"

TFrmOther::TFrmOther(QWidget *parent)
    : FlatRatePanel(parent, qinghe::IncomeKind::Other, "FrmOther", 563, 543)
{ }
