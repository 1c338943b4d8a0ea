#pragma once
// Cells of the batch table as a spreadsheet takes them from the clipboard:
// tab-separated lines. The whole table, or the cells selected in it.

#include "core/batch/CsvText.h"

#include <QModelIndexList>
#include <QString>

#include <vector>

/// `rows` as clipboard text: cells separated by tabs, each line ended by a
/// line feed, a cell quoted as CsvField quotes it.
QString ClipboardText(const std::vector<qinghe::CsvRow> &rows);

/// The rectangle of rows and columns around `cells`, top to bottom, with the
/// whole text of each cell (its edit role, which a shortened cell shows in full); a cell inside it that is not selected stays empty,
/// and a row with no cell selected is left out.
std::vector<qinghe::CsvRow> SelectedRows(const QModelIndexList &cells);
