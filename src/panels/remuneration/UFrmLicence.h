#pragma once
// The royalty calculator: one payment for the use of concession rights, the
// expense deduction, then 20% of the rest. A payment of 800 or less shows no
// tax with a notice, and every calculation ends in the income field.

#include "panels/remuneration/DeductedIncomePanel.h"

class TFrmLicence : public DeductedIncomePanel
{
    Q_OBJECT

public:
    explicit TFrmLicence(QWidget *parent = nullptr);
};
