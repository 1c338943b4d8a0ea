#pragma once
// The tax year window's table: twelve months, each with the four amounts
// typed (wage, social insurance and housing fund, special additional
// deductions, other deductions) and the month's results, then the bonus's
// row and the totals.
// Every figure and message comes from the year's calculation in the core,
// run afresh after each change; the texts typed are kept as typed, a refused
// one marked red with its message.

#include "core/taxyear/TaxYear.h"
#include "core/taxyear/YearFile.h"

#include <QAbstractTableModel>
#include <QString>

#include <array>
#include <string>
#include <vector>

class TaxYearModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    /// The columns, in the order shown.
    enum Column {
        Wage,
        Insurance,
        Special,
        Other,
        Taxable,
        Rate,
        QuickDeduction,
        Withheld,
        AfterTax,
        Message,
        ColumnCount
    };
    static_assert(ColumnCount == qinghe::YearTableColumns, "the core's columns, in its order");
    static constexpr int InputColumns = qinghe::YearColumns;
    static constexpr int MonthRows = qinghe::YearMonths;
    static constexpr int BonusRow = qinghe::YearBonusRow;
    static constexpr int TotalsRow = qinghe::YearTotalsRow;

    explicit TaxYearModel(QObject *parent = nullptr);

    // The year's settings; each change computes the year again.
    void SetYear(int year, qinghe::ThresholdKind kind, bool firstJob, bool lowIncomeLastYear);
    /// From 2019: the residence, the choice of the tax-free allowances and a
    /// month's allowances as typed, taken in every month employed (kept in
    /// step as wages are typed).
    void SetAbroad(qinghe::Residence residence, bool taxFreeAllowances,
                   const qinghe::MonthAllowances &monthly);
    /// The bonus's amount as typed, the month it is paid in (1 to 12) and its treatment.
    void SetBonus(const QString &amount, int month, qinghe::BonusTreatment treatment);
    void SetDecimalSeparator(const QString &separator);
    /// The thousands separator an amount typed may carry.
    void SetGroupSeparator(const QString &separator);

    /// Writes `text` into each month from `firstMonth` to `lastMonth` (0-based)
    /// of input column `column`, and computes the year once.
    void Fill(int column, int firstMonth, int lastMonth, const QString &text);
    /// Writes a block of texts from a spreadsheet with its top left cell at
    /// (`month`, `column`); what falls outside the input cells is left out.
    /// Computes the year once. The number of cells written.
    int PasteBlock(int month, int column, const std::vector<std::vector<std::string>> &cells);
    /// Every input cell at once, as a file gives them (rows of months, four
    /// texts each; missing texts are empty).
    void SetInputs(const std::vector<std::vector<std::string>> &months);
    QString InputText(int month, int column) const;

    const qinghe::TaxYearInput &Input() const { return m_year.Input(); }
    const qinghe::TaxYearResult &Result() const { return m_year.Result(); }
    /// Whether the year has column `column` (the special and other deductions
    /// from 2019, and for a resident only).
    bool HasColumn(int column) const;

    /// The table as texts: the captions and every row (months, bonus, totals),
    /// the columns the year has.
    std::vector<std::vector<std::string>> TableTexts() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

signals:
    /// The year has been computed again.
    void Computed();

private:
    /// Tells the view that every figure may have changed.
    void Changed();
    /// Puts the month's allowances into the months employed, none into the others.
    void SpreadAllowances();
    /// The message for an input cell that was refused; empty otherwise.
    std::string CellMessage(int month, int column) const;
    std::string ShownText(int row, int column) const;

    qinghe::YearWithholding m_year;
    qinghe::MonthAllowances m_allowances;
};
