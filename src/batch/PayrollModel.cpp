#include "batch/PayrollModel.h"

#include "core/batch/CsvText.h"
#include "core/payroll/PayrollStream.h"
#include "widgets/ShownText.h"
#include "widgets/TextAndFont.h"

#include <algorithm>
#include <utility>

PayrollModel::PayrollModel(QObject *parent) : BatchModel(parent) { }

void PayrollModel::SetTable(qinghe::PayrollKind kind, int year)
{
    if (kind == m_settings.kind && year == m_settings.year)
        return;
    m_settings.kind = kind;
    m_settings.year = year;
    Changed();
}

void PayrollModel::SetInput(TextRows table)
{
    m_input = std::make_shared<const TextRows>(std::move(table));
    Changed();
}

void PayrollModel::LetGo()
{
    if (m_table.rows.Empty() && m_table.refusal.Empty())
        return;
    beginResetModel();
    m_table = Table();
    endResetModel();
}

void PayrollModel::Compute()
{
    // The rows as the command line's payroll writes them, through the same
    // functions of the core: the captions, each row, each employee's totals
    // and the table's.
    Table table;
    table.settings = m_settings;
    table.settings.decimalSeparator = DecimalSeparator();
    if (!m_input || m_input->Empty()) {
        Show([this, &table] { m_table = std::move(table); });
        return;
    }
    qinghe::CsvRow captions;
    m_input->Row(0, captions);
    qinghe::PayrollHeader header = qinghe::ReadPayrollHeader(table.settings, captions);
    if (!header.layout) {
        table.refusal = std::move(header.refusal);
        Show([this, &table] { m_table = std::move(table); });
        return;
    }
    table.layout = std::move(header.layout);
    table.rows.Append(qinghe::PayrollCaptions(*table.layout, captions, table.settings.kind));
    table.columns = table.rows.Cells(0);
    table.results = qinghe::PayrollResultCaptions(table.settings.kind).size();

    // What the passes hold, theirs alone: a job dropped lets it go.
    struct Work {
        Table table;
        std::shared_ptr<const TextRows> input;
        qinghe::PayrollRegister payroll;
        qinghe::CsvRow row;   // reused for every row read
        qinghe::CsvRow cells; // and written
        Work(Table t, std::shared_ptr<const TextRows> in)
            : table(std::move(t)), input(std::move(in)), payroll(table.settings, *table.layout)
        { }
    };
    const auto work = std::make_shared<Work>(std::move(table), m_input);
    const std::size_t rows = work->input->Rows() - 1; // after the header
    work->table.refused.reserve(rows + 1);
    // Every row planned (each employee's months), then every row calculated,
    // in the table's order.
    SlicedJob::Pass plan;
    plan.rows = rows;
    plan.step = [work](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to; ++k) {
            work->input->Row(k + 1, work->row);
            work->payroll.Plan(work->row);
        }
    };
    SlicedJob::Pass calculate;
    calculate.rows = rows;
    calculate.step = [work](std::size_t from, std::size_t to) {
        Table &t = work->table;
        for (std::size_t k = from; k < to; ++k) {
            work->input->Row(k + 1, work->row);
            const qinghe::PayrollRowResult result = work->payroll.Calculate(work->row);
            if (result.status == qinghe::PayrollRowResult::Status::SavedTotals)
                continue; // written again below
            qinghe::PayrollTableRow(*t.layout, work->row, result, work->cells);
            if (!result.message.Empty())
                t.messages.emplace_back(t.refused.size(), result.message);
            t.rows.Append(work->cells);
            t.columns = std::max(t.columns, work->cells.size());
            const bool refused = result.status == qinghe::PayrollRowResult::Status::Refused;
            t.refused.push_back(refused);
            t.refusedRows += refused ? 1 : 0;
        }
    };
    Run({std::move(plan), std::move(calculate)}, [this, work] {
        Table &t = work->table;
        const qinghe::PayrollLayout &layout = *t.layout;
        const qinghe::PayrollSettings &settings = t.settings;
        t.tableRows = t.refused.size();
        const std::vector<qinghe::PayrollEmployee> &employees = work->payroll.Employees();
        for (const qinghe::PayrollEmployee &employee : employees) {
            t.messages.emplace_back(t.refused.size(),
                                    qinghe::PayrollEmployeeTotalsMessage(employee.totals));
            t.rows.Append(qinghe::PayrollEmployeeTotalsRow(layout, settings.kind, employee,
                                                           settings.decimalSeparator));
            t.refused.push_back(false);
        }
        const qinghe::PayrollTotals &totals = work->payroll.Totals();
        t.messages.emplace_back(t.refused.size(),
                                qinghe::PayrollFileTotalsMessage(totals, employees.size()));
        t.rows.Append(qinghe::PayrollFileTotalsRow(layout, settings.kind, totals, employees.size(),
                                                   settings.decimalSeparator));
        t.refused.push_back(false);
        Show([this, &t] { m_table = std::move(t); });
    });
}

