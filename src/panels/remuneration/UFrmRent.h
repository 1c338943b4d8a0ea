#pragma once
// The property lease calculator: one payment of lease income, the expense
// deduction, then 20% of the rest. A payment of 800 or less shows no tax,
// silently.

#include "panels/remuneration/DeductedIncomePanel.h"

class TFrmRent : public DeductedIncomePanel
{
    Q_OBJECT

public:
    explicit TFrmRent(QWidget *parent = nullptr);
};
