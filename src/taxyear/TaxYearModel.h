#pragma once
// The tax year window's table: twelve months, each with the four amounts
// typed (wage, social insurance and housing fund, special additional
// deductions, other deductions) and the month's results, then the bonus's
// row and the totals: the year's document (YearDocument) as a table.
// Every figure and message comes from the year's calculation in the core,
// run afresh after each change; the texts typed are kept as typed, a refused
// one marked red with its message; a month inside the totals carried from
// before is shaded, and says why it shows no figures. What is typed, filled or pasted is an
// edit of the year's history (YearEdits).

#include "core/taxyear/TaxYear.h"
#include "core/taxyear/YearFile.h"
#include "taxyear/YearDocument.h"

#include <QAbstractTableModel>
#include <QString>

#include <array>
#include <string>
#include <vector>

class YearEdits;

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

    TaxYearModel(YearDocument *year, YearEdits *edits, QObject *parent = nullptr);

    /// Writes `text` into each month from `firstMonth` to `lastMonth` (0-based)
    /// of input column `column`: one edit, named `name` ("编辑" when empty).
    void Fill(int column, int firstMonth, int lastMonth, const QString &text,
              const QString &name = QString());
    /// Writes each of `cells` that is an input cell (`month` 0-based): one edit.
    void SetCells(const std::vector<YearDocument::CellText> &cells, const QString &name);
    QString InputText(int month, int column) const;
    /// True for a cell a text is typed into: a month's, in an input column.
    static bool IsInputCell(const QModelIndex &index);

    const qinghe::TaxYearInput &Input() const { return m_year->Input(); }
    const qinghe::TaxYearResult &Result() const { return m_year->Result(); }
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
    /// The message for an input cell that was refused; empty otherwise.
    qinghe::text::Text CellMessage(int month, int column) const;
    qinghe::text::Text ShownText(int row, int column) const;

    YearDocument *m_year;
    YearEdits *m_edits;
};
