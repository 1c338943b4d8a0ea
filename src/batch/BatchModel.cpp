#include "batch/BatchModel.h"

#include "core/batch/CsvText.h"
#include "widgets/TextAndFont.h"

#include <QBrush>
#include <QFont>

namespace {

// The characters of a cell the table shows; longer texts end in "…".
constexpr std::size_t ShownCharacters = 200;
// The characters of a cell its tooltip shows.
constexpr std::size_t TooltipCharacters = 4000;

// How long one slice of computing may hold the window, in milliseconds.
constexpr qint64 SliceBudget = 20;
// Rows computed between two looks at the clock.
constexpr std::size_t RowsPerLook = 128;

} // namespace

BatchModel::Job::Job(Settings s, std::shared_ptr<const InputRows> in)
    : settings(std::move(s)), input(std::move(in)),
      totals(settings.kind, settings.rules.decimalSeparator)
{
    rows.reserve(input->size());
}

BatchModel::BatchModel(QObject *parent) : QAbstractTableModel(parent)
{
    m_slice.setSingleShot(true);
    m_slice.setInterval(0);
    connect(&m_slice, &QTimer::timeout, this, &BatchModel::RunSlice);
}

void BatchModel::SetInput(InputRows rows)
{
    m_input = std::make_shared<const InputRows>(std::move(rows));
    Restart();
}

void BatchModel::SetKind(qinghe::IncomeKind kind)
{
    m_settings.kind = kind;
    Restart();
}

void BatchModel::SetThreshold(double threshold)
{
    m_settings.rules.threshold = threshold;
    Restart();
}

void BatchModel::SetMonths(int months)
{
    m_settings.rules.months = months;
    Restart();
}

void BatchModel::SetDecimalSeparator(const QString &separator)
{
    m_settings.rules.decimalSeparator
            = separator.isEmpty() ? std::string(".") : CoreText(separator);
    Restart();
}

void BatchModel::Restart()
{
    m_slice.stop();
    m_job.reset();
    if (!m_shown.rows.empty()) {
        // The batch shown is let go before the new one is computed.
        beginResetModel();
        m_shown.rows = std::vector<qinghe::BatchRow>();
        m_shown.totals.clear();
        m_shown.totalsMessage.clear();
        m_shown.refused = 0;
        endResetModel();
    }
    m_job = std::make_unique<Job>(m_settings,
                                  m_input ? m_input : std::make_shared<const InputRows>());
    // A small batch is done at once; a large one goes on between events.
    RunSlice();
}

void BatchModel::RunSlice()
{
    if (!m_job)
        return;
    Job &job = *m_job;
    QElapsedTimer clock;
    clock.start();
    const std::size_t total = job.input->size();
    while (job.next < total) {
        const std::size_t end = std::min(total, job.next + RowsPerLook);
        for (; job.next < end; ++job.next) {
            job.rows.push_back(qinghe::CalculateBatchRow(job.settings.kind, (*job.input)[job.next],
                                                         job.settings.rules));
            job.totals.Add(job.rows.back());
        }
        if (clock.elapsed() >= SliceBudget)
            break;
    }
    emit Progress(static_cast<int>(job.next), static_cast<int>(total));
    if (job.next < total)
        m_slice.start();
    else
        Finish();
}

void BatchModel::Finish()
{
    std::unique_ptr<Job> job = std::move(m_job);
    beginResetModel();
    m_shown.settings = job->settings;
    m_shown.rows = std::move(job->rows);
    m_shown.totals = job->totals.Texts();
    m_shown.refused = job->totals.RefusedRows();
    m_shown.totalsMessage = job->totals.Message();
    endResetModel();
    emit Computed();
}

int BatchModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || m_shown.rows.empty())
        return 0;
    return static_cast<int>(m_shown.rows.size()) + 1; // and the totals
}

int BatchModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    const qinghe::IncomeType &type = qinghe::IncomeTypeOf(m_shown.settings.kind);
    return static_cast<int>(type.amounts.size() + type.results.size()) + 1;
}

