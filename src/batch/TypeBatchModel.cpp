#include "batch/TypeBatchModel.h"

#include "widgets/ShownText.h"

#include <utility>

TypeBatchModel::TypeBatchModel(QObject *parent) : BatchModel(parent) { }

void TypeBatchModel::SetInput(InputRows rows)
{
    m_input = std::make_shared<const InputRows>(std::move(rows));
    Changed();
}

void TypeBatchModel::SetKind(qinghe::IncomeKind kind)
{
    if (kind == m_settings.kind)
        return;
    m_settings.kind = kind;
    Changed();
}

void TypeBatchModel::SetThreshold(double threshold)
{
    if (threshold == m_settings.rules.threshold)
        return;
    m_settings.rules.threshold = threshold;
    Changed();
}

void TypeBatchModel::SetMonths(int months)
{
    if (months == m_settings.rules.months)
        return;
    m_settings.rules.months = months;
    Changed();
}

void TypeBatchModel::LetGo()
{
    if (m_table.rows.empty())
        return;
    beginResetModel();
    m_table.rows = std::vector<qinghe::BatchRow>();
    m_table.totals.clear();
    m_table.totalsMessage = {};
    m_table.refused = 0;
    endResetModel();
}

void TypeBatchModel::Compute()
{
    // The rows and their totals as they are computed, kept by the job's
    // steps alone: a job dropped lets them go.
    struct Work {
        Table table;
        std::shared_ptr<const InputRows> input;
        qinghe::BatchTotals totals;
        Work(Settings settings, std::shared_ptr<const InputRows> in)
            : table{std::move(settings), {}, {}, {}, 0}, input(std::move(in)),
              totals(table.settings.kind, table.settings.rules.decimalSeparator)
        {
            table.rows.reserve(input->size());
        }
    };
    Settings settings = m_settings;
    settings.rules.decimalSeparator = DecimalSeparator();
    const auto work = std::make_shared<Work>(
            std::move(settings), m_input ? m_input : std::make_shared<const InputRows>());
    SlicedJob::Pass pass;
    pass.rows = work->input->size();
    pass.step = [work](std::size_t from, std::size_t to) {
        const Settings &s = work->table.settings;
        for (std::size_t k = from; k < to; ++k) {
            work->table.rows.push_back(
                    qinghe::CalculateBatchRow(s.kind, (*work->input)[k], s.rules));
            work->totals.Add(work->table.rows.back());
        }
    };
    // A small batch is done at once; a large one goes on between events.
    Run({std::move(pass)}, [this, work] {
        Show([this, &work] {
            work->table.totals = work->totals.Texts();
            work->table.refused = work->totals.RefusedRows();
            work->table.totalsMessage = work->totals.Message();
            m_table = std::move(work->table);
        });
    });
}

bool TypeBatchModel::IsTotalsRow(int row) const
{
    return row == static_cast<int>(m_table.rows.size());
}

std::optional<qinghe::text::Text> TypeBatchModel::Words(int row, int column) const
{
    if (row < 0 || row >= rowCount())
        return std::nullopt;
    const bool totals = IsTotalsRow(row);
    if (column == columnCount() - 1)
        return totals ? m_table.totalsMessage : m_table.rows[static_cast<std::size_t>(row)].message;
    if (totals && column == 0)
        return qinghe::text::Text(qinghe::BatchTotalsCaption);
    return std::nullopt;
}

int TypeBatchModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || m_table.rows.empty())
        return 0;
    return static_cast<int>(m_table.rows.size()) + 1; // and the totals
}

int TypeBatchModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    const qinghe::IncomeType &type = qinghe::IncomeTypeOf(m_table.settings.kind);
    return static_cast<int>(type.amounts.size() + type.results.size()) + 1;
}

std::string TypeBatchModel::CellText(int row, int column) const
{
    const qinghe::IncomeType &type = qinghe::IncomeTypeOf(m_table.settings.kind);
    const auto amounts = static_cast<int>(type.amounts.size());
    const auto results = static_cast<int>(type.results.size());
    if (IsTotalsRow(row)) {
        if (column == 0)
            return std::string(qinghe::BatchTotalsCaption.Chinese());
        if (column < amounts)
            return {};
        if (column < amounts + results)
            return m_table.totals[static_cast<std::size_t>(column - amounts)];
        return m_table.totalsMessage.Chinese();
    }
    const qinghe::BatchRow &r = m_table.rows[static_cast<std::size_t>(row)];
    if (column < amounts)
        return r.amounts[static_cast<std::size_t>(column)];
    if (column < amounts + results)
        return r.results[static_cast<std::size_t>(column - amounts)];
    return r.message.Chinese();
}

QVariant TypeBatchModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const int row = index.row();
    const int column = index.column();
    const bool totals = IsTotalsRow(row);
    const int messageColumn = columnCount() - 1;
    const auto amounts
            = static_cast<int>(qinghe::IncomeTypeOf(m_table.settings.kind).amounts.size());
    // The totals row's caption says it; copies and files keep it in its cell.
    if (role == Qt::DisplayRole && totals && column == 0)
        return QString();
    CellLook look;
    // Red as the panels' messages, and the amount they refused.
    look.red = column == messageColumn
            || (!totals && column < amounts
                && m_table.rows[static_cast<std::size_t>(row)].refusedColumn == column);
    look.right = !(column == messageColumn || (totals && column == 0));
    look.bold = totals;
    const std::optional<qinghe::text::Text> words = Words(row, column);
    return CellData(CellText(row, column), role, look, words ? &*words : nullptr);
}

QVariant TypeBatchModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Vertical) {
        if (IsTotalsRow(section))
            return Shown(qinghe::BatchTotalsCaption);
        return section + 1;
    }
    if (section < 0 || section >= columnCount())
        return {};
    return Shown(Caption(section));
}

qinghe::text::Text TypeBatchModel::Caption(int section) const
{
    const qinghe::IncomeType &type = qinghe::IncomeTypeOf(m_table.settings.kind);
    const auto amounts = static_cast<int>(type.amounts.size());
    const auto results = static_cast<int>(type.results.size());
    if (section < 0 || section > amounts + results)
        return {};
    if (section < amounts)
        return type.amounts[static_cast<std::size_t>(section)].caption;
    if (section < amounts + results)
        return type.results[static_cast<std::size_t>(section - amounts)].caption;
    return qinghe::BatchMessageCaption;
}

void TypeBatchModel::ForEachTableRow(const RowSink &take) const
{
    const int columns = columnCount();
    const int rows = rowCount();
    qinghe::CsvRow cells;
    cells.reserve(static_cast<std::size_t>(columns));
    for (int c = 0; c < columns; ++c)
        cells.push_back(Caption(c).Chinese()); // files keep the rules' captions
    take(cells);
    for (int r = 0; r < rows; ++r) {
        cells.clear();
        for (int c = 0; c < columns; ++c)
            cells.push_back(CellText(r, c));
        // A cell that was not read goes after the message, as the batch saves it.
        if (!IsTotalsRow(r)) {
            const std::string &unread = m_table.rows[static_cast<std::size_t>(r)].unread;
            if (!unread.empty())
                cells.push_back(unread);
        }
        take(cells);
    }
}
