#include "taxyear/YearPrinting.h"

#include "widgets/ShownText.h"
#include "widgets/TextAndFont.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <cmath>

namespace {

// Type sizes in points.
constexpr qreal TextSize = 9;
constexpr qreal HeadingSize = 11;
constexpr qreal TitleSize = 14;
/// The smallest a table is set to fit; a page narrower than that takes
/// wraps the table's texts rather than setting them smaller still.
constexpr qreal SmallestSize = 3;
/// Wider than any table: where a table's own width is measured.
constexpr qreal Unbounded = 1e7;

QFont Font(qreal points, bool bold = false)
{
    QFont font = QGuiApplication::font();
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QTextCharFormat Characters(qreal points, bool bold = false, const QColor &colour = Qt::black)
{
    QTextCharFormat format;
    format.setFont(Font(points, bold));
    format.setForeground(colour);
    return format;
}

QTextBlockFormat Paragraph(qreal spaceAbove = 0, Qt::Alignment alignment = Qt::AlignLeft)
{
    QTextBlockFormat format;
    format.setTopMargin(spaceAbove);
    format.setAlignment(alignment);
    return format;
}

/// A new paragraph after everything in the document.
QTextCursor AtEnd(QTextDocument *document)
{
    return document->rootFrame()->lastCursorPosition();
}

/// A table of the report with ruled cells, its captions on top of every page
/// it runs over, set in `points`: the captions and the totals in bold, the
/// figures from the right, the messages in red.
QTextTable *InsertGrid(QTextCursor cursor, const qinghe::ReportTable &table, qreal points)
{
    const int columns = int(table.captions.size());
    QTextTableFormat format;
    format.setBorder(0.5);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderBrush(Qt::black);
    format.setCellSpacing(0);
    format.setCellPadding(points / 3); // the padding grows and shrinks with the type
    format.setHeaderRowCount(1);
    format.setTopMargin(2);
    QTextTable *grid = cursor.insertTable(int(table.rows.size()) + 1, columns, format);
    const QTextCharFormat plain = Characters(points);
    const QTextCharFormat bold = Characters(points, true);
    const QTextCharFormat red = Characters(points, false, Qt::red);
    const auto cellText = [&](const qinghe::text::Text &text, qinghe::ReportColumn kind,
                              const QTextCharFormat &characters) {
        cursor.setBlockFormat(Paragraph(
                0, kind == qinghe::ReportColumn::Amount ? Qt::AlignRight : Qt::AlignLeft));
        // An empty cell as high as its row's texts, not as the document's type.
        cursor.setBlockCharFormat(characters);
        cursor.insertText(Shown(text), characters);
        cursor.movePosition(QTextCursor::NextCell);
    };
    for (int c = 0; c < columns; ++c) {
        QTextTableCellFormat shade;
        shade.setBackground(QColor(232, 232, 232));
        grid->cellAt(0, c).setFormat(shade);
        cellText(table.captions[std::size_t(c)], table.columns[std::size_t(c)], bold);
    }
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const bool totals = table.totals && r + 1 == table.rows.size();
        const qinghe::TextRow &row = table.rows[r];
        for (std::size_t c = 0; c < std::size_t(columns); ++c) {
            const qinghe::ReportColumn kind = table.columns[c];
            const qinghe::text::Text text = c < row.size() ? row[c] : qinghe::text::Text();
            cellText(text, kind,
                     totals                                          ? bold
                             : kind == qinghe::ReportColumn::Message ? red
                                                                     : plain);
        }
    }
    return grid;
}

/// The type size that makes `table` no wider than `width`: the text size, or
/// less for a table that is wider set in it.
qreal FittingSize(const qinghe::ReportTable &table, qreal width, QPaintDevice *device)
{
    // A table as wide as `table`: its captions and, in bold, the widest text
    // of each column.
    qinghe::ReportTable sample{
            table.captions, table.columns, {qinghe::TextRow(table.captions.size())}, true};
    const QFontMetricsF metrics(Font(TextSize, true), device);
    std::vector<qreal> widest(table.captions.size(), 0);
    for (const qinghe::TextRow &row : table.rows) {
        for (std::size_t c = 0; c < row.size() && c < widest.size(); ++c) {
            const qreal advance = metrics.horizontalAdvance(Shown(row[c]));
            if (advance > widest[c]) {
                widest[c] = advance;
                sample.rows.front()[c] = row[c];
            }
        }
    }
    qreal points = TextSize;
    for (int round = 0; round < 8; ++round) {
        QTextDocument scratch;
        scratch.setUndoRedoEnabled(false);
        scratch.setDocumentMargin(0);
        scratch.setDefaultFont(Font(points));
        QTextTable *grid = InsertGrid(QTextCursor(&scratch), sample, points);
        // Laid out once, for the device, when the table is whole.
        scratch.documentLayout()->setPaintDevice(device);
        scratch.setTextWidth(Unbounded);
        const qreal natural = scratch.documentLayout()->frameBoundingRect(grid).width();
        if (natural <= width || points <= SmallestSize)
            return points;
        // Type, padding and all scale together; a hair less for the rounding of glyphs.
        points = std::max(SmallestSize, points * width / natural * 0.99);
    }
    return points;
}

/// Captions and their figures, two columns without rules.
void InsertLines(QTextCursor cursor, const std::vector<qinghe::ReportLine> &lines)
{
    QTextTableFormat format;
    format.setBorder(0);
    format.setCellSpacing(0);
    format.setCellPadding(1);
    format.setTopMargin(2);
    cursor.insertTable(int(lines.size()), 2, format);
    const QTextCharFormat plain = Characters(TextSize);
    for (const qinghe::ReportLine &line : lines) {
        cursor.insertText(YearPrintout::tr("%1：").arg(Shown(line.caption)), plain);
        cursor.movePosition(QTextCursor::NextCell);
        cursor.insertText(Shown(line.value), plain);
        cursor.movePosition(QTextCursor::NextCell);
    }
}

void InsertParagraph(QTextDocument *document, const QString &text, const QTextBlockFormat &block,
                     const QTextCharFormat &characters)
{
    QTextCursor cursor = AtEnd(document);
    cursor.insertBlock(block, characters);
    cursor.insertText(text, characters);
}

} // namespace

