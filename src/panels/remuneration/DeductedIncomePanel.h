#pragma once
// The calculator of one payment taxed at a flat rate after the expense
// deduction: author's remuneration, property lease and royalties. The three
// share their controls and steps; each names its rate, its size and whether it
// says so when a payment is too small to be taxed.

#include "panels/CalcPanel.h"

class QKeyEvent;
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
    /// How a payment of 800 or less shows: only its figures, or with a
    /// notice beside the income and the income selected for the next amount.
    enum class UntaxedReport { Silent, Notice };

    DeductedIncomePanel(QWidget *parent, int width, int height, double rate,
                        const QString &rateText, UntaxedReport untaxedReport);

private:
    void EditIncomeChange();
    void EditIncomeKeyDown(QKeyEvent *event);
    void FrameResize();
    void ClearResults();

    void resizeEvent(QResizeEvent *event) override;

    double m_rate;
    QString m_rateText; // shown as it is: "14%", "20%"
    UntaxedReport m_untaxedReport;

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
