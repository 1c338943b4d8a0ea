#include "panels/remuneration/UFrmProperty.h"

TFrmProperty::TFrmProperty(QWidget *parent)
    : FlatRatePanel(parent, qinghe::IncomeKind::Property, "FrmProperty", 668, 536)
{ }
