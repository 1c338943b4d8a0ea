#pragma once
// The individual business income calculator: the whole income is taxable on
// the business schedule; tax and income after tax.

#include "panels/CalcPanel.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TFrmCompany : public CalcPanel
{
    Q_OBJECT

public:
    explicit TFrmCompany(QWidget *parent = nullptr);

public slots:
    void BtnCalcClick();
    void BtnResetClick();

private:
    void EditIncomeChange();
    void EditIncomeKeyDown();
    void FrameResize() override;

    QLineEdit *EditIncome;
    QLabel *TxtInfo; // the panel's only message label
    QPushButton *BtnCalc;
    QPushButton *BtnReset;
    QLabel *TxtTaxIncome;
    QLabel *TxtRate;
    QLabel *TxtDeduct;         // the quick deduction, as a bare whole number
    QLineEdit *EditTax;        // shows the tax; nothing reads it
    QLineEdit *EditRealIncome; // shows the income after tax; nothing reads it
};
