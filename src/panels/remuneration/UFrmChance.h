#pragma once
// Incidental income such as prizes and lottery winnings, taxed at 20% of the whole amount.

#include "panels/remuneration/FlatRatePanel.h"

class TFrmChance : public FlatRatePanel
{
    Q_OBJECT

public:
    explicit TFrmChance(QWidget *parent = nullptr);
};