bool PayrollModel::IsTotalsRow(int row) const
{
    return row >= static_cast<int>(m_table.tableRows);
}

bool PayrollModel::IsTotalsCaption(int row, int column) const
{
    if (!IsTotalsRow(row) || !m_table.layout)
        return false;
    const bool tableTotals = row + 1 == rowCount();
    return (column == qinghe::PayrollWrittenColumn(*m_table.layout, qinghe::PayrollField::Month)
            || (tableTotals && column == 0))
            && CellText(row, column) == qinghe::PayrollTotalsCaption.Chinese();
}

std::optional<qinghe::text::Text> PayrollModel::Words(int row, int column) const
{
    if (m_table.rows.Empty() || row < 0 || row >= rowCount())
        return std::nullopt;
    if (static_cast<std::size_t>(column) + 1 == m_table.rows.Cells(0)) {
        const auto &messages = m_table.messages;
        const auto found = std::lower_bound(
                messages.begin(), messages.end(), static_cast<std::size_t>(row),
                [](const auto &message, std::size_t at) { return message.first < at; });
        if (found != messages.end() && found->first == static_cast<std::size_t>(row))
            return found->second;
        return qinghe::text::Text();
    }
    if (IsTotalsCaption(row, column))
        return qinghe::text::Text(qinghe::PayrollTotalsCaption);
    return std::nullopt;
}

int PayrollModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || m_table.rows.Empty())
        return 0;
    return static_cast<int>(m_table.rows.Rows()) - 1;
}

int PayrollModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_table.columns);
}

std::string_view PayrollModel::CellText(int row, int column) const
{
    return m_table.rows.Cell(static_cast<std::size_t>(row) + 1, static_cast<std::size_t>(column));
}

QVariant PayrollModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const int row = index.row();
    const int column = index.column();
    const bool totals = IsTotalsRow(row);
    // The results stand between the input's columns and the message.
    const std::size_t captions = m_table.rows.Cells(0);
    const bool message = static_cast<std::size_t>(column) + 1 == captions;
    CellLook look;
    // A refused row is red, with its message.
    look.red = m_table.refused[static_cast<std::size_t>(row)];
    look.right = !message && static_cast<std::size_t>(column) + 1 < captions
            && static_cast<std::size_t>(column) + 1 + m_table.results >= captions;
    look.bold = totals;
    // The program's words in the interface's language: the message and the
    // totals rows' caption; the table's own cells as they came.
    const std::optional<qinghe::text::Text> words = Words(row, column);
    return CellData(CellText(row, column), role, look, words ? &*words : nullptr);
}

QVariant PayrollModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Vertical)
        return IsTotalsRow(section) ? QVariant(Shown(qinghe::PayrollTotalsCaption))
                                    : QVariant(section + 1);
    if (m_table.rows.Empty() || section < 0
        || static_cast<std::size_t>(section) >= m_table.rows.Cells(0))
        return QString();
    const std::string_view caption = m_table.rows.Cell(0, static_cast<std::size_t>(section));
    const std::optional<qinghe::text::Source> own = OwnCaption(section, caption);
    return own ? Shown(*own) : PanelText(caption);
}

std::optional<qinghe::text::Source> PayrollModel::OwnCaption(int section,
                                                             std::string_view caption) const
{
    // The results and the message are the register's.
    const qinghe::PayrollKind kind = m_table.settings.kind;
    const std::size_t captions = m_table.rows.Cells(0);
    const auto at = static_cast<std::size_t>(section);
    if (at + 1 + m_table.results >= captions) {
        const std::size_t result = at + 1 + m_table.results - captions;
        const std::vector<qinghe::text::Source> &results = qinghe::PayrollResultCaptions(kind);
        return result < results.size() ? results[result] : qinghe::PayrollMessageCaption;
    }
    // An input column is when its caption is, whole, the one the register
    // writes for a field.
    const std::string trimmed = qinghe::TrimText(caption);
    for (std::size_t field = 0; field < qinghe::PayrollFieldCount; ++field) {
        const qinghe::text::Source words
                = qinghe::PayrollFieldCaption(kind, static_cast<qinghe::PayrollField>(field));
        if (!words.Chinese().empty() && trimmed == words.Chinese())
            return words;
    }
    return std::nullopt;
}

void PayrollModel::ForEachTableRow(const RowSink &take) const
{
    // As the command line writes it: the captions, the rows, the totals.
    qinghe::CsvRow cells;
    for (std::size_t k = 0; k < m_table.rows.Rows(); ++k) {
        m_table.rows.Row(k, cells);
        take(cells);
    }
}
