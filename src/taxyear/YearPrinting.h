#pragma once
// A tax year on paper or in a PDF: the report the core makes of it
// (YearReport.h) laid out as a document as wide as the printer's page, on as
// many pages as it takes, the page number at the foot of each. A table wider
// than the page is set in a smaller type until it fits, so no column is cut
// off and no figure breaks over two lines. Laid out when made, so that the
// pages and their texts can be read before anything is drawn.

#include "core/taxyear/YearReport.h"

#include <QCoreApplication>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTextDocument>

#include <functional>
#include <vector>

class QPainter;
class QPrinter;

class YearPrintout
{
    Q_DECLARE_TR_FUNCTIONS(YearPrintout)

public:
    /// Lays `report` out for the pages of `printer` as it is set up now (its
    /// page size, orientation, margins and resolution), which must outlive
    /// the printout.
    YearPrintout(const qinghe::YearReport &report, QPrinter *printer);

    YearPrintout(const YearPrintout &) = delete;
    YearPrintout &operator=(const YearPrintout &) = delete;

    int PageCount() const;
    /// The texts of page `page` (0-based) as laid out, one line of text (or
    /// one table cell) each, in the document's order; the page's foot last.
    QStringList PageTexts(int page) const;
    /// The foot of page `page` (0-based): "第 1 页，共 3 页".
    QString Footer(int page) const;
    /// The document, laid out in the printer's pixels.
    const QTextDocument &Document() const { return m_document; }
    /// The part of a page the document takes: the page's printable area less its foot.
    QSizeF Body() const { return m_body; }
    /// The type size (points) of the `index`th table of the document, its
    /// sections' captions-and-figures tables not counted: smaller than the
    /// rest when the table was set smaller to fit.
    qreal TablePointSize(int index) const;

    /// Draws page `page` (0-based) with `painter`, begun on the printer laid
    /// out for, or scaled to it.
    void DrawPage(QPainter *painter, int page) const;
    /// Draws every page on the printer laid out for; `pageDone` hears how many
    /// pages there are before the first (as page 0) and each page made (its
    /// number from 1). False when the printer could not begin or go on to a
    /// new page.
    bool Print(const std::function<void(int page, int pages)> &pageDone) const;

private:
    QPrinter *m_printer;
    QTextDocument m_document;
    QSizeF m_body;
    qreal m_footHeight = 0;
    std::vector<qreal> m_tableSizes;
};
