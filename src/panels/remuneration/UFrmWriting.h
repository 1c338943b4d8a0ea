#pragma once
// The author's remuneration calculator: one payment, the expense deduction,
// then 14% of the rest. A payment of 800 or less shows no tax, silently.

#include "panels/remuneration/DeductedIncomePanel.h"

class TFrmWriting : public DeductedIncomePanel
{
    Q_OBJECT

public:
    explicit TFrmWriting(QWidget *parent = nullptr);
};
