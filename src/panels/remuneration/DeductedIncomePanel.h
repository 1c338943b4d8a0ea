#pragma once
// The calculator of one payment taxed at a flat rate after the expense
// deduction: author's remuneration, property lease and royalties. The three
// share their controls and steps; each names its income type and its size.

#include "panels/CalcPanel.h"

class QLabel;
class QLineEdit;
class QPushButton;

class DeductedIncomePanel : public CalcPanel
{
    Q_OBJECT

public slots:
    void BtnCalcClick();
    void BtnResetClick();

protected:
    /// A calculator of `kind` (Writing, Rent or Licence), `width` × `height` as designed.
    DeductedIncomePanel(QWidget *parent, qinghe::IncomeKind kind, int width, int height);

private:
    void EditIncomeChange();
    void EditIncomeKeyDown();
    void FrameResize() override;

    QLineEdit *EditIncome;
    QLabel *TxtInfo;
    QPushButton *BtnCalc;
    QPushButton *BtnReset;
    QLabel *TxtDeduct;
    QLabel *TxtTaxIncome;
    QLabel *TxtRate;
    QLineEdit *EditTax;
    QLineEdit *EditRealIncome;
};
