#include "panels/remuneration/UFrmChance.h"

TFrmChance::TFrmChance(QWidget *parent) : FlatRatePanel(parent, "FrmChance", 1280, 744) { }
