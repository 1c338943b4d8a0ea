#pragma once
// The panel of the four incomes taxed at a flat 20% of the whole amount: one
// income field; taxable income, rate, tax and after-tax income. The four
// panels differ only in class, name and size, so each is a thin class over
// this one.

#include "panels/CalcPanel.h"

class QLabel;
class QLineEdit;
class QPushButton;

class FlatRatePanel : public CalcPanel
{
    Q_OBJECT

public slots:
    void BtnCalcClick();
    void BtnResetClick();

protected:
    /// A calculator of `kind` (Property, Interest, Chance or Other); `name` is
    /// the panel's objectName, `width` × `height` its designed size.
    FlatRatePanel(QWidget *parent, qinghe::IncomeKind kind, const char *name, int width,
                  int height);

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
    QLineEdit *EditTax;        // shows the tax; nothing reads it
    QLineEdit *EditRealIncome; // shows the after-tax income; nothing reads it
};
