#include "panels/remuneration/UFrmChance.h"

TFrmChance::TFrmChance(QWidget *parent)
    : FlatRatePanel(parent, qinghe::IncomeKind::Chance, "FrmChance", 1280, 744)
{ }
