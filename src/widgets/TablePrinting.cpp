#include "widgets/TablePrinting.h"

#include "widgets/FileChoice.h"
#include "widgets/TableFile.h"
#include "widgets/TextAndFont.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

bool PrintTable(QPrinter *printer, const QString &title, const std::vector<qinghe::CsvRow> &table,
                const std::function<void(int page, int pages)> &pageDone)
{
    QPainter painter;
    if (!painter.begin(printer))
        return false;

    QFont font = painter.font();
    font.setPointSizeF(9);
    QFont bold = font;
    bold.setBold(true);
    const QFontMetricsF metrics(bold, printer);
    const qreal padding = metrics.averageCharWidth() * 1.5;
    const std::size_t dataRows = table.size() - 1;

    // Widths: the caption and the longest text of each column, a row-number
    // column in front. Only the longest text is measured, not every row.
    const QString numberCaption = QCoreApplication::translate("TablePrinting", "序号");
    std::vector<QString> longest(table.front().size() + 1);
    longest[0] = QString::number(dataRows);
    for (std::size_t r = 1; r < table.size(); ++r) {
        const qinghe::CsvRow &row = table[r];
        for (std::size_t c = 0; c < row.size(); ++c) {
            const QString text = PanelText(row[c]);
            if (text.size() > longest[c + 1].size())
                longest[c + 1] = text;
        }
    }
    std::vector<qreal> widths;
    qreal tableWidth = 0;
    for (std::size_t c = 0; c < longest.size(); ++c) {
        const QString caption = c == 0 ? numberCaption : PanelText(table.front()[c - 1]);
        widths.push_back(
                std::max(metrics.horizontalAdvance(caption), metrics.horizontalAdvance(longest[c]))
                + 2 * padding);
        tableWidth += widths.back();
    }

    const QRectF area = printer->pageRect(QPrinter::DevicePixel);
    const qreal scale = std::min<qreal>(1, area.width() / tableWidth);
    painter.scale(scale, scale);
    const qreal pageWidth = area.width() / scale;
    const qreal pageHeight = area.height() / scale;
    const qreal line = metrics.height() * 1.5;
    const int rowsPerPage = std::max(1, static_cast<int>((pageHeight - 4 * line) / line));
    const int pages
            = std::max<int>(1, static_cast<int>((dataRows + rowsPerPage - 1) / rowsPerPage));
    const std::size_t messageColumn = table.front().size() - 1;

    auto drawRow = [&](qreal top, const QString &number, const qinghe::CsvRow &row, bool captions) {
        qreal left = 0;
        QRectF cell(left, top, widths[0], line);
        painter.drawText(cell.adjusted(padding, 0, -padding, 0), Qt::AlignRight | Qt::AlignVCenter,
                         number);
        left += widths[0];
        for (std::size_t c = 0; c < row.size(); ++c) {
            cell = QRectF(left, top, widths[c + 1], line);
            const bool message = c == messageColumn;
            painter.setPen(message && !captions ? Qt::red : Qt::black);
            painter.drawText(cell.adjusted(padding, 0, -padding, 0),
                             int((message ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter),
                             PanelText(row[c]));
            left += widths[c + 1];
        }
        painter.setPen(Qt::black);
    };

    pageDone(0, pages);
    std::size_t next = 1;
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !printer->newPage())
            return false;
        painter.setFont(bold);
        painter.drawText(QRectF(0, 0, pageWidth, line), Qt::AlignLeft | Qt::AlignVCenter, title);
        drawRow(line * 1.5, numberCaption, table.front(), true);
        painter.drawLine(QPointF(0, line * 2.5),
                         QPointF(std::min(pageWidth, tableWidth), line * 2.5));
        painter.setFont(font);
        qreal top = line * 2.5;
        for (int k = 0; k < rowsPerPage && next < table.size(); ++k, ++next) {
            const bool totals = next + 1 == table.size();
            painter.setFont(totals ? bold : font);
            drawRow(top, totals ? QString() : QString::number(next), table[next], false);
            top += line;
        }
        painter.setFont(font);
        painter.drawText(QRectF(0, pageHeight - line, pageWidth, line), Qt::AlignCenter,
                         QCoreApplication::translate("TablePrinting", "第 %1 页，共 %2 页")
                                 .arg(page + 1)
                                 .arg(pages));
        pageDone(page + 1, pages);
    }
    return painter.end();
}

namespace {

// Prints with `print` on `printer` into the file at `made`: true when the
// printer ended well and the file is whole. The PDF writer does not report a
// write that failed, so a PDF cut short shows only by its missing trailer,
// the last line written.
bool PrintInto(QPrinter *printer, const QString &made, const std::function<bool(QPrinter *)> &print)
{
    printer->setOutputFileName(made);
    if (!print(printer))
        return false;
    if (printer->outputFormat() != QPrinter::PdfFormat)
        return true;
    QFile file(made);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 tail = 64;
    if (file.size() > tail && !file.seek(file.size() - tail))
        return false;
    return file.read(tail).trimmed().endsWith("%%EOF");
}

} // namespace

QString PrintOn(QPrinter *printer, const std::function<bool(QPrinter *)> &print)
{
    const QString target = printer->outputFileName();
    if (target.isEmpty())
        return print(printer) ? QString()
                              : QCoreApplication::translate("TablePrinting", "无法打印。");
    QString message = WriteFileThrough(
            target, [&](const QString &made) { return PrintInto(printer, made, print); });
    printer->setOutputFileName(target);
    return message;
}

std::optional<QString> PrintThroughDialog(QWidget *parent, QPageLayout::Orientation orientation,
                                          const std::function<bool(QPrinter *)> &print)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(orientation);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return PrintOn(&printer, print);
}

std::optional<QString> PdfThroughDialog(QWidget *parent, QString &lastFolder,
                                        const QString &suggestedName,
                                        QPageLayout::Orientation orientation,
                                        const std::function<bool(QPrinter *)> &print)
{
    const QString path = ChooseFile(
            parent, lastFolder, QCoreApplication::translate("TablePrinting", "导出为PDF文件"),
            QCoreApplication::translate("TablePrinting", "PDF 文件 (*.pdf)"), QStringLiteral("pdf"),
            true, suggestedName);
    if (path.isEmpty())
        return std::nullopt;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageOrientation(orientation);
    return WriteFileThrough(path,
                            [&](const QString &made) { return PrintInto(&printer, made, print); });
}
