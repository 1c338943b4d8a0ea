#pragma once
// The month's wage paid together with an annual one-off bonus: the wage taxed
// as a monthly wage, the bonus by the one-off rule after the wage's shortfall
// below the threshold is taken from it, and the totals of both.

#include "panels/CalcPanel.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TFrmAward : public CalcPanel
{
    Q_OBJECT

public:
    explicit TFrmAward(QWidget *parent = nullptr);

    /// The bonus in EditYear when it reads as a valid one; the field and the
    /// messages are left as they are.
    std::optional<double> CurrentBonus() const;

public slots:
    void BtnCalcClick();
    void BtnResetClick();

private:
    void EditSafeChange();
    void EditSafeKeyDown();
    void FrameResize() override;

    QLabel *AddGroupLabel(QGroupBox *group, const char *name, QRect place, const QString &text);

    QLineEdit *EditYear;
    QLabel *TxtInfo_1; // reports on EditYear; shows the blind-zone text
    QLineEdit *EditSalary;
    QLabel *TxtInfo_2;
    QLineEdit *EditSafe;
    QLabel *TxtInfo_3;
    QComboBox *CmbPoint;
    QPushButton *BtnCalc;
    QPushButton *BtnReset;
    QGroupBox *GroupBox1; // the wage
    QLabel *TxtTax1;
    QLabel *TxtRealIncome1;
    QGroupBox *GroupBox2; // the bonus
    QLabel *TxtTax2;
    QLabel *TxtRealIncome2;
    QLabel *TxtTaxTotal;
    QLabel *TxtRealIncomeAll;
};
