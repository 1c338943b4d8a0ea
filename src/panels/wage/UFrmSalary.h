#pragma once
// The monthly wages and salaries calculator: pre-tax wage, social insurance
// and housing fund, threshold; tax and take-home pay, and both worked back.

#include "panels/CalcPanel.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TFrmSalary : public CalcPanel
{
    Q_OBJECT

public:
    explicit TFrmSalary(QWidget *parent = nullptr);

public slots:
    void BtnCalcClick();
    void BtnTaxClick();
    void BtnRealIncomeClick();
    void BtnResetClick();

private:
    void EditSafeChange();
    void EditSafeKeyDown();
    void EditTaxKeyDown();
    void EditRealIncomeKeyDown();
    void FrameResize() override;

    QLineEdit *EditIncome;
    QLabel *TxtInfo_1;
    QLineEdit *EditSafe;
    QLabel *TxtInfo_2;
    QComboBox *CmbPoint;
    QPushButton *BtnCalc;
    QPushButton *BtnReset;
    QLabel *TxtTaxIncome;
    QLabel *TxtRate;
    QLabel *TxtQuick;
    QLineEdit *EditTax;
    QPushButton *BtnTax;
    QLabel *TxtInfo_3;
    QLineEdit *EditRealIncome;
    QPushButton *BtnRealIncome;
    QLabel *TxtInfo_4;
};
