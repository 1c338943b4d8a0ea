#include "taxyear/TaxYearModel.h"

#include "taxyear/YearEdits.h"
#include "widgets/ShownText.h"
#include "widgets/TextAndFont.h"

#include <QApplication>
#include <QBrush>
#include <QPalette>

#include <algorithm>

namespace {

bool IsInput(int column)
{
    return column >= 0 && column < TaxYearModel::InputColumns;
}

} // namespace

TaxYearModel::TaxYearModel(YearDocument *year, YearEdits *edits, QObject *parent)
    : QAbstractTableModel(parent), m_year(year), m_edits(edits)
{
    connect(m_year, &YearDocument::Computed, this, &TaxYearModel::Changed);
}

void TaxYearModel::Changed()
{
    emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    emit Computed();
}

bool TaxYearModel::IsInputCell(const QModelIndex &index)
{
    return index.isValid() && index.row() < MonthRows && IsInput(index.column());
}

void TaxYearModel::SetCells(const std::vector<YearDocument::CellText> &cells, const QString &name)
{
    std::vector<YearDocument::CellText> inputs;
    for (const YearDocument::CellText &cell : cells) {
        if (cell.month >= 0 && cell.month < MonthRows && IsInput(cell.column))
            inputs.push_back(cell);
    }
    m_edits->EditCells(inputs, name.isEmpty() ? tr("编辑") : name);
}

void TaxYearModel::Fill(int column, int firstMonth, int lastMonth, const QString &text,
                        const QString &name)
{
    const std::string typed = CoreText(text);
    std::vector<YearDocument::CellText> cells;
    for (int month = std::max(firstMonth, 0); month <= std::min(lastMonth, MonthRows - 1); ++month)
        cells.push_back({month, column, typed});
    SetCells(cells, name);
}

QString TaxYearModel::InputText(int month, int column) const
{
    if (month < 0 || month >= MonthRows || !IsInput(column))
        return QString();
    return PanelText(
            Input().cells[static_cast<std::size_t>(month)][static_cast<std::size_t>(column)]);
}

bool TaxYearModel::HasColumn(int column) const
{
    return qinghe::YearColumnShown(Input().year, qinghe::YearColumn(column))
            && (column >= InputColumns
                || qinghe::YearFieldUsed(Input().year, Input().residence,
                                         static_cast<qinghe::YearField>(column)));
}

qinghe::text::Text TaxYearModel::CellMessage(int month, int column) const
{
    return qinghe::YearCellMessage(Result(), month + 1, qinghe::YearColumn(column));
}

qinghe::text::Text TaxYearModel::ShownText(int row, int column) const
{
    return qinghe::YearCellText(Input(), Result(), row, qinghe::YearColumn(column));
}

std::vector<std::vector<std::string>> TaxYearModel::TableTexts() const
{
    // As the window shows it: a typed cell as typed, the rest in the
    // interface's language.
    std::vector<std::vector<std::string>> table;
    for (const qinghe::TextRow &texts : qinghe::YearTableTexts(Input(), Result())) {
        std::vector<std::string> &row = table.emplace_back();
        for (const qinghe::text::Text &cell : texts)
            row.push_back(CoreText(Shown(cell)));
    }
    return table;
}

int TaxYearModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : TotalsRow + 1;
}

int TaxYearModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TaxYearModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row();
    const int column = index.column();
    const bool refused = row < MonthRows && IsInput(column) && !CellMessage(row, column).Empty();
    // A month inside the totals carried from before: no figures, and why.
    const bool carried = row < MonthRows && Result().months[static_cast<std::size_t>(row)].carried;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // The figures, and the rules' messages in the interface's language.
        return Shown(ShownText(row, column));
    case Qt::ForegroundRole:
        if (refused || (column == Message && row < MonthRows))
            return QBrush(Qt::red);
        if (row == BonusRow && column == Message
            && (Result().bonus.blindZone || (!Input().bonus.empty() && !Result().bonus.present)))
            return QBrush(Qt::red);
        return {};
    case Qt::ToolTipRole:
        if (refused)
            return Shown(CellMessage(row, column));
        if (column == Message && !ShownText(row, column).Empty())
            return Shown(ShownText(row, column));
        if (carried)
            return Shown(Result().months[static_cast<std::size_t>(row)].working);
        return {};
    case Qt::BackgroundRole:
        if (carried)
            return QApplication::palette().brush(QPalette::Window);
        return {};
    case Qt::TextAlignmentRole:
        if (column == Message)
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole:
        if (row == TotalsRow) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    default:
        return {};
    }
}

bool TaxYearModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= MonthRows
        || !IsInput(index.column()))
        return false;
    SetCells({{index.row(), index.column(), CoreText(value.toString())}}, QString());
    return true;
}

Qt::ItemFlags TaxYearModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.row() < MonthRows && IsInput(index.column())
        && HasColumn(index.column()))
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant TaxYearModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Vertical)
        return Shown(qinghe::YearRowCaption(section));
    if (section < 0 || section >= ColumnCount)
        return {};
    return Shown(qinghe::YearColumnCaption(Input().year, qinghe::YearColumn(section),
                                           Input().residence));
}
