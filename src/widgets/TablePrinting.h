#pragma once
// A table on paper or in a PDF (the batch window's, the tax year's): a title line, the column captions and
// a row-number column on every page, the totals row in bold, messages in red,
// and the page number at the foot; the table scaled down to the page's width
// when it is wider.

#include "core/batch/CsvText.h"

#include <QPageLayout>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QPrinter;
class QWidget;

/// Prints `table` (the captions, every row, the totals row) on `printer`
/// under `title`. `pageDone` hears how many pages there are before the first
/// (as page 0) and after each page made (its number from 1). False when the printer could not begin or go on to a
/// new page.
bool PrintTable(QPrinter *printer, const QString &title, const std::vector<qinghe::CsvRow> &table,
                const std::function<void(int page, int pages)> &pageDone);

/// Prints with `print` on `printer` as the print dialog left it, and gives
/// the window's message (empty when printed). When the dialog chose to print
/// to a file (an output file name), the file is made aside, checked whole and
/// saved whole by SaveFileWhole, as PdfThroughDialog saves it; otherwise
/// "无法打印。" when `print` failed.
QString PrintOn(QPrinter *printer, const std::function<bool(QPrinter *)> &print);

/// Asks for a printer in the print dialog and prints on it with `print`
/// through PrintOn: nothing when the dialog was cancelled, else PrintOn's
/// message.
std::optional<QString> PrintThroughDialog(QWidget *parent, QPageLayout::Orientation orientation,
                                          const std::function<bool(QPrinter *)> &print);

/// Asks for a PDF file (suggesting `suggestedName` in `lastFolder`) and makes
/// it with `print`, aside first, checked whole and saved whole by
/// SaveFileWhole, so a failure keeps the old file: nothing when no file was
/// chosen, else the window's message (empty when written).
std::optional<QString> PdfThroughDialog(QWidget *parent, QString &lastFolder,
                                        const QString &suggestedName,
                                        QPageLayout::Orientation orientation,
                                        const std::function<bool(QPrinter *)> &print);
