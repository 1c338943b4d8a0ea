#pragma once
// Interest, dividends and profit distributions, taxed at 20% of the whole amount.

#include "panels/remuneration/FlatRatePanel.h"

class TFrmInterest : public FlatRatePanel
{
    Q_OBJECT

public:
    explicit TFrmInterest(QWidget *parent = nullptr);
};
