#pragma once
// The contracted and leased operation calculator: the income less 3500 yuan
// for each month of operation, taxed on the business schedule.

#include "panels/CalcPanel.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TFrmContract : public CalcPanel
{
    Q_OBJECT

public:
    explicit TFrmContract(QWidget *parent = nullptr);

public slots:
    void BtnCalcClick();
    void BtnResetClick();

private:
    void EditIncomeChange();
    void EditIncomeKeyDown();
    void FrameResize() override;
    void SelectAllYear();

    qinghe::CalculationChoices Choices() const override;

    QLineEdit *EditIncome;
    QLabel *TxtInfo;     // input errors, and the notice that no tax is due
    QComboBox *CmbMonth; // months of operation, 1 to 12; filled at first layout
    QPushButton *BtnCalc;
    QPushButton *BtnReset;
    QLabel *TxtTaxIncome;
    QLabel *TxtRate;
    QLabel *TxtDeduct;         // the quick deduction, as a bare whole number
    QLineEdit *EditTax;        // shows the tax; nothing reads it
    QLineEdit *EditRealIncome; // shows the income after tax; nothing reads it
};
