#pragma once
// Other income determined to be taxable, taxed at 20% of the whole amount.

#include "panels/remuneration/FlatRatePanel.h"

class TFrmOther : public FlatRatePanel
{
    Q_OBJECT

public:
    explicit TFrmOther(QWidget *parent = nullptr);
};
