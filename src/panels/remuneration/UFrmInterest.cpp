#include "panels/remuneration/UFrmInterest.h"

TFrmInterest::TFrmInterest(QWidget *parent) : FlatRatePanel(parent, "FrmInterest", 642, 465) { }
