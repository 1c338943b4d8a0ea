#pragma once
// The annual one-off bonus calculator: the bonus taxed once in the row of its
// monthly average, the blind-zone warning, and the bonus worked back from
// its after-tax amount.

#include "panels/CalcPanel.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TFrmYear : public CalcPanel
{
    Q_OBJECT

public:
    explicit TFrmYear(QWidget *parent = nullptr);

    /// The bonus in EditIncome when it reads as a valid one; the field and the
    /// messages are left as they are.
    std::optional<double> CurrentBonus() const;

public slots:
    void BtnCalcClick();
    void BtnRealIncomeClick();
    void BtnResetClick();

private:
    void EditIncomeChange();
    void EditTaxChange();
    void EditRealIncomeChange();
    void EditIncomeKeyDown();
    void EditRealIncomeKeyDown();
    void FrameResize() override;

    QLineEdit *EditIncome;
    QLabel *TxtInfo_1; // reports on EditIncome; shows the blind-zone text
    QPushButton *BtnCalc;
    QPushButton *BtnReset;
    QLabel *TxtAverage;
    QLabel *TxtRate;
    QLabel *TxtQuick;
    QLineEdit *EditTax; // output only: nothing reads it
    QLineEdit *EditRealIncome;
    QPushButton *BtnRealIncome;
    QLabel *TxtInfo_2; // reports on EditRealIncome
};
