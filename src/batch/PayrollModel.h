#pragma once
// A payroll table (a register of wages, payments or bonuses under the law of
// a year; see core/payroll/Register.h) as a table for a view, row for row as
// qinghe-cli payroll writes it: the table's own columns, the results, the
// message, then each employee's totals row and the table's. The register's
// two passes (every row planned, then every row calculated) run in slices
// one after the other, the job's progress counting both.

#include "batch/BatchModel.h"
#include "batch/TextRows.h"
#include "core/payroll/Register.h"
#include "core/text/Text.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class PayrollModel : public BatchModel
{
    Q_OBJECT

public:
    explicit PayrollModel(QObject *parent = nullptr);

    /// A table of `kind` under the law of `year`; each change computes it
    /// afresh, the same kind and year change nothing.
    void SetTable(qinghe::PayrollKind kind, int year);
    /// The table read, its header first, every row as it came.
    void SetInput(TextRows table);

    /// Why the table shown could not be read (its header), or empty. Known
    /// as soon as the table is given, before its rows are computed.
    const qinghe::text::Text &Refusal() const { return m_table.refusal; }
    /// What the table shown was computed with, and its columns as read;
    /// none while nothing is shown.
    const qinghe::PayrollSettings &ShownSettings() const { return m_table.settings; }
    const std::optional<qinghe::PayrollLayout> &ShownLayout() const { return m_table.layout; }

    int BatchRows() const override { return static_cast<int>(m_table.tableRows); }
    int RefusedRows() const override { return static_cast<int>(m_table.refusedRows); }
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
    /// A table as written, or being written.
    struct Table {
        qinghe::PayrollSettings settings;
        std::optional<qinghe::PayrollLayout> layout;
        qinghe::text::Text refusal;
        TextRows rows; ///< the captions first, then the rows, then the totals
        /// The messages of the rows after the captions that have one, by row, in order.
        std::vector<std::pair<std::size_t, qinghe::text::Text>> messages;
        std::vector<bool> refused; ///< of each row after the captions
        std::size_t tableRows = 0; ///< rows before the totals
        std::size_t refusedRows = 0;
        std::size_t columns = 0;
        std::size_t results = 0; ///< the result columns, before the message
    };

    std::string_view CellText(int row, int column) const;
    /// The register's own words a column's caption is (a result, the
    /// message, a field's caption written whole); none for the table's own.
    std::optional<qinghe::text::Source> OwnCaption(int section, std::string_view caption) const;
    /// Where a totals row has the caption: under the month, and the table's
    /// in its first column.
    bool IsTotalsCaption(int row, int column) const;

    qinghe::PayrollSettings m_settings; // what the next computation uses
    std::shared_ptr<const TextRows> m_input;
    Table m_table; // shown
};
