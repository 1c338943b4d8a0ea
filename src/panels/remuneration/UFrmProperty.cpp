#include "panels/remuneration/UFrmProperty.h"

TFrmProperty::TFrmProperty(QWidget *parent) : FlatRatePanel(parent, "FrmProperty", 668, 536) { }
