#pragma once
// Income from the transfer of property, taxed at 20% of the whole amount.

#include "panels/remuneration/FlatRatePanel.h"

class TFrmProperty : public FlatRatePanel
{
    Q_OBJECT

public:
    explicit TFrmProperty(QWidget *parent = nullptr);
};
