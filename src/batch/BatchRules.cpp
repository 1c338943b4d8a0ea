#include "batch/BatchRules.h"

#include "batch/CsvText.h"
#include "panels/NumberText.h"

#include <cmath>
#include <utility>

namespace qinghe {

BatchRow CalculateBatchRow(IncomeKind kind, const std::vector<std::string> &amountTexts,
                           const CalculationChoices &choices)
{
    Calculation calc = Calculate(kind, amountTexts, choices);
    BatchRow row;
    row.amounts = std::move(calc.amounts);
    row.refusedColumn = calc.refusedField;
    row.message = std::move(calc.message);
    if (calc.Computed())
        row.results = std::move(calc.results);
    else
        row.results.assign(calc.results.size(), std::string());
    return row;
}

namespace {

bool IsBlankRow(const std::vector<std::string> &row)
{
    for (const std::string &cell : row) {
        if (!TrimText(cell).empty())
            return false;
    }
    return true;
}

} // namespace

void BatchRowFilter::Take(std::vector<std::string> row)
{
    const bool first = !m_seenFirst;
    m_seenFirst = true;
    if (first)
        m_firstIsHeader = IsHeaderRow(row);
    const bool blank = IsBlankRow(row);
    const bool totals = !blank && !row.empty() && TrimText(row.front()) == BatchTotalsCaption;
    if (row.size() > MaxBatchAmounts)
        row.resize(MaxBatchAmounts);
    if (blank) {
        // Blank lines at the end are left out: held until a row follows.
        if (!first && !m_heldBlanks.empty() && m_heldBlanks.back().row == row)
            ++m_heldBlanks.back().count;
        else
            m_heldBlanks.push_back({std::move(row), 1, first});
        return;
    }
    ReleaseHeld();
    if (totals) {
        // A totals row at the end (blank lines after it aside) is left out.
        m_heldTotals = std::move(row);
        m_heldTotalsFirst = first;
        return;
    }
    Pass(row, first);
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
    for (HeldBlanks &held : m_heldBlanks) {
        for (std::size_t k = 0; k < held.count; ++k) {
            std::vector<std::string> row = held.row;
            Pass(row, held.first && k == 0);
        }
    }
    m_heldBlanks.clear();
}

void BatchRowFilter::Pass(std::vector<std::string> &row, bool first)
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
    BatchRowFilter filter(
            [&input](std::vector<std::string> &row) { input.rows.push_back(std::move(row)); });
    for (std::vector<std::string> &row : table)
        filter.Take(std::move(row));
    filter.Finish();
    input.headerSkipped = filter.headerSkipped();
    return input;
}

BatchTotals::BatchTotals(IncomeKind kind, std::string decimalSeparator)
    : m_type(IncomeTypeOf(kind)), m_separator(std::move(decimalSeparator)),
      m_sums(m_type.results.size(), 0.0L)
{ }

void BatchTotals::Add(const BatchRow &row)
{
    if (!row.Computed()) {
        ++m_refused;
        return;
    }
    ++m_computed;
    for (std::size_t k = 0; k < m_sums.size() && k < row.results.size(); ++k) {
        if (!m_type.results[k].summed)
            continue;
        // The figure as shown, so that the total is the sum of the column's texts.
        if (const auto shown = ParseAmount(row.results[k], m_separator))
            m_sums[k] += *shown;
    }
}

bool BatchTotals::Overflowed() const
{
    for (long double sum : m_sums) {
        if (!std::isfinite(static_cast<double>(sum)))
            return true;
    }
    return false;
}

std::string BatchTotals::Message() const
{
    if (Overflowed())
        return "合计超出可显示的范围";
    if (m_refused > 0)
        return std::to_string(m_refused) + " 行金额有误，未计入合计";
    return {};
}

std::vector<std::string> BatchTotals::Texts() const
{
    std::vector<std::string> texts(m_sums.size());
    for (std::size_t k = 0; k < m_sums.size(); ++k) {
        const double sum = static_cast<double>(m_sums[k]);
        if (m_type.results[k].summed && std::isfinite(sum))
            texts[k] = FormatAmount(sum, m_separator);
    }
    return texts;
}

} // namespace qinghe
