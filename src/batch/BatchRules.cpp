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
    if (calc.computed())
        row.results = std::move(calc.results);
    else
        row.results.assign(calc.results.size(), std::string());
    return row;
}

BatchInput BatchInputRows(std::vector<std::vector<std::string>> table)
{
    auto blank = [](const std::vector<std::string> &row) {
        for (const std::string &cell : row) {
            if (!TrimText(cell).empty())
                return false;
        }
        return true;
    };
    while (!table.empty() && blank(table.back()))
        table.pop_back();
    if (!table.empty() && !table.back().empty()
        && TrimText(table.back().front()) == BatchTotalsCaption)
        table.pop_back();

    BatchInput input;
    std::size_t first = 0;
    if (!table.empty() && IsHeaderRow(table.front())) {
        input.headerSkipped = true;
        first = 1;
    }
    input.rows.reserve(table.size() - first);
    for (std::size_t r = first; r < table.size(); ++r) {
        std::vector<std::string> &row = table[r];
        if (row.size() > MaxBatchAmounts)
            row.resize(MaxBatchAmounts);
        input.rows.push_back(std::move(row));
    }
    return input;
}

BatchTotals::BatchTotals(IncomeKind kind, std::string decimalSeparator)
    : m_type(IncomeTypeOf(kind)), m_separator(std::move(decimalSeparator)),
      m_sums(m_type.results.size(), 0.0L)
{ }

void BatchTotals::Add(const BatchRow &row)
{
    if (!row.computed()) {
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
