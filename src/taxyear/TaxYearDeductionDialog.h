#pragma once
// The special-additional-deduction helper of the tax year window: the
// categories of the chosen year with their amounts, the person's choices, and
// each month's sum the core gives for them (SpecialDeductions.h), which the
// window writes into the monthly column (专项附加扣除) and, from 2022, the
// personal pension into the other deductions (其他扣除).

#include "core/taxyear/SpecialDeductions.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpinBox;

class TaxYearDeductionDialog : public QDialog
{
    Q_OBJECT

public:
    TaxYearDeductionDialog(int year, const QString &decimalSeparator, QWidget *parent = nullptr);

    /// The choices as the core reads them.
    qinghe::SpecialDeductionChoices Choices() const;
    /// The special additional deductions of `month` (1 to 12), as the cell takes it.
    QString SpecialText(int month) const;
    /// True when the personal pension is to be written into the other deductions.
    bool FillsOther() const;
    /// The monthly personal pension, as the cell takes it.
    QString OtherText() const;

private:
    /// A category's first and last month to claim it in.
    struct MonthRange {
        QComboBox *from = nullptr; ///< nullptr: the category is not offered
        QComboBox *to = nullptr;
        qinghe::ClaimMonths Months() const;
        void SetEnabled(bool enabled) const;
    };
    /// Adds to `row` the choices of the first and the last month, named
    /// "Cmb<name>From" and "Cmb<name>To", for screen readers by `caption`.
    MonthRange AddMonths(QHBoxLayout *row, const char *name, const QString &caption);
    /// The items of CmbElderly after 无.
    enum { ElderlyOnlyChild = 1, ElderlyShared = 2 };
    /// Shows the amount of the elderly support chosen, editable only for a share.
    void ElderlyChange();
    void ChoicesChange();
    QString Amount(double value) const;
    QString CentsText(qinghe::Cents value) const;
    /// The months' sums, as runs of months with one amount ("1—5月 每月 2000.00 元").
    QString MonthsText(const qinghe::SpecialDeductionYear &year) const;

    int m_year;
    std::string m_decimalSeparator;
    QSpinBox *SpinChildren;
    QComboBox *CmbChildShare;
    QSpinBox *SpinInfants = nullptr;
    QComboBox *CmbInfantShare = nullptr;
    QCheckBox *ChkDegree;
    QCheckBox *ChkCertificate;
    QComboBox *CmbCertificateMonth;
    QCheckBox *ChkLoan;
    QComboBox *CmbRent;
    QComboBox *CmbElderly;
    QDoubleSpinBox *SpinElderlyShare;
    double m_elderlyShare = 0; ///< the share last typed, kept while another choice is shown
    QCheckBox *ChkPension = nullptr;
    QDoubleSpinBox *SpinPension = nullptr;
    MonthRange MonthsChildren;
    MonthRange MonthsInfants;
    MonthRange MonthsDegree;
    MonthRange MonthsLoan;
    MonthRange MonthsRent;
    MonthRange MonthsElderly; ///< its last month is December, not to be chosen
    QLabel *TxtTotal;
    QLabel *TxtProblem;
    QPushButton *BtnFill;
    QPushButton *BtnCancel;
};
