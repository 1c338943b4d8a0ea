#include "panels/remuneration/UFrmOther.h"

TFrmOther::TFrmOther(QWidget *parent) : FlatRatePanel(parent, "FrmOther", 563, 543) { }
