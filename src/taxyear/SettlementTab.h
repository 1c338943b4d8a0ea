#pragma once
// The tax year window's second tab "年度汇算": the year's wages, deductions,
// bonus and withholding as the year table gives them, the labour, author's
// and royalty payments as a list, the settlement's own fields, and the
// settlement the core calculates from them: each step's figure, both bonus
// treatments, the balance with why no settlement may be needed, and the
// working in words. It computes nothing itself.

#include "core/taxyear/Settlement.h"

#include <QString>
#include <QWidget>

#include <string>
#include <vector>

class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QTableWidget;
class TaxYearModel;

class SettlementTab : public QWidget
{
    Q_OBJECT

public:
    /// The payments' columns, in the order shown.
    enum Column {
        Kind,
        Amount,
        Month,
        IncomeAmount,
        Rate,
        QuickDeduction,
        Tax,
        AfterTax,
        ColumnCount
    };

    explicit SettlementTab(TaxYearModel *model, QWidget *parent = nullptr);

    void SetDecimalSeparator(const QString &separator);

    /// What the settlement was last calculated from, and what it gave.
    const qinghe::SettlementInput &Input() const { return m_input; }
    const qinghe::SettlementResult &Result() const { return m_result; }

    /// Adds a payment row (as the add button does) and returns its index.
    int AddPayment(qinghe::PaymentKind kind = qinghe::PaymentKind::Labour,
                   const QString &amount = QString(), int month = 12);

    /// The tab's own inputs as rows of the year's file (from 2019): its
    /// fields as typed, then one row for each payment.
    std::vector<std::vector<std::string>> FileRows() const;
    /// True for a row that FileRows writes.
    static bool IsFileRow(const std::vector<std::string> &row);
    /// The fields and payments of a year's file replace those shown; a file
    /// without them leaves the fields empty and the list without payments.
    void TakeFileRows(const std::vector<std::vector<std::string>> &rows);

private:
    /// A payment row, not yet calculated.
    int InsertPaymentRow(qinghe::PaymentKind kind, const QString &amount, int month);
    void PastePayments();
    void Calculate();
    void Show();
    void BtnRemovePaymentClick();
    void BtnCopyWorkingClick();
    void BtnPrintClick();
    void BtnPdfClick();
    /// The settlement as rows of a table: captions and figures, the payments, the working.
    std::vector<std::vector<std::string>> PrintRows() const;
    bool Print(QPrinter *printer);
    void Inform(const QString &message);

    QLabel *TxtSettleInfo;
    QWidget *PaneSettle;
    QGroupBox *GroupSettleYear;
    QLabel *TxtSettleWage;
    QLabel *TxtSettleInsurance;
    QLabel *TxtSettleSpecial;
    QLabel *TxtSettleOther;
    QLabel *TxtSettleBonus;
    QLabel *TxtSettleWagesWithheld;
    QGroupBox *GroupPayments;
    QTableWidget *GridPayments;
    QPushButton *BtnAddPayment;
    QPushButton *BtnRemovePayment;
    QPushButton *BtnPastePayments;
    QGroupBox *GroupSettleFields;
    QLineEdit *EditIllness;
    QLineEdit *EditDonation;
    QLineEdit *EditPension;
    QComboBox *CmbSettleBonusMethod;
    QGroupBox *GroupSettleResult;
    QLabel *TxtSettleGross;
    QLabel *TxtSettleIncome;
    QLabel *TxtSettleDeductions;
    QLabel *TxtSettleTaxable;
    QLabel *TxtSettleRate;
    QLabel *TxtSettleQuickDeduction;
    QLabel *TxtSettleTax;
    QLabel *TxtSettleBonusTax;
    QLabel *TxtSettleTotalTax;
    QLabel *TxtSettleWithheld;
    QLabel *TxtSettleBalance;
    QLabel *TxtSettleVerdict;
    QLabel *TxtSettleSeparate;
    QLabel *TxtSettleCombined;
    QGroupBox *GroupSettleWorking;
    QPlainTextEdit *EditSettleWorking;
    QPushButton *BtnCopySettleWorking;
    QPushButton *BtnPrintSettle;
    QPushButton *BtnPdfSettle;

    QFormLayout *m_fieldsForm;
    QFormLayout *m_resultForm;
    TaxYearModel *m_model;
    QString m_decimalSeparator;
    QString m_lastFolder;
    QString m_notice;
    qinghe::SettlementInput m_input;
    qinghe::SettlementResult m_result;
    bool m_writing = false; // the payments' figures are being written: no change of the user's
};
