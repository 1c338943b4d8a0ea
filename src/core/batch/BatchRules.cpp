#include "core/batch/BatchRules.h"

#include "core/batch/CsvText.h"
#include "panels/NumberText.h"

#include <algorithm>
#include <utility>

namespace qinghe {

namespace {

bool IsBlankCell(const std::string &cell)
{
    return TrimText(cell).empty();
}

bool IsBlankRow(const std::vector<std::string> &row)
{
    for (const std::string &cell : row) {
        if (!IsBlankCell(cell))
            return false;
    }
    return true;
}

// How much of a cell the message quotes.
constexpr std::size_t QuotedCharacters = 20;

text::Text UnreadMessage(const std::string &cell, std::size_t amounts)
{
    return text::Format(QH_TR("BatchRules",
                              "单元格“%1”未读取：此类收入每行只有 %2 "
                              "个金额（金额中有逗号时请加引号）"),
                        {ShortenedText(TrimText(cell), QuotedCharacters), std::to_string(amounts)});
}

} // namespace

BatchInputRow::BatchInputRow(std::vector<std::string> cellsOfRow) : cells(std::move(cellsOfRow))
{
    for (std::size_t k = MaxBatchAmounts; k < cells.size(); ++k) {
        if (!IsBlankCell(cells[k])) {
            beyond = UnreadCell{k, std::move(cells[k])};
            break;
        }
    }
    if (cells.size() > MaxBatchAmounts)
        cells.resize(MaxBatchAmounts);
}

BatchRow CalculateBatchRow(IncomeKind kind, const BatchInputRow &input,
                           const CalculationChoices &choices)
{
    Calculation calc = Calculate(kind, input.cells, choices);
    BatchRow row;
    row.amounts = std::move(calc.amounts);
    row.refusedColumn = calc.refusedField;
    row.message = std::move(calc.message);
    if (calc.Computed()) {
        // A cell after the type's amounts: perhaps the rest of an amount.
        const std::size_t amounts = IncomeTypeOf(kind).amounts.size();
        std::optional<UnreadCell> unread;
        for (std::size_t k = amounts; k < input.cells.size() && !unread; ++k) {
            if (!IsBlankCell(input.cells[k]))
                unread = UnreadCell{k, input.cells[k]};
        }
        if (!unread && input.beyond)
            unread = input.beyond;
        if (unread) {
            row.refusedColumn = static_cast<int>(amounts);
            row.message = UnreadMessage(unread->text, amounts);
            row.unread = std::move(unread->text);
        }
    }
    if (row.Computed())
        row.results = std::move(calc.results);
    else
        row.results.assign(calc.results.size(), std::string());
    return row;
}

BatchRow CalculateBatchRow(IncomeKind kind, const std::vector<std::string> &cells,
                           const CalculationChoices &choices)
{
    return CalculateBatchRow(kind, BatchInputRow(cells), choices);
}

namespace {

// The amount columns of a header row that holds the captions this table
// saves: a type's amount captions, then its result captions or the message's.
std::optional<std::size_t> SavedAmountColumns(const std::vector<std::string> &header)
{
    for (const IncomeType &type : IncomeTypes()) {
        const std::size_t amounts = type.amounts.size();
        if (header.size() <= amounts)
            continue;
        bool matches = true;
        for (std::size_t k = 0; k < header.size() && matches; ++k) {
            const std::string caption = TrimText(header[k]);
            if (k < amounts) {
                matches = caption == type.amounts[k].caption.Chinese();
                continue;
            }
            matches = caption == BatchMessageCaption.Chinese();
            for (const ResultField &result : type.results)
                matches = matches || caption == result.caption.Chinese();
        }
        if (matches)
            return amounts;
    }
    return std::nullopt;
}

} // namespace

void BatchRowFilter::Take(std::vector<std::string> row)
{
    const bool first = !m_seenFirst;
    m_seenFirst = true;
    if (first) {
        m_firstIsHeader = IsHeaderRow(row);
        if (m_firstIsHeader) {
            m_savedAmounts = SavedAmountColumns(row);
            m_savedColumns = row.size();
        }
    }
    const bool blank = IsBlankRow(row);
    if (blank) {
        // Blank lines at the end are left out: held, as a count, until a row follows.
        if (!first && !m_heldBlanks.empty() && !m_heldBlanks.back().first)
            ++m_heldBlanks.back().count;
        else
            m_heldBlanks.push_back({1, first});
        return;
    }
    const bool totals = TrimText(row.front()) == BatchTotalsCaption.Chinese();
    BatchInputRow input;
    if (m_savedAmounts) {
        // After a saved table's amounts come the results it was saved with,
        // and after its captions a cell that was not read.
        for (std::size_t k = m_savedColumns; k < row.size() && !input.beyond; ++k) {
            if (!IsBlankCell(row[k]))
                input.beyond = UnreadCell{k, std::move(row[k])};
        }
        row.resize(std::min(row.size(), *m_savedAmounts));
        input.cells = std::move(row);
    } else {
        input = BatchInputRow(std::move(row));
    }
    ReleaseHeld();
    if (totals) {
        // A totals row at the end (blank lines after it aside) is left out.
        m_heldTotals = std::move(input);
        m_heldTotalsFirst = first;
        return;
    }
    Pass(input, first);
}

void BatchRowFilter::Finish()
{
    m_heldTotals.reset();
    m_heldBlanks.clear();
}

void BatchRowFilter::ReleaseHeld()
{
    if (m_heldTotals) {
        Pass(*m_heldTotals, m_heldTotalsFirst);
        m_heldTotals.reset();
    }
    for (const HeldBlanks &held : m_heldBlanks) {
        for (std::size_t k = 0; k < held.count; ++k) {
            // Every blank line is the same empty row.
            BatchInputRow row(std::vector<std::string>(1));
            Pass(row, held.first && k == 0);
        }
    }
    m_heldBlanks.clear();
}

void BatchRowFilter::Pass(BatchInputRow &row, bool first)
{
    // A header row at the top is left out.
    if (first && m_firstIsHeader) {
        m_headerSkipped = true;
        return;
    }
    m_sink(row);
}

BatchInput BatchInputRows(std::vector<std::vector<std::string>> table)
{
    BatchInput input;
    input.rows.reserve(table.size());
    BatchRowFilter filter([&input](BatchInputRow &row) { input.rows.push_back(std::move(row)); });
    for (std::vector<std::string> &row : table)
        filter.Take(std::move(row));
    filter.Finish();
    input.headerSkipped = filter.headerSkipped();
    return input;
}

namespace {

bool IsAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The line (from 1) of the first comma outside quotes between two digits.
std::size_t CommaBetweenDigits(std::string_view text)
{
    std::size_t line = 1;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            quoted = !quoted;
        else if (c == '\n' || (c == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++line;
        else if (c == ',' && !quoted && i > 0 && i + 1 < text.size() && IsAsciiDigit(text[i - 1])
                 && IsAsciiDigit(text[i + 1]))
            return line;
    }
    return 0;
}

} // namespace

BatchInput ReadBatchInput(std::string_view text, char separator, std::string_view decimalSeparator,
                          std::size_t rowLimit)
{
    BatchInput input;
    if (separator == ',' && decimalSeparator == ",") {
        input.ambiguousCommaLine = CommaBetweenDigits(text);
        if (input.ambiguousCommaLine > 0)
            return input;
    }
    BatchRowFilter filter([&input, rowLimit](BatchInputRow &row) {
        if (input.rows.size() < rowLimit)
            input.rows.push_back(std::move(row));
        else
            input.tooManyRows = true;
    });
    // In pieces, so that only a piece's rows are ever held as cells.
    constexpr std::size_t Piece = std::size_t{64} * 1024;
    CsvReader reader(separator);
    std::vector<CsvRow> rows;
    for (std::size_t at = 0; at < text.size() && !input.tooManyRows; at += Piece) {
        reader.Feed(text.substr(at, Piece), rows);
        for (CsvRow &row : rows)
            filter.Take(std::move(row));
        rows.clear();
    }
    if (!input.tooManyRows) {
        reader.Finish(rows);
        for (CsvRow &row : rows)
            filter.Take(std::move(row));
        filter.Finish();
        input.unclosedQuoteLine = reader.UnclosedQuoteLine();
    }
    input.headerSkipped = filter.headerSkipped();
    if (input.tooManyRows)
        input.rows.clear();
    return input;
}

text::Text BatchInputMessage(const BatchInput &input, LongTableTool tool)
{
    if (input.ambiguousCommaLine > 0)
        return text::Format(QH_TR("BatchRules",
                                  "第 %1 行：金额以逗号作小数点，表格也以逗号分隔，无法分清一个"
                                  "金额还是两个。请给含逗号的金额加上引号，或改用分号或制表符分"
                                  "隔。"),
                            {std::to_string(input.ambiguousCommaLine)});
    if (input.tooManyRows)
        return text::Format(QH_TR("BatchRules",
                                  "表格超过 %1 行，无法一次计算。请分成几个表格，"
                                  "或用命令行 %2 计算。"),
                            {std::to_string(MaxBatchRows),
                             std::string(tool == LongTableTool::Payroll ? "qinghe-cli payroll"
                                                                        : "qinghe-cli --batch")});
    if (input.unclosedQuoteLine > 0)
        return text::Format(QH_TR("BatchRules",
                                  "第 %1 行的引号没有配对，已按普通字符读取，"
                                  "其后各行照常计算。"),
                            {std::to_string(input.unclosedQuoteLine)});
    return {};
}

BatchTotals::BatchTotals(IncomeKind kind, std::string decimalSeparator)
    : m_type(IncomeTypeOf(kind)), m_separator(std::move(decimalSeparator)),
      m_sums(m_type.results.size())
{ }

void BatchTotals::Add(const BatchRow &row)
{
    if (!row.Computed()) {
        ++m_refused;
        return;
    }
    ++m_computed;
    for (std::size_t k = 0; k < m_sums.size() && k < row.results.size(); ++k) {
        // The figure as shown, so that the total is the sum of the column's texts.
        if (m_type.results[k].summed)
            m_sums[k].Add(row.results[k], m_separator);
    }
}

bool BatchTotals::Overflowed() const
{
    for (std::size_t k = 0; k < m_sums.size(); ++k) {
        if (m_type.results[k].summed && !ParseAmount(m_sums[k].Text(m_separator), m_separator))
            return true;
    }
    return false;
}

text::Text BatchTotals::Message() const
{
    if (Overflowed())
        return QH_TR("BatchRules", "合计超出可显示的范围");
    if (m_refused > 0)
        return text::Format(QH_TR("BatchRules", "%1 行金额有误，未计入合计"),
                            {std::to_string(m_refused)});
    return {};
}

std::vector<std::string> BatchTotals::Texts() const
{
    std::vector<std::string> texts(m_sums.size());
    for (std::size_t k = 0; k < m_sums.size(); ++k) {
        if (!m_type.results[k].summed)
            continue;
        std::string sum = m_sums[k].Text(m_separator);
        // Beyond what an amount can be: it would not read back.
        if (ParseAmount(sum, m_separator))
            texts[k] = std::move(sum);
    }
    return texts;
}

} // namespace qinghe