std::string_view BatchModel::CellText(int row, int column) const
{
    const qinghe::IncomeType &type = qinghe::IncomeTypeOf(m_shown.settings.kind);
    const auto amounts = static_cast<int>(type.amounts.size());
    const auto results = static_cast<int>(type.results.size());
    const bool totals = row == static_cast<int>(m_shown.rows.size());
    if (totals) {
        if (column == 0)
            return qinghe::BatchTotalsCaption;
        if (column < amounts)
            return {};
        if (column < amounts + results)
            return m_shown.totals[static_cast<std::size_t>(column - amounts)];
        return m_shown.totalsMessage;
    }
    const qinghe::BatchRow &r = m_shown.rows[static_cast<std::size_t>(row)];
    if (column < amounts)
        return r.amounts[static_cast<std::size_t>(column)];
    if (column < amounts + results)
        return r.results[static_cast<std::size_t>(column - amounts)];
    return r.message;
}

QVariant BatchModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const int row = index.row();
    const int column = index.column();
    const bool totals = row == static_cast<int>(m_shown.rows.size());
    const int messageColumn = columnCount() - 1;
    const auto amounts
            = static_cast<int>(qinghe::IncomeTypeOf(m_shown.settings.kind).amounts.size());
    switch (role) {
    case Qt::DisplayRole: {
        if (totals && column == 0)
            return QString(); // the row's caption says it; copies and files keep it here
        return PanelText(qinghe::ShortenedText(CellText(row, column), ShownCharacters));
    }
    case Qt::ToolTipRole: {
        // The message, and any cell too long to be shown whole.
        const std::string_view text = CellText(row, column);
        const std::string shown = qinghe::ShortenedText(text, ShownCharacters);
        if (column != messageColumn && shown.size() == text.size())
            return {};
        return PanelText(qinghe::ShortenedText(text, TooltipCharacters));
    }
    case Qt::EditRole:
        // The whole text, for copying.
        return PanelText(CellText(row, column));
    case Qt::ForegroundRole:
        // Red as the panels' messages, and the amount they refused.
        if (column == messageColumn
            || (!totals && column < amounts
                && m_shown.rows[static_cast<std::size_t>(row)].refusedColumn == column))
            return QBrush(Qt::red);
        return {};
    case Qt::TextAlignmentRole:
        if (column == messageColumn || (totals && column == 0))
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole:
        if (totals) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    default:
        return {};
    }
}

QVariant BatchModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Vertical) {
        if (section == static_cast<int>(m_shown.rows.size()))
            return PanelText(qinghe::BatchTotalsCaption);
        return section + 1;
    }
    const qinghe::IncomeType &type = qinghe::IncomeTypeOf(m_shown.settings.kind);
    const auto amounts = static_cast<int>(type.amounts.size());
    const auto results = static_cast<int>(type.results.size());
    if (section < 0 || section > amounts + results)
        return {};
    if (section < amounts)
        return PanelText(type.amounts[static_cast<std::size_t>(section)].caption);
    if (section < amounts + results)
        return PanelText(type.results[static_cast<std::size_t>(section - amounts)].caption);
    return PanelText(qinghe::BatchMessageCaption);
}

void BatchModel::ForEachTableRow(
        const std::function<void(const std::vector<std::string> &)> &take) const
{
    const int columns = columnCount();
    const int rows = rowCount();
    std::vector<std::string> cells;
    cells.reserve(static_cast<std::size_t>(columns));
    for (int c = 0; c < columns; ++c)
        cells.push_back(CoreText(headerData(c, Qt::Horizontal).toString()));
    take(cells);
    for (int r = 0; r < rows; ++r) {
        cells.clear();
        for (int c = 0; c < columns; ++c)
            cells.emplace_back(CellText(r, c));
        // A cell that was not read goes after the message, as the batch saves it.
        if (r < static_cast<int>(m_shown.rows.size())) {
            const std::string &unread = m_shown.rows[static_cast<std::size_t>(r)].unread;
            if (!unread.empty())
                cells.push_back(unread);
        }
        take(cells);
    }
}

std::vector<std::vector<std::string>> BatchModel::TableTexts() const
{
    std::vector<std::vector<std::string>> table;
    table.reserve(static_cast<std::size_t>(rowCount()) + 1);
    ForEachTableRow([&table](const std::vector<std::string> &cells) { table.push_back(cells); });
    return table;
}

std::string BatchModel::TableCsv(char separator, std::string_view lineBreak) const
{
    std::string text;
    ForEachTableRow([&](const std::vector<std::string> &cells) {
        qinghe::AppendCsvRow(text, cells, separator, lineBreak);
    });
    return text;
}
