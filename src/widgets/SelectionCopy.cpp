#include "widgets/SelectionCopy.h"

#include "widgets/TextAndFont.h"

#include <QModelIndex>
#include <QVariant>

#include <algorithm>
#include <map>

QString ClipboardText(const std::vector<qinghe::CsvRow> &rows)
{
    return PanelText(qinghe::WriteCsv(rows, '\t', "\n"));
}

std::vector<qinghe::CsvRow> SelectedRows(const QModelIndexList &cells)
{
    if (cells.isEmpty())
        return {};
    std::map<int, std::map<int, std::string>> picked;
    int left = cells.constFirst().column();
    int right = left;
    for (const QModelIndex &cell : cells) {
        picked[cell.row()][cell.column()] = CoreText(cell.data(Qt::EditRole).toString());
        left = std::min(left, cell.column());
        right = std::max(right, cell.column());
    }
    std::vector<qinghe::CsvRow> rows;
    for (const auto &[row, columns] : picked) {
        qinghe::CsvRow cellsOfRow(static_cast<std::size_t>(right - left + 1));
        for (const auto &[column, text] : columns)
            cellsOfRow[static_cast<std::size_t>(column - left)] = text;
        rows.push_back(std::move(cellsOfRow));
    }
    return rows;
}
