#pragma once
// An income type's batch as a table for a view: the amount columns as read,
// the type's result columns, the message column and, below the rows, the
// totals row; every row computed as the type's panel computes it.

#include "batch/BatchModel.h"
#include "core/batch/BatchRules.h"
#include "core/text/Text.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TypeBatchModel : public BatchModel
{
    Q_OBJECT

public:
    using InputRows = std::vector<qinghe::BatchInputRow>;

    explicit TypeBatchModel(QObject *parent = nullptr);

    /// Each change computes the whole batch afresh; a value as it was changes nothing.
    void SetInput(InputRows rows);
    void SetKind(qinghe::IncomeKind kind);
    void SetThreshold(double threshold);
    void SetMonths(int months);

    /// The type and the separator of the batch shown.
    qinghe::IncomeKind Kind() const { return m_table.settings.kind; }
    const std::string &ShownDecimalSeparator() const
    {
        return m_table.settings.rules.decimalSeparator;
    }

    int BatchRows() const override { return static_cast<int>(m_table.rows.size()); }
    int RefusedRows() const override { return static_cast<int>(m_table.refused); }
    void ForEachTableRow(const RowSink &take) const override;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

protected:
    bool IsTotalsRow(int row) const override;
    std::optional<qinghe::text::Text> Words(int row, int column) const override;
    void LetGo() override;
    void Compute() override;

private:
    struct Settings {
        qinghe::IncomeKind kind = qinghe::IncomeKind::Salary;
        qinghe::CalculationChoices rules;
    };
    /// A batch computed, or being computed.
    struct Table {
        Settings settings;
        std::vector<qinghe::BatchRow> rows;
        std::vector<std::string> totals;
        qinghe::text::Text totalsMessage;
        std::size_t refused = 0;
    };

    /// A cell as files keep it.
    std::string CellText(int row, int column) const;
    /// The rules' caption of a column.
    qinghe::text::Text Caption(int section) const;

    Settings m_settings; // what the next computation uses
    std::shared_ptr<const InputRows> m_input;
    Table m_table; // shown
};
