#pragma once
// The labour remuneration calculator: one payment, the expense deduction and
// the three-row labour schedule; and back from the amount left after tax to
// the payment.

#include "panels/CalcPanel.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TFrmLabour : public CalcPanel
{
    Q_OBJECT

public:
    explicit TFrmLabour(QWidget *parent = nullptr);

public slots:
    void BtnCalcClick();
    void BtnRealIncomeClick();
    void BtnResetClick();

private:
    void EditIncomeChange();
    void EditRealIncomeChange();
    void EditIncomeKeyDown();
    void EditRealIncomeKeyDown();
    void FrameResize() override;

    QLineEdit *EditIncome;
    QLabel *TxtInfo; // reports on the income
    QPushButton *BtnCalc;
    QPushButton *BtnReset;
    QLabel *TxtDeduct;
    QLabel *TxtTaxIncome;
    QLabel *TxtRate;
    QLabel *TxtQuick;
    QLineEdit *EditTax;
    QLineEdit *EditRealIncome;
    QPushButton *BtnRealIncome;
    QLabel *TxtInfo_2; // reports on the after-tax amount
};