YearPrintout::YearPrintout(const qinghe::YearReport &report, QPrinter *printer) : m_printer(printer)
{
    const QRectF page = printer->pageRect(QPrinter::DevicePixel);
    const QFontMetricsF metrics(Font(TextSize), printer);
    m_footHeight = 2 * metrics.height();
    // At least a few lines of text, on the smallest page.
    m_body = QSizeF(page.width(), std::max(page.height() - m_footHeight, 4 * metrics.height()));

    QTextDocument *document = &m_document;
    document->setUndoRedoEnabled(false);
    document->setDocumentMargin(0);
    document->setDefaultFont(Font(TextSize));

    // Spaces in points, as the document measures them: its pixels at 96 to the inch.
    const qreal point = 96.0 / 72.0;
    {
        QTextCursor cursor(document);
        cursor.setBlockFormat(Paragraph());
        cursor.insertText(Shown(report.title), Characters(TitleSize, true));
    }
    if (!report.choices.empty())
        InsertLines(AtEnd(document), report.choices);
    for (const qinghe::ReportSection &section : report.sections) {
        InsertParagraph(document, Shown(section.heading), Paragraph(8 * point),
                        Characters(HeadingSize, true));
        if (!section.table.captions.empty()) {
            const qreal points = FittingSize(section.table, m_body.width(), printer);
            m_tableSizes.push_back(points);
            InsertGrid(AtEnd(document), section.table, points);
        }
        if (!section.lines.empty())
            InsertLines(AtEnd(document), section.lines);
        if (!section.working.Empty()) {
            InsertParagraph(document, tr("计算过程"), Paragraph(4 * point),
                            Characters(TextSize, true));
            const QStringList lines = Shown(section.working).split(QLatin1Char('\n'));
            for (const QString &line : lines)
                InsertParagraph(document, line, Paragraph(), Characters(TextSize));
        }
    }
    // Laid out once, for the printer's pages, when the document is whole: a
    // layout made before would be made again at each cell inserted.
    document->documentLayout()->setPaintDevice(printer);
    document->setPageSize(m_body);
}

int YearPrintout::PageCount() const
{
    return m_document.pageCount();
}

QString YearPrintout::Footer(int page) const
{
    return tr("第 %1 页，共 %2 页").arg(page + 1).arg(PageCount());
}

qreal YearPrintout::TablePointSize(int index) const
{
    return index >= 0 && std::size_t(index) < m_tableSizes.size() ? m_tableSizes[std::size_t(index)]
                                                                  : 0;
}

QStringList YearPrintout::PageTexts(int page) const
{
    QStringList texts;
    QAbstractTextDocumentLayout *layout = m_document.documentLayout();
    const qreal height = m_body.height();
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *lines = block.layout();
        if (block.text().isEmpty() || !lines)
            continue;
        const qreal top = layout->blockBoundingRect(block).top() - lines->boundingRect().top();
        for (int k = 0; k < lines->lineCount(); ++k) {
            const QTextLine line = lines->lineAt(k);
            // The page a line is on: the layout moves a line that would
            // cross the foot of a page onto the next one.
            const int on = int(std::floor((top + line.y() + line.height() / 2) / height));
            if (on == page)
                texts << block.text().mid(line.textStart(), line.textLength());
        }
    }
    texts << Footer(page);
    return texts;
}

void YearPrintout::DrawPage(QPainter *painter, int page) const
{
    const qreal top = page * m_body.height();
    painter->save();
    painter->translate(0, -top);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0, top, m_body.width(), m_body.height());
    context.palette.setColor(QPalette::Text, Qt::black);
    painter->setClipRect(context.clip);
    m_document.documentLayout()->draw(painter, context);
    painter->restore();
    painter->save();
    // In the printer's pixels, as the document is, whatever the painter's device.
    QFont foot = Font(TextSize);
    foot.setPixelSize(std::max(1, qRound(TextSize * m_printer->logicalDpiY() / 72.0)));
    painter->setFont(foot);
    painter->setPen(Qt::black);
    painter->drawText(QRectF(0, m_body.height(), m_body.width(), m_footHeight), Qt::AlignCenter,
                      Footer(page));
    painter->restore();
}

bool YearPrintout::Print(const std::function<void(int page, int pages)> &pageDone) const
{
    QPainter painter;
    if (!painter.begin(m_printer))
        return false;
    const int pages = PageCount();
    pageDone(0, pages);
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !m_printer->newPage())
            return false;
        DrawPage(&painter, page);
        pageDone(page + 1, pages);
    }
    return painter.end();
}
