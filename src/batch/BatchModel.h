#pragma once
// The batch as a table for a view: the amount columns as read, the type's
// result columns, the message column and, below the rows, the totals row.
// Computing runs in slices between window events, so a batch of a hundred
// thousand rows never freezes the window; meanwhile the table is empty, for
// the previous batch is let go first: only one batch is ever held. Long cells
// are shown shortened, whole in their tooltip, copies and files.

#include "batch/XlsxTable.h"
#include "core/batch/BatchRules.h"
#include "core/batch/CsvText.h"
#include "core/payroll/Register.h"

#include <QAbstractTableModel>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class BatchModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using InputRows = std::vector<qinghe::BatchInputRow>;

    explicit BatchModel(QObject *parent = nullptr);

    /// Each change starts computing the whole batch afresh; a computation
    /// still running is dropped.
    void SetInput(InputRows rows);
    void SetKind(qinghe::IncomeKind kind);
    void SetThreshold(double threshold);
    void SetMonths(int months);
    void SetDecimalSeparator(const QString &separator);

    /// A payroll table of `kind` under the law of `year` in place of the
    /// income type's amounts (see core/payroll/Register.h), or none: the type's.
    void SetPayroll(std::optional<qinghe::PayrollKind> kind, int year);
    /// The payroll table read, its header first, every row as it came.
    void SetPayrollInput(std::vector<qinghe::CsvRow> table);

    qinghe::IncomeKind Kind() const { return m_shown.settings.kind; }
    bool IsBusy() const { return m_job != nullptr; }
    /// True while a payroll table is shown, in place of the type's batch.
    bool IsPayroll() const { return m_payrollShown.has_value(); }
    /// Why the payroll table shown could not be read (its header), or empty.
    std::string PayrollRefusal() const;

    /// Rows of the batch shown, the totals row not counted; of a payroll
    /// table, its rows written back, the totals rows not counted.
    int BatchRows() const;
    int RefusedRows() const;

    /// The whole table as texts: the captions, every row, the totals row.
    std::vector<std::vector<std::string>> TableTexts() const;
    /// The table as the window shows it, for printing: its captions, the
    /// messages and the totals' captions in the interface's language.
    std::vector<std::vector<std::string>> ShownTableTexts() const;
    /// The same table as CSV text, written row by row.
    std::string TableCsv(char separator, std::string_view lineBreak) const;
    /// The same table for a workbook, with what each column holds: the
    /// amounts (a type's amounts and results, a payroll table's amount
    /// columns and results) as amounts, a payroll table's month as a count,
    /// the employee's keys, the messages and every other column as texts.
    XlsxTable TableForXlsx() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

signals:
    void Progress(int done, int total);
    /// A computation has ended and its batch is shown.
    void Computed();

private:
    struct Settings {
        qinghe::IncomeKind kind = qinghe::IncomeKind::Salary;
        qinghe::CalculationChoices rules;
    };
    struct Shown {
        Settings settings;
        std::vector<qinghe::BatchRow> rows;
        std::vector<std::string> totals;
        std::string totalsMessage;
        std::size_t refused = 0;
    };
    struct Job {
        Settings settings;
        std::shared_ptr<const InputRows> input;
        std::size_t next = 0;
        std::vector<qinghe::BatchRow> rows;
        qinghe::BatchTotals totals;
        Job(Settings s, std::shared_ptr<const InputRows> in);
    };

    /// A payroll table as written: its captions, rows and totals rows.
    struct PayrollShown {
        std::string refusal;
        std::vector<qinghe::CsvRow> rows; ///< the captions first, then the rows, then the totals
        std::vector<bool> refused;        ///< of each row after the captions
        std::size_t tableRows = 0;        ///< rows before the totals
        std::size_t refusedRows = 0;
        std::size_t columns = 0;
        std::size_t results = 0;       ///< the result columns, before the message
        std::vector<XlsxColumn> kinds; ///< what each column written holds
    };

    void Restart();
    void ComputePayroll();
    bool IsPayrollTotals(int row) const;
    QVariant PayrollData(int row, int column, int role) const;
    void ForEachTableRow(const std::function<void(const std::vector<std::string> &)> &take) const;
    void RunSlice();
    void Finish();
    std::string_view CellText(int row, int column) const;
    /// The rules' caption of a column of the type's batch, as files keep it.
    std::string_view TypeCaption(int section) const;
    /// True when a payroll table's column caption is the register's own
    /// text (a result, the message, a field's caption), not the table's.
    bool IsPayrollOwnCaption(int section, std::string_view caption) const;

    Settings m_settings; // what the next computation uses
    std::shared_ptr<const InputRows> m_input;
    std::unique_ptr<Job> m_job;
    Shown m_shown;
    QTimer m_slice;
    std::optional<qinghe::PayrollSettings> m_payroll; // what the next computation uses
    std::shared_ptr<const std::vector<qinghe::CsvRow>> m_payrollInput;
    std::optional<PayrollShown> m_payrollShown;
};
