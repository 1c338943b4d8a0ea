#pragma once
// What the batch window's two tables share: an income type's batch
// (TypeBatchModel) and a payroll table (PayrollModel). Each is computed in
// slices between window events (SlicedJob), so that a table of a million rows
// never freezes the window; meanwhile the table is empty, for the previous
// one is let go first: only one table is ever held. Only a change of what
// is computed (the rows, their kind, its choices) computes again; nothing
// the view does (scrolling, sizing, another language) does. A table the
// window does not show computes nothing and holds only its input. Long cells
// are shown shortened, whole in their tooltip, copies and files.

#include "batch/SlicedJob.h"
#include "core/batch/CsvText.h"
#include "core/text/Text.h"

#include <QAbstractTableModel>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class BatchModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using RowSink = std::function<void(const qinghe::CsvRow &)>;

    explicit BatchModel(QObject *parent = nullptr);

    /// The separator amounts are read and written with.
    void SetDecimalSeparator(const QString &separator);
    const std::string &DecimalSeparator() const { return m_decimalSeparator; }

    /// Shown (as made): computes the table from its input, and again at
    /// each change. Not shown: lets go of the table and computes nothing
    /// until shown again.
    void SetShown(bool shown);

    bool IsBusy() const { return m_job.IsRunning(); }
    /// The computation running: its passes and how far each has come.
    const SlicedJob &Job() const { return m_job; }
    /// See SlicedJob::SetSliceRows.
    void SetSliceRows(std::size_t rows) { m_job.SetSliceRows(rows); }

    /// The rows computed, the totals rows not counted, and of them the refused.
    virtual int BatchRows() const = 0;
    virtual int RefusedRows() const = 0;
    /// Each row of the whole table as files keep it: the captions, every
    /// row, the totals rows.
    virtual void ForEachTableRow(const RowSink &take) const = 0;

    /// The whole table as texts: the captions, every row, the totals rows.
    std::vector<qinghe::CsvRow> TableTexts() const;
    /// The table as the window shows it, for printing: its captions, the
    /// messages and the totals' captions in the interface's language.
    std::vector<qinghe::CsvRow> ShownTableTexts() const;

signals:
    /// A computation has begun (each change of what is computed starts one).
    void Started();
    void Progress(int done, int total);
    /// A computation has ended and its table is shown.
    void Computed();

protected:
    /// How a cell looks.
    struct CellLook {
        bool red = false;   ///< refused
        bool right = false; ///< a figure
        bool bold = false;  ///< a totals row
    };
    /// The cell holding `text` (as files keep it) for `role`: cut to what a
    /// cell shows, whole in its tooltip when cut or when it is the program's
    /// `words`, which it shows in the interface's language.
    static QVariant CellData(std::string_view text, int role, const CellLook &look,
                             const qinghe::text::Text *words = nullptr);

    /// True when row `row` of the view is a totals row.
    virtual bool IsTotalsRow(int row) const = 0;
    /// The program's words a cell holds (a message, a totals row's caption);
    /// none for a cell of figures or of the table's own texts.
    virtual std::optional<qinghe::text::Text> Words(int row, int column) const = 0;

    /// What is computed has changed: computes it again when shown.
    void Changed();
    /// Lets go of the table shown (within a reset of the model).
    virtual void LetGo() = 0;
    /// Starts computing the table from what is held, through Run(); the
    /// table was let go.
    virtual void Compute() = 0;
    /// Runs `passes` through the job; `done` shows what they computed.
    void Run(std::vector<SlicedJob::Pass> passes, std::function<void()> done);
    /// A computation has ended: its table is shown.
    void Show(const std::function<void()> &take);

private:
    std::string m_decimalSeparator = ".";
    bool m_shown = true;
    SlicedJob m_job;
};
