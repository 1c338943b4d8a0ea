#pragma once
// A tax year as it is printed: the year and its choices, the totals carried
// from before, the year table, the bonus both ways, and from 2019 the
// settlement calculated from the year; or that settlement alone. The texts
// and their order only; how they are laid out on a page is the printing's own.

#include "core/batch/CsvText.h"
#include "core/taxyear/TaxYear.h"
#include "core/taxyear/YearFile.h"

#include <string>
#include <vector>

namespace qinghe {

/// A caption and its figure or words ("应纳税额", "3390.00").
struct ReportLine {
    text::Text caption;
    text::Text value;
};

/// What a column of a report's table holds, and so how it is set.
enum class ReportColumn {
    Words,   ///< a caption, a month, a kind: set from the left
    Amount,  ///< a figure: set from the right
    Message, ///< why a text was refused, or a warning: set from the left, in red
};

/// A table: captions, then rows of as many texts, the last one the totals
/// when `totals` says so.
struct ReportTable {
    TextRow captions;
    std::vector<ReportColumn> columns; ///< one for each caption
    std::vector<TextRow> rows;
    bool totals = false;
};

/// One section of the report, printed in this order: its heading, its
/// table, its lines, its working.
struct ReportSection {
    text::Text heading;
    ReportTable table; ///< no captions: none
    std::vector<ReportLine> lines;
    text::Text working; ///< 计算过程, lines joined by "\n"; empty: none
};

/// A whole year as printed.
struct YearReport {
    text::Text title;                ///< "全年工资个税  2024年"
    std::vector<ReportLine> choices; ///< the choices the year offers, under the title
    std::vector<ReportSection> sections;
};

/// The report of the year `input` (calculated as `result`) with the
/// settlement tab's `settlement`: in a year begun elsewhere the totals
/// carried ("上月累计（1至3月）"), the year table ("全年工资表"), the bonus
/// when one is typed ("年终奖"), and in a year that is settled the
/// settlement's inputs, payments, deductions, result and working. A line
/// whose figure is empty (not calculated) is left out.
YearReport MakeYearReport(const TaxYearInput &input, const TaxYearResult &result,
                          const SettlementFields &settlement);

/// The settlement of the year alone, as its tab prints it: titled with the
/// year and the verdict ("年度汇算  2024年  应退税额…", the year alone while
/// it is not calculated), and MakeYearReport's sections from the
/// settlement's inputs on. Empty sections before 2019.
YearReport MakeSettlementReport(const TaxYearInput &input, const TaxYearResult &result,
                                const SettlementFields &settlement);

} // namespace qinghe
